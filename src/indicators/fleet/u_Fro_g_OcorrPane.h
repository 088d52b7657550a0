#pragma once

#include "indicators/fleet/listed_day_window.h"
#include "indicators/fleet/ocorr_pane.h"
#include "indicators/fleet/u_Fro_c_OcorrPane.h"

// Breakdown occurrences per day, opened from the monthly chart; every day of the month, no weekday list. A click on
// a day lists that day's occurrences.
class TFro_g_OcorrPane
    : public TListedDayWindow<TFro_g_OcorrPane, OcorrPane::Day, TFro_c_OcorrPane, OcorrPane::detailStatement> {
    Q_OBJECT
public:
    explicit TFro_g_OcorrPane(QWidget* owner);
};
