#pragma once

#include "framework/indicator_window.h"
#include "indicators/fleet/med_km_sem_falha.h"

// Average kilometres run between two breakdown occurrences, per month.
class TFro_g2_MedKmSemFalha : public TMonthlyIndicatorWindow<TFro_g2_MedKmSemFalha, MedKmSemFalha::Month> {
    Q_OBJECT
public:
    explicit TFro_g2_MedKmSemFalha(QWidget* owner);
};
