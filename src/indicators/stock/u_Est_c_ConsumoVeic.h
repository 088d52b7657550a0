#pragma once

#include "framework/prepared_detail_window.h"

// The issues to the vehicle clicked in the consumption-per-vehicle chart, from every warehouse, each with its value.
class TEst_c_ConsumoVeic : public TPreparedDetailWindow {
    Q_OBJECT
public:
    explicit TEst_c_ConsumoVeic(QWidget* owner);
};
