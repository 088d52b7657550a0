/*
 * Gives the monthly and daily charts their material and warehouse inputs, the sums of purchases
 * and consumption, and the listing behind a point. value() assembles and runs the sum for a group
 * and period, and addPoint puts the result into that group's series. After a click, groupOf turns
 * the series back into a group for dayListing and dayCaption. Company and warehouse come from the
 * shared codes in Generic at the moment of each call, so restoreWarehouseCode has to run first if
 * another window may have changed the warehouse.
 */
#include "purchases_consumption.h"

#include "framework/entry_field.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_view.h"
#include "framework/chart_window.h"
#include "framework/con_material.h"
#include "framework/series_groups.h"

#include <QLineEdit>
#include <QPushButton>

using Generic::quoted;
using Generic::sqlDate;

namespace {
const QString kNoItem = QStringLiteral("-  -");
} // namespace

PurchasesConsumption::PurchasesConsumption(TChartWindow* window, QWidget* firstPeriodField, const Keys& keys) {
    // The window must already own a button of this name, since the result of findChild is used
    // directly.
    window->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);
    m_L1 = window->addField<QLineEdit>(QStringLiteral("L1"), QStringLiteral("Item Inicial:"), 2, 0, 90);
    m_L2 = window->addField<QLineEdit>(QStringLiteral("L2"), QStringLiteral("Item Final:"), 2, 1, 90);
    for (QLineEdit* field : {m_L1, m_L2}) {
        field->setInputMask(qtInputMask(QStringLiteral("99-99-9999;1; ")));
        field->clear();
    }
    const QString hint = QStringLiteral("Consulta Itens de Estoque");
    window->addLookupButton<TT_con_material>(m_L1, QStringLiteral("BitBtn2"), hint, keys.item1);
    window->addLookupButton<TT_con_material>(m_L2, QStringLiteral("SpeedButton1"), hint, keys.item2);
    // The callback holds raw pointers to the window and the period field, so both must outlive the
    // warehouse list.
    m_warehouses = std::make_unique<WarehouseList>(window, 3, 0, [window, firstPeriodField] {
        window->ClearChart();
        firstPeriodField->setFocus();
    });

    Chart& chart = window->chartView()->chart();
    SeriesGroups::addSecondGroup(chart, QStringLiteral("Compras"), ChartColours::kGoal, QStringLiteral("Consumo"),
                                 ChartColours::kBad);
    // Has to follow addSecondGroup, or the added series would miss the format.
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.00"));
    chart.setAxisValueFormat(QStringLiteral("#,#0.#"));
}

PurchasesConsumption::~PurchasesConsumption() = default;

// The two groups share no type, so a movement counts in at most one of them, and one of type "2"
// in neither. The parentheses matter: AND binds tighter than OR, so without them the later types
// would match movements of any company, warehouse or date.
QString PurchasesConsumption::typeCondition(Group group) {
    if (group == Purchases)
        return QStringLiteral(" AND (M_TIP = ") + quoted(QStringLiteral("0")) + QStringLiteral(" OR M_TIP=") +
               quoted(QStringLiteral("1")) + QStringLiteral(" OR M_TIP=") + quoted(QStringLiteral("3")) +
               QStringLiteral(")");
    return QStringLiteral(" AND (M_TIP = ") + quoted(QStringLiteral("6")) + QStringLiteral(" OR M_TIP=") +
           quoted(QStringLiteral("8")) + QStringLiteral(" OR M_TIP=") + quoted(QStringLiteral("7")) +
           QStringLiteral(")");
}

// displayText keeps the mask's blanks, which the comparison with kNoItem depends on; text() would
// drop them and return "--" for an empty field.
QString PurchasesConsumption::item(const QLineEdit* field) const {
    return field->displayText();
}

bool PurchasesConsumption::materialRange() const {
    return item(m_L1).trimmed() != kNoItem && item(m_L2).trimmed() != kNoItem;
}

QStringList PurchasesConsumption::itemTitle() const {
    if (item(m_L1).trimmed() == kNoItem)
        return {};
    return {QStringLiteral("Do Item ") + item(m_L1) + QStringLiteral(" ao ") + item(m_L2)};
}

// Doesn't test the fields itself; callers ask materialRange() first, as empty ends would otherwise
// be compared as codes.
QString PurchasesConsumption::rangeCondition() const {
    return QStringLiteral(" AND M_MAT >= ") + quoted(item(m_L1)) + QStringLiteral(" AND M_MAT <= ") +
           quoted(item(m_L2));
}

// With `daily` only `first` is used and `last` is ignored; otherwise both days are included.
double PurchasesConsumption::value(Query& query, Group group, const QDate& first, const QDate& last, bool daily) const {
    // The query is reused from call to call, so the former statement is closed and its text
    // cleared before new lines are added.
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(
        QStringLiteral("Select Sum(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP= ") +
        quoted(Generic::companyCode) + QStringLiteral(" AND M_ALM=") + quoted(Generic::warehouseCode) +
        (daily ? QStringLiteral(" AND M_DAT=") + sqlDate(first)
               : QStringLiteral(" AND M_DAT>=") + sqlDate(first) + QStringLiteral(" AND M_DAT<=") + sqlDate(last)));
    if (materialRange())
        query.SQL().Add(rangeCondition());
    query.SQL().Add(typeCondition(group));
    query.Open();
    // A sum without GROUP BY returns exactly one row, even when no movement matches, so no Eof
    // test is needed.
    const double sum = query.Fields(0).AsFloat();
    query.Close();
    return sum;
}

void PurchasesConsumption::addPoint(Chart& chart, Group group, double value, const QString& label) const {
    SeriesGroups::add(chart, group == Purchases, value, label,
                      group == Purchases ? ChartColours::kGoal : ChartColours::kBad);
}

// Matches the title set in the constructor; renaming the series there alone would make every click
// count as consumption.
PurchasesConsumption::Group PurchasesConsumption::groupOf(const Chart& chart, int seriesIndex) {
    return chart.series(seriesIndex).title() == u"Compras" ? Purchases : Consumption;
}

// Repeats the company, warehouse, day, range and type conditions of value() with `daily`, so the
// list corresponds to the clicked point. A condition changed in one has to be changed in the
// other.
QStringList PurchasesConsumption::dayListing(const QDate& day, Group group) const {
    QStringList lines{QStringLiteral("Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP=") +
                      quoted(Generic::companyCode) + QStringLiteral(" AND M_ALM=") + quoted(Generic::warehouseCode) +
                      QStringLiteral(" AND M_DAT=") + sqlDate(day)};
    if (materialRange())
        lines << rangeCondition();
    lines << typeCondition(group) << QStringLiteral(" AND M_MAT=M_CO")
          << QStringLiteral(" ORDER BY M_EMP,M_ALM,M_DAT,M_MAT,M_DOC,M_TIP");
    return lines;
}

QString PurchasesConsumption::dayCaption(const QString& day, Group group) {
    return (group == Purchases ? QStringLiteral("Consulta das Entradas Efetuadas no dia ")
                               : QStringLiteral("Consulta das Saídas de Peças no dia ")) +
           day;
}
