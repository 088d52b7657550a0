#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/revenue/billing_filter.h"

// Share of the transport vouchers in the net revenue per month; lower is better.
class TRec_g2_VtReceita : public TMonthlyChartWindow, public OpenInstance<TRec_g2_VtReceita> {
    Q_OBJECT
public:
    explicit TRec_g2_VtReceita(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("REC_02_M"); }
    ColourRule colourRule() const override { return ColourRule::AtOrBelow; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TRec_g_VtReceita"); }

private:
    BillingFilter m_filter;
};
