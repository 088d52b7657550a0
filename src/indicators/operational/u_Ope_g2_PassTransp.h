#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/operational/pass_transp.h"

// Passengers transported per month.
class TOpe_g2_PassTransp : public TMonthlyIndicatorWindow<PassTransp::Month>, public OpenInstance<TOpe_g2_PassTransp> {
    Q_OBJECT
public:
    explicit TOpe_g2_PassTransp(QWidget* owner);
};
