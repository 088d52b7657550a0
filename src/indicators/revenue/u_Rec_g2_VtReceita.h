#pragma once

#include "framework/indicator_window.h"
#include "indicators/revenue/vt_receita.h"

// Share of the transport vouchers in the net revenue per month; lower is better.
class TRec_g2_VtReceita : public TMonthlyIndicatorWindow<TRec_g2_VtReceita, VtReceita::Month> {
    Q_OBJECT
public:
    explicit TRec_g2_VtReceita(QWidget* owner);
};
