#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/fuel_filter.h"

// Kilometres per litre of diesel per month.
class TFro_g2_KmPorLt : public TMonthlyChartWindow, public OpenInstance<TFro_g2_KmPorLt> {
    Q_OBJECT
public:
    explicit TFro_g2_KmPorLt(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("FRO_02_M"); }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TFro_g_KmPorLt"); }

private:
    FuelFilter m_filter;
};
