/*
 * Builds the SQL for net revenue and turns its results into chart values, titles and the revenue
 * of a single trip sheet. `monthValue` and `dayValue` differ in the `Days` they hand to `value`,
 * which runs the revenue and deduction sums one after the other on the caller's query and then
 * takes off the control amounts. The detail list takes another path: `detailStatement` finds the
 * sheets of a day, and `sheetRevenue` adds up one sheet entry by entry. Amounts stay integers in
 * units of 1/10000 until the chart functions convert them to double.
 */
#include "faturamento.h"

#include "core/Generic.h"
#include "core/chart/chart.h"
#include "core/db/query.h"
#include "core/fixed_point.h"

using namespace gi;

using Generic::quoted;

namespace Faturamento {

using namespace RevenueEntries;

namespace {
QString periodTitle(const PeriodShown& period) {
    return QStringLiteral("FATURAMENTO NO PERÍODO DE ") + period.from + QStringLiteral(" a ") + period.to;
}
} // namespace

// Each part starts with " AND", which works because `sumLine` has already opened the WHERE clause.
// Trimming serves the test alone: a bound that passes is quoted as typed, blanks included.
QStringList revenueStatement(const QString& company, const Days& days, const Filter& filter) {
    QStringList statement{sumLine(company, days)};
    if (!filter.first.trimmed().isEmpty())
        statement << QStringLiteral(" AND R_LIN>=") + quoted(filter.first);
    if (!filter.last.trimmed().isEmpty())
        statement << QStringLiteral(" AND R_LIN<=") + quoted(filter.last);
    return statement << sectionCondition(Section::Revenue);
}

QStringList deductionStatement(const QString& company, const Days& days, const Filter& filter) {
    QStringList statement{sumLine(company, days, true)};
    if (!filter.first.isEmpty())
        statement << QStringLiteral(" AND R_LIN >= ") + quoted(filter.first);
    if (!filter.last.isEmpty())
        statement << QStringLiteral(" AND R_LIN <= ") + quoted(filter.last);
    // Same condition as `sectionCondition(Section::Deduction)`, written out here to keep this
    // statement's spacing.
    return statement << QStringLiteral(" AND R_SEC = S_COD AND S_TIP = 1");
}

// With revenue of 1,000.00, deductions of 150.00 and control amounts of 50.00 for company "001",
// this gives 10000000 - 1500000 - 500000 = 8000000, that is 800.00. Each sum is read out before
// the next statement reuses `query`.
std::int64_t value(Query& query, const QString& company, const Days& days, const Filter& filter) {
    std::int64_t billing = sumOf(query, revenueStatement(company, days, filter));
    billing -= sumOf(query, deductionStatement(company, days, filter));
    return billing - controlDeduction(query, company, days, filter);
}

QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter) {
    QStringList statement{QStringLiteral("Select * FROM RECTROCA NOHOLDLOCK WHERE T_EMP= ") + quoted(company) +
                          QStringLiteral(" AND T_DAF=") + Generic::sqlDate(day)};
    if (!filter.first.trimmed().isEmpty())
        statement << QStringLiteral(" AND T_LIN>=") + quoted(filter.first);
    if (!filter.last.trimmed().isEmpty())
        statement << QStringLiteral(" AND T_LIN<=") + quoted(filter.last);
    return statement;
}

// Sets no condition on `S_TIP`, so one pass brings the entries of every section type and
// `sheetRevenue` sorts them out.
QString sheetStatement(const QString& company, const QDate& sheetDay, qint64 sheet) {
    return QStringLiteral("Select * from RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=") + quoted(company) +
           QStringLiteral(" AND R_DAA=") + Generic::sqlDate(sheetDay) + QStringLiteral(" AND R_NUM=") +
           QString::number(sheet) + QStringLiteral(" AND R_SEC=S_COD");
}

std::int64_t sheetRevenue(Query& query, const QString& company, const QDate& sheetDay, qint64 sheet) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(sheetStatement(company, sheetDay, sheet));
    query.Open();
    std::int64_t revenue = 0;
    for (; !query.Eof(); query.Next()) {
        const qint64 type = query.FieldByName(QStringLiteral("S_TIP")).AsInteger();
        // Converted before adding, so the total is an exact integer sum with no floating point
        // drift.
        const std::int64_t amount = FixedPoint::fromDouble(query.FieldByName(QStringLiteral("R_VLR")).AsFloat());
        // Voucher entries (type 2) match neither branch and leave the total alone: 100.00 of type
        // 0, 15.00 of type 1 and 30.00 of type 2 give 850000. A sheet without entries gives 0.
        if (type == static_cast<int>(Section::Revenue))
            revenue += amount;
        else if (type == static_cast<int>(Section::Deduction))
            revenue -= amount;
    }
    query.Close();
    return revenue;
}

void setMoneyFormats(Chart& chart) {
    // Reaches the series 0 to 4; a further series would need the bound raised.
    for (int i = 0; i < 5; ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.00"));
    chart.setAxisValueFormat(QStringLiteral("#,#0.00"));
}

QStringList monthTitles(const PeriodShown& period, const Filter& filter) {
    return QStringList{periodTitle(period)} + lineTitles(filter);
}

double monthValue(Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return FixedPoint::toDouble(Faturamento::value(query, company, Days::month(first, last), filter));
}

QStringList dayTitles(const PeriodShown& period, const Filter& filter) {
    return QStringList{periodTitle(period),
                       QStringLiteral("Dia da Semana ( ") + period.weekday + QStringLiteral(" )")} +
           lineTitles(filter);
}

// Takes `last` only to share the signature of `monthValue`, as `IndicatorDeclaration` is given
// either one.
double dayValue(Query& query, const QString& company, const QDate& first, const QDate& /*last*/, const Filter& filter) {
    return FixedPoint::toDouble(Faturamento::value(query, company, Days::day(first), filter));
}

} // namespace Faturamento
