#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/revenue/billing_filter.h"

// Net revenue per month.
class TRec_g2_Faturamento : public TMonthlyChartWindow, public OpenInstance<TRec_g2_Faturamento> {
    Q_OBJECT
public:
    explicit TRec_g2_Faturamento(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("REC_01_M"); }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TRec_g_Faturamento"); }

private:
    BillingFilter m_filter;
};
