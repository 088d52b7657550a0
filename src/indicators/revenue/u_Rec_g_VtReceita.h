#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/revenue/vt_receita.h"

// Share of the transport vouchers in the net revenue per day of a month, opened from the monthly chart.
class TRec_g_VtReceita : public TDailyIndicatorWindow<VtReceita::Day>, public OpenInstance<TRec_g_VtReceita> {
    Q_OBJECT
public:
    explicit TRec_g_VtReceita(QWidget* owner);
};
