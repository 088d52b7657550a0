#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/km_por_lt.h"

// Kilometres per litre of diesel per month.
class TFro_g2_KmPorLt : public TMonthlyIndicatorWindow<KmPorLt::Month>, public OpenInstance<TFro_g2_KmPorLt> {
    Q_OBJECT
public:
    explicit TFro_g2_KmPorLt(QWidget* owner);
};
