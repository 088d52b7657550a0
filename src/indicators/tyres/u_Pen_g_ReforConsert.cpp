/*
 * Draws two values per month, one from the retreads and one from the repairs, in two groups of
 * series on one chart. montarClick() takes the months from startBuild() and asks
 * ReforConsert::value() twice for each, as the base build has room for just one value per entry. A
 * click goes the other way: the series tells the table and the point's label tells the month. The
 * second group is created in the constructor, so it exists before any build.
 */
#include "u_Pen_g_ReforConsert.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/radio_choices.h"
#include "framework/series_groups.h"
#include "indicators/tyres/u_Pen_c_ReforConsert.h"

#include <QPushButton>
#include <QRadioButton>

using namespace gi;

namespace {
// A WinColor has blue in its high byte and red in its low byte, so 0xFF0000 is blue.
constexpr WinColor kBlue = 0xFF0000; // clBlue
constexpr WinColor kLime = 0x00FF00; // clLime
} // namespace

TPen_g_ReforConsert::TPen_g_ReforConsert(QWidget* owner) : TMonthlyChartWindow(owner, {.checksMonthOrder = false}) {
    setObjectName(QStringLiteral("Pen_g_ReforConsert"));
    setWindowTitle(QStringLiteral("Gráfico de Reformas e Consertos (Mensal)"));
    metasButton()->setEnabled(false);

    const QList<QRadioButton*> choices = addRadioChoices(this,
                                                         {{QStringLiteral("Quantidade"), QStringLiteral("Quantidade")},
                                                          {QStringLiteral("Valor"), QStringLiteral("Valor")}},
                                                         1, 2);
    // The first button alone decides the filter: when it is not checked, the costs are summed.
    m_quantidade = choices.at(0);

    SeriesGroups::addSecondGroup(chartView()->chart(), QStringLiteral("Reformas"), kBlue, QStringLiteral("Consertos"),
                                 kLime);
}

ReforConsert::Filter TPen_g_ReforConsert::filter() const {
    return {.counts = m_quantidade->isChecked()};
}

QStringList TPen_g_ReforConsert::titleLines() const {
    return ReforConsert::titleLines(d1()->Text(), d2()->Text(), filter());
}

void TPen_g_ReforConsert::montarClick() {
    // only from months the month check accepted: an emptied or refused month disables the button
    if (!m_montar->isEnabled())
        return;
    const QStringList entries = startBuild();
    // Read once before the loop, so that all months of a build use the same measure.
    const ReforConsert::Filter chosen = filter();
    Chart& chart = chartView()->chart();
    for (const QString& entry : entries) {
        // Both tables share m_query1, which works because value() closes it before the next call
        // opens it.
        const auto valueOf = [&](ReforConsert::Table table) {
            return ReforConsert::value(m_query1, Generic::companyCode, firstDay(entry), lastDay(entry), table, chosen);
        };
        const QString label = pointLabel(entry);
        // The two values of a month go in as a pair under the same label, one into each group,
        // which keeps the groups in step.
        SeriesGroups::add(chart, true, valueOf(ReforConsert::Table::Retreads), label, ChartColours::kGoal);
        SeriesGroups::add(chart, false, valueOf(ReforConsert::Table::Repairs), label, ChartColours::kGood);
    }
    // The legend tells the two groups apart; ClearChart() hides it again when there is nothing to
    // explain.
    chart.setLegendVisible(true);
    tipo1Click();
}

void TPen_g_ReforConsert::tipo1Click() {
    // The base call comes first, because the second group is then matched to the state the first
    // group has been given.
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
    const QString label = chartView()->chart().series(seriesIndex).XLabel(valueIndex);
    // The label "02/2024" gives 01/02/2024 as the first day and 29/02/2024 as the last. A label
    // that is no month gives an invalid date, and the click then does nothing.
    const QDate first = PeriodList::entryDate(QStringLiteral("01/") + label);
    const QDate last = Generic::LastDayOfMonth(label);
    if (!first.isValid() || !last.isValid())
        return;
    // the first group of series draws the retreads, the second the repairs
    const ReforConsert::Table table =
        SeriesGroups::inFirstGroup(seriesIndex) ? ReforConsert::Table::Retreads : ReforConsert::Table::Repairs;
    auto* detail = new TPen_c_ReforConsert(this, table);
    detail->setStatement(ReforConsert::detailStatement(Generic::companyCode, first, last, table));
    detail->setCaption(ReforConsert::detailCaption(table));
    openModal(detail);
}
