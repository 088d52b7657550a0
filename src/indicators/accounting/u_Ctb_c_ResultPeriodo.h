#pragma once

#include "framework/prepared_detail_window.h"

// The accounting entries of the month of the result chart, the amount under "DÉBITO" or "CRÉDITO" by its kind.
class TCtb_c_ResultPeriodo : public TPreparedDetailWindow {
    Q_OBJECT
public:
    explicit TCtb_c_ResultPeriodo(QWidget* owner);
};
