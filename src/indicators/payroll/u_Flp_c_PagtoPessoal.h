#pragma once

#include "framework/prepared_detail_window.h"

// The payroll of every employee in the month clicked in the staff payments chart.
class TFlp_c_PagtoPessoal : public TPreparedDetailWindow {
    Q_OBJECT
public:
    explicit TFlp_c_PagtoPessoal(QWidget* owner);
};
