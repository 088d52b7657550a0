#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/operational/trips_filter.h"

// Trips realized per day of a month, opened from the monthly chart.
class TOpe_g_ViagRealiz : public TDailyChartWindow, public OpenInstance<TOpe_g_ViagRealiz> {
    Q_OBJECT
public:
    explicit TOpe_g_ViagRealiz(QWidget* owner);
    const TripsFilter& filter() const { return m_filter; }

protected:
    QString goalKey() const override { return QStringLiteral("OPE_02_D"); }
    ColourRule colourRule() const override { return ColourRule::AtOrBelow; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    QDialog* detailWindow() override;

private:
    TripsFilter m_filter;
};
