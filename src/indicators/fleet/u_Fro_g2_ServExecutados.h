#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/services_filter.h"

// Maintenance services executed per month, optionally for a range of vehicles and of service codes.
class TFro_g2_ServExecutados : public TMonthlyChartWindow, public OpenInstance<TFro_g2_ServExecutados> {
    Q_OBJECT
public:
    explicit TFro_g2_ServExecutados(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("FRO_03_M"); }
    bool goalsAsIntegers() const override { return true; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TFro_g_ServExecutados"); }

private:
    ServicesFilter m_filter;
};
