#pragma once

#include "framework/indicator_window.h"
#include "indicators/fleet/km_por_lt.h"

// Kilometres per litre per day of a month, opened from the monthly chart; every day of the month, no weekday list.
// Its detail reads the vehicle range through `filter()`.
class TFro_g_KmPorLt : public TDailyIndicatorWindow<TFro_g_KmPorLt, KmPorLt::Day> {
    Q_OBJECT
public:
    explicit TFro_g_KmPorLt(QWidget* owner);
};
