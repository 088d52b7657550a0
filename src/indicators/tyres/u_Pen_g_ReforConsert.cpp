#include "u_Pen_g_ReforConsert.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/radio_choices.h"
#include "framework/series_groups.h"
#include "indicators/tyres/u_Pen_c_ReforConsert.h"

#include <QPushButton>
#include <QRadioButton>

using Generic::quoted;
using Generic::sqlDate;

// The statements of one of the two tables, retreads or repairs.
struct TPen_g_ReforConsert::Table {
    const char* count;
    const char* sum;
    const char* from;
    const char* to;
    const char* listing;
    const char* order;
    TPen_c_ReforConsert::Grid grid;
    const char* caption;
};

const TPen_g_ReforConsert::Table TPen_g_ReforConsert::kRetreads{
    "Select Count(*) AS VALOR FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= ",
    "Select Sum(MR_VAL) AS VALOR FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= ",
    " AND MR_DAT>=",
    " AND MR_DAT<=",
    "Select * FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= ",
    " ORDER BY MR_EMP,MR_PNE,MR_DAT",
    TPen_c_ReforConsert::Retreads,
    "Consulta de Reformas de Pneus"};

const TPen_g_ReforConsert::Table TPen_g_ReforConsert::kRepairs{
    "Select Count(*) AS VALOR FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= ",
    "Select Sum(MC_VAL) AS VALOR FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= ",
    " AND MC_DAT>=",
    " AND MC_DAT<=",
    "Select * FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= ",
    " ORDER BY MC_EMP,MC_PNE,MC_DAT",
    TPen_c_ReforConsert::Repairs,
    "Consulta de Consertos de Pneus"};

namespace {
constexpr WinColor kBlue = 0xFF0000; // clBlue
constexpr WinColor kLime = 0x00FF00; // clLime
} // namespace

TPen_g_ReforConsert::TPen_g_ReforConsert(QWidget* owner) : TMonthlyChartWindow(owner) {
    setObjectName(QStringLiteral("Pen_g_ReforConsert"));
    setWindowTitle(QStringLiteral("Gráfico de Reformas e Consertos (Mensal)"));
    findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);

    const QList<QRadioButton*> choices = addRadioChoices(this,
                                                         {{QStringLiteral("Quantidade"), QStringLiteral("Quantidade")},
                                                          {QStringLiteral("Valor"), QStringLiteral("Valor")}},
                                                         1, 2);
    m_quantidade = choices.at(0);
    m_valor = choices.at(1);

    SeriesGroups::addSecondGroup(chartView()->chart(), QStringLiteral("Reformas"), kBlue, QStringLiteral("Consertos"),
                                 kLime);
}

QStringList TPen_g_ReforConsert::titleLines() const {
    return {m_quantidade->isChecked() ? QStringLiteral("REFORMAS E CONSERTOS DE PNEUS (QUANTIDADES)")
                                      : QStringLiteral("REFORMAS E CONSERTOS DE PNEUS (VALORES)"),
            QStringLiteral("No período de ") + d1()->Text() + QStringLiteral(" a ") + d2()->Text()};
}

double TPen_g_ReforConsert::movements(const Table& table, const QString& entry) {
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QString::fromLatin1(m_quantidade->isChecked() ? table.count : table.sum) +
                       quoted(Generic::companyCode));
    m_query1.SQL().Add(QString::fromLatin1(table.from) + sqlDate(firstDay(entry)) + QString::fromLatin1(table.to) +
                       sqlDate(lastDay(entry)));
    m_query1.Open();
    const double value = m_query1.FieldByName(QStringLiteral("VALOR")).AsFloat();
    m_query1.Close();
    return value;
}

void TPen_g_ReforConsert::montarClick() {
    // only from months the month check accepted: an emptied or refused month disables the button
    if (!m_montar->isEnabled())
        return;
    const QStringList entries = startBuild();
    Chart& chart = chartView()->chart();
    for (const QString& entry : entries) {
        const QString label = pointLabel(entry);
        SeriesGroups::add(chart, true, movements(kRetreads, entry), label, ChartColours::kGoal);
        SeriesGroups::add(chart, false, movements(kRepairs, entry), label, ChartColours::kGood);
    }
    chart.setLegendVisible(true);
    tipo1Click();
}

void TPen_g_ReforConsert::tipo1Click() {
    TMonthlyChartWindow::tipo1Click();
    SeriesGroups::followFirstGroup(chartView()->chart());
}

void TPen_g_ReforConsert::ClearChart() {
    TMonthlyChartWindow::ClearChart();
    chartView()->chart().setLegendVisible(false);
}

void TPen_g_ReforConsert::todas_as_empresasClick() {
    TMonthlyChartWindow::todas_as_empresasClick();
    d2()->setFocus();
}

void TPen_g_ReforConsert::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    const Chart& chart = chartView()->chart();
    const QString label = chart.series(seriesIndex).XLabel(valueIndex);
    const QDate first = PeriodList::entryDate(QStringLiteral("01/") + label);
    const QDate last = Generic::LastDayOfMonth(label);
    if (!first.isValid() || !last.isValid())
        return;
    const Table& table = chart.series(seriesIndex).title() == u"Reformas" ? kRetreads : kRepairs;
    auto* detail = new TPen_c_ReforConsert(this, table.grid);
    detail->setStatement({QString::fromLatin1(table.listing) + quoted(Generic::companyCode) +
                              QString::fromLatin1(table.from) + sqlDate(first) + QString::fromLatin1(table.to) +
                              sqlDate(last),
                          QString::fromLatin1(table.order)});
    detail->setCaption(QString::fromLatin1(table.caption));
    openModal(detail);
}
