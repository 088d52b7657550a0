#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/med_km_sem_falha.h"

// Average kilometres run between two breakdown occurrences, per month.
class TFro_g2_MedKmSemFalha : public TMonthlyIndicatorWindow<MedKmSemFalha::Month>,
                              public OpenInstance<TFro_g2_MedKmSemFalha> {
    Q_OBJECT
public:
    explicit TFro_g2_MedKmSemFalha(QWidget* owner);
};
