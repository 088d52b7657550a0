/*
 * Declares the monthly billing window, which takes its fields, titles and values from
 * `Faturamento::Month`.
 */
#pragma once

#include "framework/indicator_window.h"
#include "indicators/revenue/faturamento.h"

// Net revenue per month.
class TRec_g2_Faturamento : public TMonthlyIndicatorWindow<TRec_g2_Faturamento, Faturamento::Month> {
    Q_OBJECT
public:
    explicit TRec_g2_Faturamento(QWidget* owner);
};
