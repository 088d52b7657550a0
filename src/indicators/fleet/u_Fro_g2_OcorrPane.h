#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/occurrence_range.h"

// Breakdown occurrences per month, optionally for a range of vehicles; a count at or below its goal is drawn green.
class TFro_g2_OcorrPane : public TMonthlyChartWindow, public OpenInstance<TFro_g2_OcorrPane> {
    Q_OBJECT
public:
    explicit TFro_g2_OcorrPane(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("FRO_05_M"); }
    bool goalsAsIntegers() const override { return true; }
    ColourRule colourRule() const override { return ColourRule::AtOrBelow; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TFro_g_OcorrPane"); }

private:
    OccurrenceRange m_range;
};
