#pragma once

#include "framework/prepared_detail_window.h"

// The entries or the exits of the day clicked in the daily purchases-versus-consumption chart, each with its total.
class TEst_c_ComprXConsum : public TPreparedDetailWindow {
    Q_OBJECT
public:
    explicit TEst_c_ComprXConsum(QWidget* owner);
};
