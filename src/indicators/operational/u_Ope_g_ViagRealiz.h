#pragma once

#include "framework/indicator_window.h"
#include "indicators/operational/viag_realiz.h"

// Trips realized per day of a month, opened from the monthly chart.
class TOpe_g_ViagRealiz : public TDailyIndicatorWindow<TOpe_g_ViagRealiz, ViagRealiz::Day> {
    Q_OBJECT
public:
    explicit TOpe_g_ViagRealiz(QWidget* owner);
};
