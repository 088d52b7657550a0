#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/serv_executados.h"

// Maintenance services executed per month, optionally for a range of vehicles and of service codes.
class TFro_g2_ServExecutados : public TMonthlyIndicatorWindow<ServExecutados::Month>,
                               public OpenInstance<TFro_g2_ServExecutados> {
    Q_OBJECT
public:
    explicit TFro_g2_ServExecutados(QWidget* owner);
};
