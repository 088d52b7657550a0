#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/operational/viag_realiz.h"

// Trips realized per day of a month, opened from the monthly chart.
class TOpe_g_ViagRealiz : public TDailyIndicatorWindow<ViagRealiz::Day>, public OpenInstance<TOpe_g_ViagRealiz> {
    Q_OBJECT
public:
    explicit TOpe_g_ViagRealiz(QWidget* owner);
};
