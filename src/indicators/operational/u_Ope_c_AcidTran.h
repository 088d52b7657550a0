#pragma once

#include "indicators/operational/records_chart.h"

// The traffic accidents of the month clicked in the accidents chart.
class TOpe_c_AcidTran : public TRecordsDetailWindow {
    Q_OBJECT
public:
    explicit TOpe_c_AcidTran(QWidget* owner);
};
