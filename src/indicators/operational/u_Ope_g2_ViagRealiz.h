/*
 * Declares a monthly chart that passes itself and ViagRealiz::Month to its base template.
 */
#pragma once

#include "framework/indicator_window.h"
#include "indicators/operational/viag_realiz.h"

// Trips realized per month.
class TOpe_g2_ViagRealiz : public TMonthlyIndicatorWindow<TOpe_g2_ViagRealiz, ViagRealiz::Month> {
    Q_OBJECT
public:
    explicit TOpe_g2_ViagRealiz(QWidget* owner);
};
