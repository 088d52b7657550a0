#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/occurrence_range.h"

// Tachograph occurrences per month, optionally for a range of vehicles; more is drawn green.
class TFro_g2_OcorrTacog : public TMonthlyChartWindow, public OpenInstance<TFro_g2_OcorrTacog> {
    Q_OBJECT
public:
    explicit TFro_g2_OcorrTacog(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("FRO_04_M"); }
    bool goalsAsIntegers() const override { return true; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TFro_g_OcorrTacog"); }

private:
    OccurrenceRange m_range;
};
