#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/revenue/billing_filter.h"

// Share of the transport vouchers in the net revenue per day of a month, opened from the monthly chart.
class TRec_g_VtReceita : public TDailyChartWindow, public OpenInstance<TRec_g_VtReceita> {
    Q_OBJECT
public:
    explicit TRec_g_VtReceita(QWidget* owner);
    const BillingFilter& filter() const { return m_filter; }

protected:
    QString goalKey() const override { return QStringLiteral("REC_02_D"); }
    ColourRule colourRule() const override { return ColourRule::AtOrBelow; }
    bool skipsEntriesWithoutValue() const override { return false; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    QDialog* detailWindow() override;

private:
    BillingFilter m_filter;
};
