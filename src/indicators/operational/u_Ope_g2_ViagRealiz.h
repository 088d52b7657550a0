#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/operational/trips_filter.h"

// Trips realized per month.
class TOpe_g2_ViagRealiz : public TMonthlyChartWindow, public OpenInstance<TOpe_g2_ViagRealiz> {
    Q_OBJECT
public:
    explicit TOpe_g2_ViagRealiz(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("OPE_02_M"); }
    ColourRule colourRule() const override { return ColourRule::AtOrBelow; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TOpe_g_ViagRealiz"); }

private:
    TripsFilter m_filter;
};
