#pragma once

#include "framework/indicator_window.h"
#include "indicators/fleet/ocorr_pane.h"

// Breakdown occurrences per month, optionally for a range of vehicles; a count at or below its goal is drawn green.
class TFro_g2_OcorrPane : public TMonthlyIndicatorWindow<TFro_g2_OcorrPane, OcorrPane::Month> {
    Q_OBJECT
public:
    explicit TFro_g2_OcorrPane(QWidget* owner);
};
