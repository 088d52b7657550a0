#include "u_Est_g_ComprXConsum.h"

#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/series_groups.h"


TEst_g_ComprXConsum::TEst_g_ComprXConsum(QWidget* owner)
    : TMonthlyChartWindow(owner), m_stock(this, d1(), {QStringLiteral("A1"), QStringLiteral("A2")}) {
    setObjectName(QStringLiteral("Est_g_ComprXConsum"));
    setWindowTitle(QStringLiteral("Gráfico das Compras X Consumo de Peças"));
}

void TEst_g_ComprXConsum::FormActivate() {
    TMonthlyChartWindow::FormActivate();
    m_stock.fillWarehouses();
}

QStringList TEst_g_ComprXConsum::titleLines() const {
    return QStringList{m_stock.warehouseName(), QStringLiteral("COMPRAS X CONSUMO DE PEÇAS"),
                       QStringLiteral("No período de ") + d1()->Text() + QStringLiteral(" a ") + d2()->Text()} +
           m_stock.itemTitle();
}

void TEst_g_ComprXConsum::montarClick() {
    const QStringList entries = startBuild();
    Chart& chart = chartView()->chart();
    for (const QString& entry : entries) {
        const QString label = pointLabel(entry);
        for (const auto group : {PurchasesConsumption::Purchases, PurchasesConsumption::Consumption})
            m_stock.addPoint(chart, group, m_stock.value(m_query1, group, firstDay(entry), lastDay(entry), false),
                             label);
        m_entries << entry;
    }
    chart.setLegendVisible(true);
    tipo1Click();
}

void TEst_g_ComprXConsum::tipo1Click() {
    TMonthlyChartWindow::tipo1Click();
    SeriesGroups::followFirstGroup(chartView()->chart());
}

void TEst_g_ComprXConsum::ClearChart() {
    TMonthlyChartWindow::ClearChart();
    chartView()->chart().setLegendVisible(false);
    m_entries.clear();
}

void TEst_g_ComprXConsum::Chart1ClickSeries(int /*seriesIndex*/, int valueIndex) {
    // both groups open the same daily chart of the month
    const QString entry = m_entries.value(valueIndex);
    if (!entry.isEmpty())
        drillDown(entry);
}

void TEst_g_ComprXConsum::restoreSharedCodes() {
    TMonthlyChartWindow::restoreSharedCodes();
    m_stock.restoreWarehouseCode();
}
