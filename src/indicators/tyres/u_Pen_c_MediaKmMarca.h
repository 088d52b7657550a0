#pragma once

#include "indicators/tyres/tyre_detail.h"

// The retreads of one brand in the period of the average km per brand chart.
class TPen_c_MediaKmMarca : public TTyreDetailWindow {
    Q_OBJECT
public:
    explicit TPen_c_MediaKmMarca(QWidget* owner);
};
