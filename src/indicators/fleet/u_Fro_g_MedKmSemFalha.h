#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/med_km_sem_falha.h"

// Average kilometres between breakdown occurrences per day of a month, opened from the monthly chart; every day is
// charted, a day without occurrences at 0.
class TFro_g_MedKmSemFalha : public TDailyIndicatorWindow<MedKmSemFalha::Day>,
                             public OpenInstance<TFro_g_MedKmSemFalha> {
    Q_OBJECT
public:
    explicit TFro_g_MedKmSemFalha(QWidget* owner);
};
