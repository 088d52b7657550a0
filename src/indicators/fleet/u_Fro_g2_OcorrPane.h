#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/ocorr_pane.h"

// Breakdown occurrences per month, optionally for a range of vehicles; a count at or below its goal is drawn green.
class TFro_g2_OcorrPane : public TMonthlyIndicatorWindow<OcorrPane::Month>, public OpenInstance<TFro_g2_OcorrPane> {
    Q_OBJECT
public:
    explicit TFro_g2_OcorrPane(QWidget* owner);
};
