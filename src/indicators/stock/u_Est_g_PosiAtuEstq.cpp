/*
 * Draws the present stock of one warehouse as one bar per stock group, measured by quantity or by
 * value. The build clears the chart, loads the groups into a hidden list, then asks for the
 * balance of each group and adds it under the group's name. That name is also the key of the
 * drill-down, since a click passes the bar's label on to the detail statement. The warehouse code
 * is shared with the whole program and is set through the warehouse list.
 */
#include "u_Est_g_PosiAtuEstq.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/radio_choices.h"
#include "framework/series_groups.h"
#include "framework/session.h"
#include "indicators/stock/u_Est_c_PosiAtuEstq.h"
#include "indicators/stock/warehouse_list.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace gi;

TEst_g_PosiAtuEstq::TEst_g_PosiAtuEstq(QWidget* owner)
    : TChartWindow(owner, {.footLine = QStringLiteral("Grupos de Estoque")}) {
    setObjectName(QStringLiteral("Est_g_PosiAtuEstq"));
    setWindowTitle(QStringLiteral("Gráfico da Posição Atual do Estoque"));
    metasButton()->setEnabled(false); // no goals
    // no company list: the balance belongs to the warehouse
    companies()->hide();
    // The label sits in its own grid cell and would stay visible after the list is hidden; an
    // empty cell returns null.
    if (QLayoutItem* label = inputGrid()->itemAtPosition(0, 0))
        label->widget()->hide();
    m_warehouses = std::make_unique<WarehouseList>(this, 1, 0, [this] { ClearChart(); });
    // Only the first button is kept: when it is not checked, the chart shows values.
    m_quantidade = addRadioChoices(this,
                                   {{QStringLiteral("Quantidade"), QStringLiteral("Por Quantidade")},
                                    {QStringLiteral("Valor"), QStringLiteral("Por Valor")}},
                                   2, 0)
                       .at(0);
    m_groups = new QListWidget(chartView());
    m_groups->setObjectName(QStringLiteral("meses"));
    m_groups->hide();
    setAxisFormat(QStringLiteral("#,#0.#"));
    // There are no dates to wait for, so the chart can be built from the start.
    m_montar->setEnabled(true);
}

// The header only declares WarehouseList; its deletion needs the full type included here.
TEst_g_PosiAtuEstq::~TEst_g_PosiAtuEstq() = default;

// The base activation is not called, so the query gets its connection here, before anything can be
// built.
void TEst_g_PosiAtuEstq::FormActivate() {
    m_query1.setConnection(&Session::current()->db());
    m_warehouses->fill();
    ClearChart();
}

// The groups belong to the chart drawn, so they are dropped with it.
void TEst_g_PosiAtuEstq::ClearChart() {
    TChartWindow::ClearChart();
    m_groups->clear();
}

PosiAtuEstq::Filter TEst_g_PosiAtuEstq::filter() const {
    return {m_quantidade->isChecked()};
}

QStringList TEst_g_PosiAtuEstq::titleLines() const {
    return PosiAtuEstq::titleLines(m_warehouses->warehouseName(), filter());
}

void TEst_g_PosiAtuEstq::montarClick() {
    // addItems appends, so without this a second build would draw every group twice.
    ClearChart();
    m_groups->addItems(PosiAtuEstq::groups(m_query1, Generic::warehouseCode));

    // the title starts with the warehouse, not a company
    Chart& chart = chartView()->chart();
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(footLine());

    // Read once, so that all bars of a build use the same measure.
    const PosiAtuEstq::Filter chosen = filter();
    for (int i = 0; i < m_groups->count(); ++i) {
        const QString group = m_groups->item(i)->text();
        SeriesGroups::add(chart, true, PosiAtuEstq::value(m_query1, Generic::warehouseCode, group, chosen), group,
                          ChartColours::kGoal);
    }
    tipo1Click();
}

void TEst_g_PosiAtuEstq::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    const QString group = chartView()->chart().series(seriesIndex).XLabel(valueIndex);
    // A point without a label names no group and opens nothing.
    if (!group.isEmpty())
        drillDown(group);
}

// The chosen measure is not passed on: the list is the same for both, as it shows quantity and
// value side by side.
void TEst_g_PosiAtuEstq::drillDown(const QString& group) {
    auto* detail = new TEst_c_PosiAtuEstq(this);
    detail->setStatement(PosiAtuEstq::detailStatement(Generic::warehouseCode, group));
    openModal(detail);
}

// With no period to enter, the warehouse list takes the place of the first period field.
QWidget* TEst_g_PosiAtuEstq::firstPeriodField() const {
    return m_warehouses->combo();
}

void TEst_g_PosiAtuEstq::restoreSharedCodes() {
    m_warehouses->restoreWarehouseCode();
}
