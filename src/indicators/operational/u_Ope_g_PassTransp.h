#pragma once

#include "framework/indicator_window.h"
#include "indicators/operational/pass_transp.h"

// Passengers transported per day of a month, opened from the monthly chart.
class TOpe_g_PassTransp : public TDailyIndicatorWindow<TOpe_g_PassTransp, PassTransp::Day> {
    Q_OBJECT
public:
    explicit TOpe_g_PassTransp(QWidget* owner);
};
