#pragma once

#include "framework/indicator_window.h"
#include "indicators/finance/pgto_efetuado.h"

// Payments per day of a month, opened from the monthly chart. It has no goal: every day is drawn in the same colour.
class TFin_g_PgtoEfetuado : public TDailyIndicatorWindow<TFin_g_PgtoEfetuado, PgtoEfetuado::Day> {
    Q_OBJECT
public:
    explicit TFin_g_PgtoEfetuado(QWidget* owner);

    void montarClick() override;
};
