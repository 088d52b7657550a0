#pragma once

#include "framework/prepared_detail_window.h"

// The services executed on the work orders of the day clicked in the daily services chart, listed once in the
// order the database returns them.
class TFro_c_ServExecutados : public TPreparedDetailWindow {
    Q_OBJECT
public:
    explicit TFro_c_ServExecutados(QWidget* owner);
};
