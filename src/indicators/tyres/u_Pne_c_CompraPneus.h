#pragma once

#include "indicators/tyres/tyre_detail.h"

// The tyres bought in the month clicked in the tyre purchases chart.
class TPne_c_CompraPneus : public TTyreDetailWindow {
    Q_OBJECT
public:
    explicit TPne_c_CompraPneus(QWidget* owner);
};
