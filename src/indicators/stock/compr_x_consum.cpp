/*
 * Builds the SQL that sums or lists one warehouse's stock movements, and prepares the inputs and
 * the two series groups that the monthly and daily charts share. Each statement is a list of
 * fragments in a fixed order: company, warehouse and dates, then the optional material range, then
 * the condition on the movement types. A chart hands addPeriod a function returning the statement
 * of a group; it is run for purchases and then for consumption, and each sum becomes a point. A
 * click goes the other way, from series to group through groupOf.
 */
#include "compr_x_consum.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_window.h"

#include <QLineEdit>
#include <QPushButton>

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace ComprXConsum {

namespace {
// The material condition, when the range applies.
QStringList rangeLines(const Filter& filter) {
    // With one end empty no M_MAT condition is added at all, so "01-02-0003" to an empty field
    // selects every material.
    if (!materialRange(filter))
        return {};
    return {QStringLiteral(" AND M_MAT >= ") + quoted(filter.item1) + QStringLiteral(" AND M_MAT <= ") +
            quoted(filter.item2)};
}

// `dates` is a complete condition starting with " AND", because it is joined straight onto the
// quoted warehouse code in the first fragment.
QStringList valueStatement(const QString& company, const QString& warehouse, const QString& dates, const Filter& filter,
                           MovementGroup group) {
    return QStringList{QStringLiteral("Select Sum(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP= ") +
                       quoted(company) + QStringLiteral(" AND M_ALM=") + quoted(warehouse) + dates} +
           rangeLines(filter) + QStringList{movementTypeCondition(group)};
}
} // namespace

bool materialRange(const Filter& filter) {
    return givenItem(filter.item1) && givenItem(filter.item2);
}

QStringList itemTitle(const Filter& filter) {
    if (!givenItem(filter.item1))
        return {};
    return {QStringLiteral("Do Item ") + filter.item1 + QStringLiteral(" ao ") + filter.item2};
}

QStringList titleLines(const PeriodShown& period, const Filter& filter) {
    return QStringList{QStringLiteral("COMPRAS X CONSUMO DE PEÇAS"),
                       QStringLiteral("No período de ") + period.from + QStringLiteral(" a ") + period.to} +
           itemTitle(filter);
}

// Both bounds are included: for March, `last` has to be 31 March, not 1 April.
QStringList monthStatement(const QString& company, const QString& warehouse, const QDate& first, const QDate& last,
                           const Filter& filter, MovementGroup group) {
    return valueStatement(company, warehouse,
                          QStringLiteral(" AND M_DAT>=") + sqlDate(first) + QStringLiteral(" AND M_DAT<=") +
                              sqlDate(last),
                          filter, group);
}

QStringList dayStatement(const QString& company, const QString& warehouse, const QDate& day, const Filter& filter,
                         MovementGroup group) {
    return valueStatement(company, warehouse, QStringLiteral(" AND M_DAT=") + sqlDate(day), filter, group);
}

// The join on M_MAT=M_CO lists only movements whose material has a row in ESTMATER, whereas the
// sums read ESTMOVIM alone.
QStringList detailStatement(const QString& company, const QString& warehouse, const QDate& day, const Filter& filter,
                            MovementGroup group) {
    return QStringList{QStringLiteral("Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP=") + quoted(company) +
                       QStringLiteral(" AND M_ALM=") + quoted(warehouse) + QStringLiteral(" AND M_DAT=") +
                       sqlDate(day)} +
           rangeLines(filter) +
           QStringList{movementTypeCondition(group), QStringLiteral(" AND M_MAT=M_CO"),
                       QStringLiteral(" ORDER BY M_EMP,M_ALM,M_DAT,M_MAT,M_DOC,M_TIP")};
}

QString detailCaption(const QString& day, MovementGroup group) {
    return (group == MovementGroup::Purchases ? QStringLiteral("Consulta das Entradas Efetuadas no dia ")
                                              : QStringLiteral("Consulta das Saídas de Peças no dia ")) +
           day;
}

Inputs::Inputs(TChartWindow* window, QWidget* firstPeriodField, const Keys& keys) {
    window->metasButton()->setEnabled(false); // no goals
    m_items = MaterialRange::add(window, 2,
                                 {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("BitBtn2"),
                                  QStringLiteral("SpeedButton1"), keys.item1, keys.item2});
    window->carriesRanges(m_items.first, m_items.last);
    // The callback keeps both raw pointers, so the window and the period field must live as long
    // as the warehouse list. It clears the chart because the points drawn belong to the warehouse
    // chosen before.
    m_warehouses = std::make_unique<WarehouseList>(window, 3, 0, [window, firstPeriodField] {
        window->ClearChart();
        firstPeriodField->setFocus();
    });

    Chart& chart = window->chartView()->chart();
    SeriesGroups::addSecondGroup(chart, QStringLiteral("Compras"), ChartColours::kGoal, QStringLiteral("Consumo"),
                                 ChartColours::kBad);
    // Runs after addSecondGroup so that the series of both groups get the format.
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.00"));
    chart.setAxisValueFormat(QStringLiteral("#,#0.#"));
}

Filter Inputs::value() const {
    return {m_items.first->displayText(), m_items.last->displayText()};
}

// Both groups get a point under the same label in each call, even for a sum of 0. That keeps them
// equally long: the second period has index 1 in either group, and the window finds its entry by
// that index.
void Inputs::addPeriod(Chart& chart, Query& query, const QString& label,
                       const std::function<QStringList(MovementGroup)>& statement) {
    for (const auto group : {MovementGroup::Purchases, MovementGroup::Consumption}) {
        const bool purchases = group == MovementGroup::Purchases;
        SeriesGroups::add(chart, purchases, query.FirstField(statement(group)).AsFloat(), label,
                          purchases ? ChartColours::kGoal : ChartColours::kBad);
    }
}

MovementGroup Inputs::groupOf(const Chart& chart, int seriesIndex) {
    // Relies on the title given to addSecondGroup in the constructor; the two literals have to
    // change together.
    return chart.series(seriesIndex).title() == u"Compras" ? MovementGroup::Purchases : MovementGroup::Consumption;
}

} // namespace ComprXConsum
