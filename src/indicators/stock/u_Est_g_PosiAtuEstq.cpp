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

using Generic::quoted;

TEst_g_PosiAtuEstq::TEst_g_PosiAtuEstq(QWidget* owner) : TChartWindow(owner) {
    setObjectName(QStringLiteral("Est_g_PosiAtuEstq"));
    setWindowTitle(QStringLiteral("Gráfico da Posição Atual do Estoque"));
    findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);
    // no company list: the balance belongs to the warehouse
    companies()->hide();
    if (QLayoutItem* label = inputGrid()->itemAtPosition(0, 0))
        label->widget()->hide();
    m_warehouses = std::make_unique<WarehouseList>(this, 1, 0, [this] { ClearChart(); });
    m_quantidade = addRadioChoices(this,
                                   {{QStringLiteral("Quantidade"), QStringLiteral("Por Quantidade")},
                                    {QStringLiteral("Valor"), QStringLiteral("Por Valor")}},
                                   2, 0)
                       .at(0);
    m_groups = new QListWidget(chartView());
    m_groups->setObjectName(QStringLiteral("meses"));
    m_groups->hide();
    setAxisFormat(QStringLiteral("#,#0.#"));
    m_montar->setEnabled(true);
}

TEst_g_PosiAtuEstq::~TEst_g_PosiAtuEstq() = default;

void TEst_g_PosiAtuEstq::FormActivate() {
    m_query1.setConnection(&Session::current()->db());
    m_warehouses->fill();
    ClearChart();
}

void TEst_g_PosiAtuEstq::ClearChart() {
    TChartWindow::ClearChart();
    m_groups->clear();
}

QStringList TEst_g_PosiAtuEstq::titleLines() const {
    return {m_warehouses->warehouseName(), QStringLiteral("POSIÇÃO ATUAL DO ESTOQUE"),
            m_quantidade->isChecked() ? QStringLiteral("(Quantidade)") : QStringLiteral("(Valor)")};
}

void TEst_g_PosiAtuEstq::montarClick() {
    ClearChart();
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("Select IE_CO FROM ESTITEM NOHOLDLOCK WHERE IE_AL = ") +
                       quoted(Generic::warehouseCode));
    m_query1.SQL().Add(QStringLiteral(" ORDER BY IE_CO"));
    m_query1.Open();
    QString previous;
    for (; !m_query1.Eof(); m_query1.Next()) {
        const QString group = m_query1.Fields(0).AsString().left(5);
        if (m_groups->count() == 0 || group != previous)
            m_groups->addItem(group);
        previous = group;
    }
    m_query1.Close();

    // the title starts with the warehouse, not a company
    Chart& chart = chartView()->chart();
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(footLine());

    for (int i = 0; i < m_groups->count(); ++i) {
        const QString group = m_groups->item(i)->text();
        m_query1.Close();
        m_query1.SQL().Clear();
        m_query1.SQL().Add(m_quantidade->isChecked() ? QStringLiteral("Select Sum(IE_SA)")
                                                     : QStringLiteral("Select Sum(IE_SF)"));
        m_query1.SQL().Add(QStringLiteral(" FROM ESTITEM NOHOLDLOCK WHERE IE_AL = ") + quoted(Generic::warehouseCode));
        m_query1.SQL().Add(QStringLiteral(" AND IE_CO >=") + quoted(group + QStringLiteral("-0000")));
        m_query1.SQL().Add(QStringLiteral(" AND IE_CO <=") + quoted(group + QStringLiteral("-9999")));
        m_query1.Open();
        SeriesGroups::add(chart, true, m_query1.Fields(0).AsFloat(), group, ChartColours::kGoal);
        m_query1.Close();
    }
    tipo1Click();
}

void TEst_g_PosiAtuEstq::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    const QString group = chartView()->chart().series(seriesIndex).XLabel(valueIndex);
    if (!group.isEmpty())
        drillDown(group);
}

void TEst_g_PosiAtuEstq::drillDown(const QString& group) {
    auto* detail = new TEst_c_PosiAtuEstq(this);
    detail->setStatement({QStringLiteral("Select * FROM ESTITEM,ESTMATER NOHOLDLOCK WHERE IE_AL=") +
                          quoted(Generic::warehouseCode) + QStringLiteral(" AND IE_CO >=") +
                          quoted(group + QStringLiteral("-0000")) + QStringLiteral(" AND IE_CO <=") +
                          quoted(group + QStringLiteral("-9999")) + QStringLiteral(" AND IE_SA > 0") +
                          QStringLiteral(" AND IE_CO = M_CO")});
    openModal(detail);
}

QWidget* TEst_g_PosiAtuEstq::firstPeriodField() const {
    return m_warehouses->combo();
}

void TEst_g_PosiAtuEstq::restoreSharedCodes() {
    m_warehouses->restoreWarehouseCode();
}
