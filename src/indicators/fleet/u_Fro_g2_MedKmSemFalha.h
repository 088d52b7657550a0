#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"

// Average kilometres run between two breakdown occurrences, per month.
class TFro_g2_MedKmSemFalha : public TMonthlyChartWindow, public OpenInstance<TFro_g2_MedKmSemFalha> {
    Q_OBJECT
public:
    explicit TFro_g2_MedKmSemFalha(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("FRO_01_M"); }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TFro_g_MedKmSemFalha"); }
};
