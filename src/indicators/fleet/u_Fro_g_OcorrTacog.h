#pragma once

#include "indicators/fleet/listed_day_window.h"
#include "indicators/fleet/ocorr_tacog.h"
#include "indicators/fleet/u_Fro_c_OcorrTacog.h"

// Tachograph occurrences per day, opened from the monthly chart; every day of the month, no weekday list. A click on
// a day lists that day's tachograph records.
class TFro_g_OcorrTacog
    : public TListedDayWindow<TFro_g_OcorrTacog, OcorrTacog::Day, TFro_c_OcorrTacog, OcorrTacog::detailStatement> {
    Q_OBJECT
public:
    explicit TFro_g_OcorrTacog(QWidget* owner);
};
