#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/operational/passenger_filter.h"

// Passengers transported per day of a month, opened from the monthly chart.
class TOpe_g_PassTransp : public TDailyChartWindow, public OpenInstance<TOpe_g_PassTransp> {
    Q_OBJECT
public:
    explicit TOpe_g_PassTransp(QWidget* owner);
    void secExit() { m_filter.secExit(); }
    const PassengerFilter& filter() const { return m_filter; }

protected:
    QString goalKey() const override { return QStringLiteral("OPE_01_D"); }
    bool goalsAsIntegers() const override { return true; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool checksPeriodOnActivation() const override { return false; }
    QString licensePrefix() const override { return {}; }
    QDialog* detailWindow() override;

private:
    PassengerFilter m_filter;
};
