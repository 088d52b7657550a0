#pragma once

#include "indicators/fleet/listed_day_window.h"
#include "indicators/fleet/serv_executados.h"
#include "indicators/fleet/u_Fro_c_ServExecutados.h"

// Maintenance services executed per day of a month, opened from the monthly chart; every day is charted. A click on
// a day lists that day's services.
class TFro_g_ServExecutados : public TListedDayWindow<TFro_g_ServExecutados, ServExecutados::Day, TFro_c_ServExecutados,
                                                      ServExecutados::detailStatement> {
    Q_OBJECT
public:
    explicit TFro_g_ServExecutados(QWidget* owner);
};
