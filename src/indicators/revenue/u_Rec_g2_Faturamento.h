#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/revenue/faturamento.h"

// Net revenue per month.
class TRec_g2_Faturamento : public TMonthlyIndicatorWindow<Faturamento::Month>,
                            public OpenInstance<TRec_g2_Faturamento> {
    Q_OBJECT
public:
    explicit TRec_g2_Faturamento(QWidget* owner);
};
