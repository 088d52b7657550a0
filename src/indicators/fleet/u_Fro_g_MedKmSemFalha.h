#pragma once

#include "framework/indicator_window.h"
#include "indicators/fleet/med_km_sem_falha.h"

// Average kilometres between breakdown occurrences per day of a month, opened from the monthly chart; every day is
// charted, a day without occurrences at 0.
class TFro_g_MedKmSemFalha : public TDailyIndicatorWindow<TFro_g_MedKmSemFalha, MedKmSemFalha::Day> {
    Q_OBJECT
public:
    explicit TFro_g_MedKmSemFalha(QWidget* owner);
};
