#pragma once

#include "framework/detail_window.h"

// The fuel supplies of the day clicked in the daily km-per-litre chart, summed per vehicle.
class TFor_c_KmPorLt : public TDetailWindow {
    Q_OBJECT
public:
    explicit TFor_c_KmPorLt(QWidget* owner);

protected:
    QString caption() const override;
    QStringList baseStatement() const override;
};
