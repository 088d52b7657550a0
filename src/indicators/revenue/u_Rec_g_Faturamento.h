#pragma once

#include "framework/indicator_window.h"
#include "indicators/revenue/faturamento.h"

// Net revenue per day of a month, opened from the monthly chart; the clicked day is kept in `dt1`.
class TRec_g_Faturamento : public TDailyIndicatorWindow<TRec_g_Faturamento, Faturamento::Day> {
    Q_OBJECT
public:
    explicit TRec_g_Faturamento(QWidget* owner);
};
