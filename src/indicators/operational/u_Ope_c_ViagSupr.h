#pragma once

#include "indicators/operational/records_chart.h"

// The suppressed trips of the month clicked in the trips suppressed chart, with their reasons.
class TOpe_c_ViagSupr : public TRecordsDetailWindow {
    Q_OBJECT
public:
    explicit TOpe_c_ViagSupr(QWidget* owner);
};
