#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/services_filter.h"

// Maintenance services executed per day of a month, opened from the monthly chart; every day is charted.
class TFro_g_ServExecutados : public TDailyChartWindow, public OpenInstance<TFro_g_ServExecutados> {
    Q_OBJECT
public:
    explicit TFro_g_ServExecutados(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("FRO_03_D"); }
    bool goalsAsIntegers() const override { return true; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    bool skipsEntriesWithoutValue() const override { return false; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    // The detail window with the clicked day's listing already composed.
    QDialog* detailWindow() override;

private:
    ServicesFilter m_filter;
};
