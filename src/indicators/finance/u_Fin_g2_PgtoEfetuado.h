#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/finance/pgto_efetuado.h"

// Payments out of the expense accounts per month.
class TFin_g2_PgtoEfetuado : public TMonthlyIndicatorWindow<PgtoEfetuado::Month>,
                             public OpenInstance<TFin_g2_PgtoEfetuado> {
    Q_OBJECT
public:
    explicit TFin_g2_PgtoEfetuado(QWidget* owner);
};
