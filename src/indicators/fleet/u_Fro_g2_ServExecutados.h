#pragma once

#include "framework/indicator_window.h"
#include "indicators/fleet/serv_executados.h"

// Maintenance services executed per month, optionally for a range of vehicles and of service codes.
class TFro_g2_ServExecutados : public TMonthlyIndicatorWindow<TFro_g2_ServExecutados, ServExecutados::Month> {
    Q_OBJECT
public:
    explicit TFro_g2_ServExecutados(QWidget* owner);
};
