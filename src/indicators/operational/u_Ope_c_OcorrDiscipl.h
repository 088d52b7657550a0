#pragma once

#include "indicators/operational/records_chart.h"

// The disciplinary occurrences of the month clicked in the occurrences chart, with the punishment in words.
class TOpe_c_OcorrDiscipl : public TRecordsDetailWindow {
    Q_OBJECT
public:
    explicit TOpe_c_OcorrDiscipl(QWidget* owner);
};
