#pragma once

#include "framework/prepared_detail_window.h"

// The breakdown occurrences of the day clicked in the daily chart, listed as the daily window composed them.
class TFro_c_OcorrPane : public TPreparedDetailWindow {
    Q_OBJECT
public:
    explicit TFro_c_OcorrPane(QWidget* owner);
};
