/*
 * Draws the extra services per month as one group of series for each kind. The constructor creates
 * the choices and the groups; a build takes the choices once, runs one query per month and adds a
 * point to the group of each checked kind. It then calls tipo1Click() to settle which series show.
 * The kind's index links check box, group, colour and D_SER, so these orders must stay equal.
 */
#include "u_Flp_g_Dobras.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/radio_choices.h"
#include "framework/series_groups.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace gi;

namespace {
// Per kind of service (D_SER 0, 1, 2): its check box, caption, and its series group's colour.
struct Kind {
    // Both texts are Latin-1 literals, converted with fromLatin1() when the controls and groups
    // are made.
    const char* name;
    const char* caption;
    WinColor colour;
};
const Kind kKinds[Dobras::kKinds] = {{"dobras", "Dobras", ChartColours::kGoal},
                                     {"folgas", "Folgas", ChartColours::kBad},
                                     {"outros", "Outros", ChartColours::kGood}};
// The last series of each group of five: 0*5+4=4, 1*5+4=9 and 2*5+4=14. They change if the groups
// are reordered or resized.
constexpr int kPies[3] = {4, 9, 14};
} // namespace

TFlp_g_Dobras::TFlp_g_Dobras(QWidget* owner) : TMonthlyChartWindow(owner, {.emptiesEndMonthWhenReversed = true}) {
    setObjectName(QStringLiteral("Flp_g_Dobras"));
    setWindowTitle(QStringLiteral("Gráfico das Dobras, Folgas e Outros"));
    metasButton()->setEnabled(false); // no goals

    // Only the first button is kept: when Quantidade is not checked, filter() takes the choice to
    // be Valor.
    m_quantidade = addRadioChoices(this,
                                   {{QStringLiteral("Quantidade"), QStringLiteral("Quantidade")},
                                    {QStringLiteral("Valor"), QStringLiteral("Valor")}},
                                   1, 2)
                       .at(0);
    for (int kind = 0; kind < Dobras::kKinds; ++kind) {
        m_kinds[kind] =
            addCheckBox(QString::fromLatin1(kKinds[kind].name), QString::fromLatin1(kKinds[kind].caption), 2, kind);
        m_kinds[kind]->setChecked(true);
    }

    Chart& chart = chartView()->chart();
    // The chart's own first group serves kind 0, so only kinds 1 and 2 are added.
    SeriesGroups::nameFirstGroup(chart, QString::fromLatin1(kKinds[0].caption), kKinds[0].colour);
    for (int kind = 1; kind < Dobras::kKinds; ++kind)
        SeriesGroups::addGroup(chart, QString::fromLatin1(kKinds[kind].caption), kKinds[kind].colour);
    // Runs after the groups are added, so that seriesCount() includes their series too.
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.00"));
    setAxisFormat(QStringLiteral("#,#0.#"));
}

Dobras::Filter TFlp_g_Dobras::filter() const {
    Dobras::Filter chosen{m_quantidade->isChecked(), {}};
    for (int kind = 0; kind < Dobras::kKinds; ++kind)
        chosen.kinds[static_cast<std::size_t>(kind)] = m_kinds[kind]->isChecked();
    return chosen;
}

QStringList TFlp_g_Dobras::titleLines() const {
    return Dobras::titleLines(d1()->Text(), d2()->Text(), filter());
}

void TFlp_g_Dobras::montarClick() {
    // only from months the month check accepted
    if (!m_montar->isEnabled())
        return;
    const QStringList entries = startBuild();
    Chart& chart = chartView()->chart();

    // Read once before the loop, so that each month of the build uses the same choices.
    const Dobras::Filter chosen = filter();
    for (const QString& entry : entries) {
        const auto values = Dobras::values(m_query1, Generic::companyCode, firstDay(entry), lastDay(entry), chosen);
        // a checked kind without services in the month gets a 0, so that the three groups stay aligned by month
        const QString label = pointLabel(entry);
        // With all kinds checked, a month with values 4, none and 2 adds 4, 0 and 2. An unchecked
        // kind gets no point at all, not a zero.
        for (int kind = 0; kind < Dobras::kKinds; ++kind) {
            const auto k = static_cast<std::size_t>(kind);
            if (chosen.kinds[k])
                SeriesGroups::addToLines(chart, kind, values[k].value_or(0), label, kKinds[kind].colour);
        }
    }
    chart.setLegendVisible(true);
    // Applied again after the points are in, so that the pies are switched off for this build as
    // well.
    tipo1Click();
}

void TFlp_g_Dobras::tipo1Click() {
    // The order matters: the base class acts first, the other groups are then brought into line
    // with the first, and the pies go off last so that neither step can leave one active.
    TMonthlyChartWindow::tipo1Click();
    Chart& chart = chartView()->chart();
    SeriesGroups::followFirstGroup(chart);
    // there is no pie: with the pie button down no series shows
    for (const int pie : kPies)
        chart.series(pie).setActive(false);
}

void TFlp_g_Dobras::ClearChart() {
    TMonthlyChartWindow::ClearChart();
    chartView()->chart().setLegendVisible(false);
}
