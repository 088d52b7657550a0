#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/operational/passenger_filter.h"

// Passengers transported per month.
class TOpe_g2_PassTransp : public TMonthlyChartWindow, public OpenInstance<TOpe_g2_PassTransp> {
    Q_OBJECT
public:
    explicit TOpe_g2_PassTransp(QWidget* owner);
    void secExit() { m_filter.secExit(); }

protected:
    QString goalKey() const override { return QStringLiteral("OPE_01_M"); }
    bool goalsAsIntegers() const override { return true; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    QString dailyWindowClass() const override { return QStringLiteral("TOpe_g_PassTransp"); }

private:
    PassengerFilter m_filter;
};
