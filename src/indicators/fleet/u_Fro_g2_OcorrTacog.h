#pragma once

#include "framework/indicator_window.h"
#include "indicators/fleet/ocorr_tacog.h"

// Tachograph occurrences per month, optionally for a range of vehicles; more is drawn green.
class TFro_g2_OcorrTacog : public TMonthlyIndicatorWindow<TFro_g2_OcorrTacog, OcorrTacog::Month> {
    Q_OBJECT
public:
    explicit TFro_g2_OcorrTacog(QWidget* owner);
};
