#pragma once

#include "framework/indicator_window.h"
#include "indicators/revenue/vt_receita.h"

// Share of the transport vouchers in the net revenue per day of a month, opened from the monthly chart.
class TRec_g_VtReceita : public TDailyIndicatorWindow<TRec_g_VtReceita, VtReceita::Day> {
    Q_OBJECT
public:
    explicit TRec_g_VtReceita(QWidget* owner);
};
