#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/stock/purchases_consumption.h"

// Purchases against consumption of one warehouse per day, opened from a month of the monthly chart; a click on a
// day lists that day's entries or exits.
class TEst2_g_ComprXConsum : public TDailyChartWindow, public OpenInstance<TEst2_g_ComprXConsum> {
    Q_OBJECT
public:
    explicit TEst2_g_ComprXConsum(QWidget* owner);

    void FormActivate() override;
    void montarClick() override;
    void tipo1Click() override;
    void ClearChart() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;

protected:
    QString goalKey() const override { return {}; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& /*entry*/) override { return 0; }
    bool checksPeriodOnActivation() const override { return false; }
    QDialog* detailWindow() override { return nullptr; }
    void restoreSharedCodes() override;

private:
    PurchasesConsumption m_stock;
    QList<QDate> m_days; // the day of each point
};
