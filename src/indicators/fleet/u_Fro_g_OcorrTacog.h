#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/occurrence_range.h"

// Tachograph occurrences per day, opened from the monthly chart; every day of the month, no weekday list. A click on
// a day lists that day's tachograph records.
class TFro_g_OcorrTacog : public TDailyChartWindow, public OpenInstance<TFro_g_OcorrTacog> {
    Q_OBJECT
public:
    explicit TFro_g_OcorrTacog(QWidget* owner);

    // What the monthly and daily charts share: the title, the start of the sum, the vehicle range lines.
    static const QString kTitle;
    static const QString kSum;
    static QStringList vehicleLines(const OccurrenceRange& range);

protected:
    QString goalKey() const override { return QStringLiteral("FRO_04_D"); }
    bool goalsAsIntegers() const override { return true; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    bool skipsEntriesWithoutValue() const override { return false; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    QDialog* detailWindow() override;

private:
    OccurrenceRange m_range;
};
