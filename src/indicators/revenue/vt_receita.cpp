/*
 * Computes the transport vouchers as a percentage of net revenue, for a month, a day or a single
 * trip sheet. `value` runs one sum per section type over the same days and lines, takes off the
 * control amounts and passes the result to `shareOf`. `sheetValues` does the same for one sheet,
 * but without line bounds or control amounts. Sums and shares alike are integers in units of
 * 1/10000.
 */
#include "vt_receita.h"

#include "core/Generic.h"
#include "core/chart/chart.h"
#include "core/fixed_point.h"

using namespace gi;

using Generic::quoted;

namespace VtReceita {

using namespace RevenueEntries;

// The three section types get identical line bounds, so both sides of the share cover the same
// lines. A bound of blanks counts as given here.
QStringList sectionStatement(const QString& company, const Days& days, const Filter& filter, Section section) {
    QStringList statement{sumLine(company, days)};
    if (!filter.first.isEmpty())
        statement << QStringLiteral(" AND R_LIN>=") + quoted(filter.first);
    if (!filter.last.isEmpty())
        statement << QStringLiteral(" AND R_LIN<=") + quoted(filter.last);
    return statement << sectionCondition(section);
}

std::int64_t value(Query& query, const QString& company, const Days& days, const Filter& filter) {
    std::int64_t revenue = sumOf(query, sectionStatement(company, days, filter, Section::Revenue));
    revenue -= sumOf(query, sectionStatement(company, days, filter, Section::Deduction));
    revenue -= controlDeduction(query, company, days, filter);
    // Kept apart from `revenue`: the vouchers are measured against the net amount, neither added
    // to it nor taken from it.
    const std::int64_t vouchers = sumOf(query, sectionStatement(company, days, filter, Section::Voucher));
    return shareOf(vouchers, revenue);
}

QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter) {
    // An entry table can hold several rows for one sheet; DISTINCT folds those that agree in the
    // five columns into one row of the list.
    QStringList statement{
        QStringLiteral("Select DISTINCT R_EMP,R_DAF,R_NUM,R_MOT,R_COB from RECRECEI NOHOLDLOCK WHERE R_EMP=") +
        quoted(company) + QStringLiteral(" AND R_DAF=") + Generic::sqlDate(day)};
    if (!filter.first.isEmpty())
        statement << QStringLiteral(" AND R_LIN>=") + quoted(filter.first);
    if (!filter.last.isEmpty())
        statement << QStringLiteral(" AND R_LIN<=") + quoted(filter.last);
    return statement;
}

QString sheetStatement(const QString& company, const QDate& day, qint64 sheet, Section section) {
    return sumLine(company, Days::day(day)) + QStringLiteral(" AND R_NUM=") + QString::number(sheet) +
           sectionCondition(section);
}

// As control amounts are left out, the sheets of company "001" need not add up to the day's net
// revenue.
SheetValues sheetValues(Query& query, const QString& company, const QDate& day, qint64 sheet) {
    const auto sum = [&](Section section) { return sumOf(query, {sheetStatement(company, day, sheet, section)}); };
    SheetValues values;
    values.revenue = sum(Section::Revenue);
    values.revenue -= sum(Section::Deduction);
    values.vouchers = sum(Section::Voucher);
    values.share = shareOf(values.vouchers, values.revenue);
    return values;
}

// Divides as double, since integer division would drop the fraction: 250.00 of 1,000.00 is 2500000
// / 10000000 * 100 = 25.0, returned as 250000. The guard also rules out a division by zero. The
// result is not capped and exceeds 100 percent when `part` is larger than `whole`.
std::int64_t shareOf(std::int64_t part, std::int64_t whole) {
    if (part <= 0 || whole <= 0)
        return 0;
    return FixedPoint::fromDouble(static_cast<double>(part) / static_cast<double>(whole) * 100.0);
}

void setShareFormats(Chart& chart) {
    for (int i = 0; i < 5; ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.0"));
    // Has to follow the loop, which would otherwise overwrite the percent formats of the first two
    // series.
    chart.series(0).setValueFormat(QStringLiteral("##0.0 %"));
    chart.series(1).setValueFormat(QStringLiteral("##0.# %"));
    chart.setAxisValueFormat(QStringLiteral("#,#0.#"));
}

QStringList monthTitles(const PeriodShown& period, const Filter& filter) {
    return QStringList{QStringLiteral("PERCENTUAL DE VALE TRANSPORTE S/RECEITA"),
                       QStringLiteral("No período de ") + period.from + QStringLiteral(" a ") + period.to} +
           lineTitles(filter);
}

double monthValue(Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return FixedPoint::toDouble(VtReceita::value(query, company, Days::month(first, last), filter));
}

// `Days::day` makes the statements compare with "=", so `last` is not needed.
double dayValue(Query& query, const QString& company, const QDate& first, const QDate& /*last*/, const Filter& filter) {
    return FixedPoint::toDouble(VtReceita::value(query, company, Days::day(first), filter));
}

} // namespace VtReceita
