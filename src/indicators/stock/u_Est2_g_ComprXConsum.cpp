#include "u_Est2_g_ComprXConsum.h"

#include "core/Generic.h"
#include "core/formats.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/series_groups.h"
#include "indicators/stock/u_Est_c_ComprXConsum.h"

TEst2_g_ComprXConsum::TEst2_g_ComprXConsum(QWidget* owner)
    : TDailyChartWindow(owner, QString()), m_stock(this, Per1(), {QStringLiteral("B1"), QStringLiteral("B2")}) {
    setObjectName(QStringLiteral("Est2_g_ComprXConsum"));
    setWindowTitle(QStringLiteral("Gráfico das Compras X Consumo de Peças"));
}

void TEst2_g_ComprXConsum::FormActivate() {
    m_stock.fillWarehouses();
    TDailyChartWindow::FormActivate(); // builds at once
}

QStringList TEst2_g_ComprXConsum::titleLines() const {
    return QStringList{QStringLiteral("COMPRAS X CONSUMO DE PEÇAS"),
                       QStringLiteral("No período de ") + Per1()->Text() + QStringLiteral(" a ") + Per2()->Text()} +
           m_stock.itemTitle();
}

void TEst2_g_ComprXConsum::montarClick() {
    ClearChart();
    Chart& chart = chartView()->chart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(QStringLiteral("Período"));
    // every day of the range, straight from the two dates
    const QDate from = PeriodList::entryDate(Per1()->Text()), to = PeriodList::entryDate(Per2()->Text());
    for (QDate day = from; from.isValid() && to.isValid() && day <= to; day = day.addDays(1)) {
        const QString label = formatDate(day, Generic::displayDateFormat()).left(2);
        for (const auto group : {PurchasesConsumption::Purchases, PurchasesConsumption::Consumption})
            m_stock.addPoint(chart, group, m_stock.value(m_query1, group, day, day, true), label);
        m_days << day;
    }
    chart.setLegendVisible(true);
    tipo1Click();
}

void TEst2_g_ComprXConsum::tipo1Click() {
    TDailyChartWindow::tipo1Click();
    SeriesGroups::followFirstGroup(chartView()->chart());
}

void TEst2_g_ComprXConsum::ClearChart() {
    TDailyChartWindow::ClearChart();
    chartView()->chart().setLegendVisible(false);
    m_days.clear();
}

void TEst2_g_ComprXConsum::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    // each point keeps its own date, so a range over several months opens the right day
    const QDate day = m_days.value(valueIndex);
    if (!day.isValid())
        return;
    const auto group = PurchasesConsumption::groupOf(chartView()->chart(), seriesIndex);
    auto* detail = new TEst_c_ComprXConsum(this);
    detail->setStatement(m_stock.dayListing(day, group));
    detail->setCaption(PurchasesConsumption::dayCaption(formatDate(day, Generic::displayDateFormat()), group));
    openModal(detail);
}

void TEst2_g_ComprXConsum::restoreSharedCodes() {
    TDailyChartWindow::restoreSharedCodes();
    m_stock.restoreWarehouseCode();
}
