#pragma once

#include "indicators/operational/records_chart.h"

// The traffic fines of the month clicked in the fines chart.
class TOpe_c_MultTrans : public TRecordsDetailWindow {
    Q_OBJECT
public:
    explicit TOpe_c_MultTrans(QWidget* owner);
};
