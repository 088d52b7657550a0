#pragma once

#include "framework/indicator_window.h"
#include "indicators/fleet/km_por_lt.h"

// Kilometres per litre of diesel per month.
class TFro_g2_KmPorLt : public TMonthlyIndicatorWindow<TFro_g2_KmPorLt, KmPorLt::Month> {
    Q_OBJECT
public:
    explicit TFro_g2_KmPorLt(QWidget* owner);
};
