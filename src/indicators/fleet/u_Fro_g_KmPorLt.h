#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/fuel_filter.h"

// Kilometres per litre per day of a month, opened from the monthly chart; every day of the month, no weekday list.
class TFro_g_KmPorLt : public TDailyChartWindow, public OpenInstance<TFro_g_KmPorLt> {
    Q_OBJECT
public:
    explicit TFro_g_KmPorLt(QWidget* owner);
    const FuelFilter& filter() const { return m_filter; }

protected:
    QString goalKey() const override { return QStringLiteral("FRO_02_D"); }
    ColourRule colourRule() const override { return ColourRule::Above; }
    bool skipsEntriesWithoutValue() const override { return false; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    QDialog* detailWindow() override;

private:
    FuelFilter m_filter;
};
