#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/revenue/faturamento.h"

// Net revenue per day of a month, opened from the monthly chart; the clicked day is kept in `dt1`.
class TRec_g_Faturamento : public TDailyIndicatorWindow<Faturamento::Day>, public OpenInstance<TRec_g_Faturamento> {
    Q_OBJECT
public:
    explicit TRec_g_Faturamento(QWidget* owner);
};
