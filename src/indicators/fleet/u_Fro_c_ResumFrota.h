#pragma once

#include "framework/prepared_detail_window.h"

// The active vehicles of the year clicked in the fleet summary, listed as the chart window composed them.
class TFro_c_ResumFrota : public TPreparedDetailWindow {
    Q_OBJECT
public:
    explicit TFro_c_ResumFrota(QWidget* owner);
};
