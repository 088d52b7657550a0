#pragma once

#include "framework/prepared_detail_window.h"

// The tachograph records of the day clicked in the daily chart, listed as the daily window composed them.
class TFro_c_OcorrTacog : public TPreparedDetailWindow {
    Q_OBJECT
public:
    explicit TFro_c_OcorrTacog(QWidget* owner);
};
