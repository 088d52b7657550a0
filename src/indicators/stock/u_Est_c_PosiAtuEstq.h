#pragma once

#include "framework/prepared_detail_window.h"

// The items of the stock group clicked in the stock position chart that have a positive balance.
class TEst_c_PosiAtuEstq : public TPreparedDetailWindow {
    Q_OBJECT
public:
    explicit TEst_c_PosiAtuEstq(QWidget* owner);
};
