#pragma once

#include "indicators/tyres/tyre_detail.h"

// The company's tyres in the condition clicked in the tyre registry position chart.
class TPen_c_PosiCadas : public TTyreDetailWindow {
    Q_OBJECT
public:
    explicit TPen_c_PosiCadas(QWidget* owner);
};
