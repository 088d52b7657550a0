#pragma once

#include "framework/indicator_window.h"
#include "indicators/finance/pgto_efetuado.h"

// Payments out of the expense accounts per month.
class TFin_g2_PgtoEfetuado : public TMonthlyIndicatorWindow<TFin_g2_PgtoEfetuado, PgtoEfetuado::Month> {
    Q_OBJECT
public:
    explicit TFin_g2_PgtoEfetuado(QWidget* owner);
};
