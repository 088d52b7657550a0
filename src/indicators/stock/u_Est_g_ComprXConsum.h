#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/stock/purchases_consumption.h"

// Purchases against consumption of one warehouse per month; a click on a month opens its days.
class TEst_g_ComprXConsum : public TMonthlyChartWindow, public OpenInstance<TEst_g_ComprXConsum> {
    Q_OBJECT
public:
    explicit TEst_g_ComprXConsum(QWidget* owner);

    void FormActivate() override;
    void montarClick() override;
    void tipo1Click() override;
    void ClearChart() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;

protected:
    // No goals: the build adds two values per month itself.
    QString goalKey() const override { return {}; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& /*entry*/) override { return 0; }
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TEst2_g_ComprXConsum"); }
    void restoreSharedCodes() override;

private:
    PurchasesConsumption m_stock;
    QStringList m_entries; // the month of each point
};
