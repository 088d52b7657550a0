#pragma once

#include "framework/indicator_window.h"
#include "framework/open_instance.h"
#include "indicators/operational/viag_realiz.h"

// Trips realized per month.
class TOpe_g2_ViagRealiz : public TMonthlyIndicatorWindow<ViagRealiz::Month>, public OpenInstance<TOpe_g2_ViagRealiz> {
    Q_OBJECT
public:
    explicit TOpe_g2_ViagRealiz(QWidget* owner);
};
