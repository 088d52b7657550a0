#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/occurrence_range.h"

// Breakdown occurrences per day, opened from the monthly chart; every day of the month, no weekday list. A click on
// a day lists that day's occurrences.
class TFro_g_OcorrPane : public TDailyChartWindow, public OpenInstance<TFro_g_OcorrPane> {
    Q_OBJECT
public:
    explicit TFro_g_OcorrPane(QWidget* owner);

    static const QString kTitle;
    // The range lines of the monthly counts and of the detail: each end on its own.
    static QStringList vehicleLines(const OccurrenceRange& range);

protected:
    QString goalKey() const override { return QStringLiteral("FRO_05_D"); }
    bool goalsAsIntegers() const override { return true; }
    ColourRule colourRule() const override { return ColourRule::AtOrBelow; }
    bool skipsEntriesWithoutValue() const override { return false; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    QDialog* detailWindow() override;

private:
    OccurrenceRange m_range;
};
