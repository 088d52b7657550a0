/*
 * Declares a monthly chart that passes itself and PassTransp::Month to its base template.
 */
#pragma once

#include "framework/indicator_window.h"
#include "indicators/operational/pass_transp.h"

// Passengers transported per month.
class TOpe_g2_PassTransp : public TMonthlyIndicatorWindow<TOpe_g2_PassTransp, PassTransp::Month> {
    Q_OBJECT
public:
    explicit TOpe_g2_PassTransp(QWidget* owner);
};
