#include "u_Fro_g_ResumFrota.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/session.h"
#include "indicators/fleet/fleet_statements.h"
#include "indicators/fleet/u_Fro_c_ResumFrota.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace gi;

TFro_g_ResumFrota::TFro_g_ResumFrota(QWidget* owner) : TChartWindow(owner, {}) {
    setObjectName(QStringLiteral("Fro_g_ResumFrota"));
    setWindowTitle(QStringLiteral("Gráfico do Resumo da Frota (Idade)"));
    // the goals button is there but this chart has no goals
    metasButton()->setEnabled(false);

    auto* box = new QGroupBox(inputGrid()->parentWidget());
    box->setObjectName(QStringLiteral("GroupBox2"));
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(6, 2, 6, 2);
    box->setFixedHeight(30);
    m_ano = new QRadioButton(QStringLiteral("Por ano de fabricação"), box);
    m_ano->setObjectName(QStringLiteral("Ano"));
    m_modelo = new QRadioButton(QStringLiteral("Por ano de modelo"), box);
    m_modelo->setObjectName(QStringLiteral("Modelo"));
    m_modelo->setChecked(true);
    for (QRadioButton* choice : {m_ano, m_modelo}) {
        boxLayout->addWidget(choice);
        wireInput(choice);
    }
    inputGrid()->addWidget(box, 1, 0, 1, 4, Qt::AlignLeft);

    m_t1 = addCheckBox(QStringLiteral("t1"), QStringLiteral("Intermunicipal"), 2, 0);
    m_t2 = addCheckBox(QStringLiteral("t2"), QStringLiteral("Municipal"), 2, 1);
    m_t3 = addCheckBox(QStringLiteral("t3"), QStringLiteral("Apoio"), 2, 2);
    m_t1->setChecked(true);
    m_t2->setChecked(true);
}

void TFro_g_ResumFrota::FormActivate() {
    TChartWindow::FormActivate();
    ClearChart();
    // nothing to validate: the chart can be built at once
    m_montar->setEnabled(true);
}

void TFro_g_ResumFrota::todas_as_empresasClick() {
    TChartWindow::todas_as_empresasClick();
    // the button is the only way to build this chart, so a company change must leave it usable
    m_montar->setEnabled(true);
}

QWidget* TFro_g_ResumFrota::firstPeriodField() const {
    // no period here: after a company choice the focus goes to the chosen year column
    return m_ano->isChecked() ? m_ano : m_modelo;
}

ResumFrota::Filter TFro_g_ResumFrota::filter() const {
    return {m_ano->isChecked(), m_t1->isChecked(), m_t2->isChecked(), m_t3->isChecked()};
}

QStringList TFro_g_ResumFrota::titleLines() const {
    return ResumFrota::titleLines(filter());
}

QStringList TFro_g_ResumFrota::years() {
    m_query1.Open(ResumFrota::yearsStatement(Generic::companyCode, filter()));
    QStringList list;
    for (; !m_query1.Eof(); m_query1.Next())
        list << m_query1.Fields(0).AsString();
    m_query1.Close();
    return list;
}

double TFro_g_ResumFrota::entryValue(const QString& year) {
    // a year whose vehicles are all of unchecked kinds returns no row and reads 0
    return static_cast<double>(wholeNumber(m_query1, ResumFrota::countStatement(Generic::companyCode, year, filter())));
}

void TFro_g_ResumFrota::montarClick() {
    ClearChart();
    Chart& chart = chartView()->chart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(footLine());
    const QStringList list = years();
    Session::current()->meses()->addItems(list);
    for (const QString& year : list)
        addValuePoint(entryValue(year), year, ChartColours::kGoal, year);
    tipo1Click();
}

void TFro_g_ResumFrota::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    // every point is a year: no goal points here, and a year of 0 still lists its vehicles
    const QString label = chartView()->chart().series(seriesIndex).XLabel(valueIndex);
    if (label.left(4) == u"Meta" || label.isEmpty())
        return;
    drillDown(label);
}

void TFro_g_ResumFrota::drillDown(const QString& year) {
    auto* detail = new TFro_c_ResumFrota(this);
    detail->setStatement(ResumFrota::detailStatement(Generic::companyCode, year, filter()));
    openModal(detail);
}
