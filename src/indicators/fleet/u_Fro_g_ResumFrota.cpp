#include "u_Fro_g_ResumFrota.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/session.h"
#include "indicators/fleet/u_Fro_c_ResumFrota.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using Generic::quoted;

TFro_g_ResumFrota::TFro_g_ResumFrota(QWidget* owner) : TChartWindow(owner) {
    setObjectName(QStringLiteral("Fro_g_ResumFrota"));
    setWindowTitle(QStringLiteral("Gráfico do Resumo da Frota (Idade)"));
    // the goals button is there but this chart has no goals
    findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);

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

// The pieces of the statements for one year column.
struct TFro_g_ResumFrota::YearColumn {
    QString years; // the statement listing the years, up to the company code
    QString from;
    QString to;
    QString groupBy;
    QString yearsOrder;
    QString countOrder;
};

const TFro_g_ResumFrota::YearColumn TFro_g_ResumFrota::kYearMade{
    QStringLiteral("Select C_CFA,COUNT(*) as QUANTIDADE FROM MANCARRO NOHOLDLOCK WHERE C_EMP= "),
    QStringLiteral(" AND C_CFA >= "),
    QStringLiteral(" AND C_CFA <= "),
    QStringLiteral(" Group by C_CFA"),
    QStringLiteral(" Order by C_CFA"),
    QStringLiteral(" Order by C_CFA")};

const TFro_g_ResumFrota::YearColumn TFro_g_ResumFrota::kModelYear{
    QStringLiteral("Select C_CMO,COUNT(*) as QUANTIDADE FROM MANCARRO NOHOLDLOCK WHERE C_EMP= "),
    QStringLiteral(" AND C_CMO >= "),
    QStringLiteral(" AND C_CMO <= "),
    QStringLiteral(" Group by C_CMO"),
    QStringLiteral(" Order by C_CMO"),
    QStringLiteral(" order by C_CMO")};

const TFro_g_ResumFrota::YearColumn& TFro_g_ResumFrota::yearColumn() const {
    return m_ano->isChecked() ? kYearMade : kModelYear;
}

QString TFro_g_ResumFrota::active() {
    return QStringLiteral(" AND C_CON = ") + quoted(QStringLiteral("A"));
}

QString TFro_g_ResumFrota::yearLine(const QString& from, const QString& to) const {
    return yearColumn().from + quoted(from) + yearColumn().to + quoted(to);
}

QStringList TFro_g_ResumFrota::titleLines() const {
    return {QStringLiteral("RESUMO DA FROTA (IDADE)"),
            m_ano->isChecked() ? QStringLiteral("Por Ano Fabricação") : QStringLiteral("Por Ano Modelo")};
}

QStringList TFro_g_ResumFrota::years() {
    const YearColumn& column = yearColumn();
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(column.years + quoted(Generic::companyCode) + active() +
                       yearLine(QStringLiteral("1980"), QStringLiteral("2300")));
    m_query1.SQL().Add(column.groupBy);
    m_query1.SQL().Add(column.yearsOrder);
    m_query1.Open();
    QStringList list;
    for (; !m_query1.Eof(); m_query1.Next())
        list << m_query1.Fields(0).AsString();
    m_query1.Close();
    return list;
}

QStringList TFro_g_ResumFrota::kindLines() const {
    const bool t1 = m_t1->isChecked(), t2 = m_t2->isChecked(), t3 = m_t3->isChecked();
    if ((!t1 && !t2 && !t3) || (t1 && t2 && t3))
        return {};
    QStringList lines;
    if (t1)
        lines << QStringLiteral(" AND (C_TFO=0");
    if (t2)
        lines << (t1 ? QStringLiteral(" OR C_TFO=1") : QStringLiteral(" AND (C_TFO=1"));
    if (t3)
        lines << (!t1 && !t2 ? QStringLiteral(" AND (C_TFO=2") : QStringLiteral(" OR C_TFO=2"));
    lines << QStringLiteral(")");
    return lines;
}

double TFro_g_ResumFrota::entryValue(const QString& year) {
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("Select COUNT(*) FROM MANCARRO NOHOLDLOCK WHERE C_EMP= ") +
                       quoted(Generic::companyCode) + active());
    for (const QString& line : kindLines())
        m_query1.SQL().Add(line);
    m_query1.SQL().Add(yearLine(year, year));
    m_query1.SQL().Add(yearColumn().groupBy);
    m_query1.SQL().Add(yearColumn().countOrder);
    m_query1.Open();
    // a year whose vehicles are all of unchecked kinds returns no row and reads 0
    const auto count = m_query1.Fields(0).AsInteger();
    m_query1.Close();
    return static_cast<double>(count);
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
    const BatchScope batch = gatherEntries(list, false);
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
    detail->setStatement(
        {QStringLiteral("Select * FROM MANCARRO NOHOLDLOCK WHERE C_EMP= ") + quoted(Generic::companyCode) + active(),
         yearLine(year, year)});
    openModal(detail);
}
