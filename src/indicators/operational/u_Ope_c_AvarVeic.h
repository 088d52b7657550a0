#pragma once

#include "indicators/operational/records_chart.h"

// The vehicle damage records of the month clicked in the damage chart.
class TOpe_c_AvarVeic : public TRecordsDetailWindow {
    Q_OBJECT
public:
    explicit TOpe_c_AvarVeic(QWidget* owner);
};
