#pragma once

#include "framework/detail_window.h"

// The payments of the day clicked in the daily payments chart.
class TFin_c_PgtoEfetuado : public TDetailWindow {
    Q_OBJECT
public:
    explicit TFin_c_PgtoEfetuado(QWidget* owner);

protected:
    QString caption() const override;
    QStringList baseStatement() const override;
};
