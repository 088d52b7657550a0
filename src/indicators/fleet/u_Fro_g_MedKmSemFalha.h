#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"

// Average kilometres between breakdown occurrences per day of a month, opened from the monthly chart; every day is
// charted, a day without occurrences at 0.
class TFro_g_MedKmSemFalha : public TDailyChartWindow, public OpenInstance<TFro_g_MedKmSemFalha> {
    Q_OBJECT
public:
    explicit TFro_g_MedKmSemFalha(QWidget* owner);
    // The day chosen for the detail window (dd/mm/yyyy).
    QString chosenDay() const;

protected:
    QString goalKey() const override { return QStringLiteral("FRO_01_D"); }
    ColourRule colourRule() const override { return ColourRule::Above; }
    bool skipsEntriesWithoutValue() const override { return false; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    QDialog* detailWindow() override;
};
