#pragma once

#include "framework/detail_window.h"

// The trip sheets of the day clicked in the daily trips chart.
class TOpe_c_ViagRealiz : public TDetailWindow {
    Q_OBJECT
public:
    explicit TOpe_c_ViagRealiz(QWidget* owner);

protected:
    QString caption() const override;
    QStringList baseStatement() const override;
};
