#pragma once

#include "framework/indicator_window.h"
#include "indicators/revenue/revenue_entries.h"

namespace gi {
class Chart;
class Query;
} // namespace gi

// Transport-voucher share: the voucher sections in percent of the net revenue, per month, per day and per trip
// sheet of a day.
namespace VtReceita {

using RevenueEntries::Days;
// The lines the entries are filtered by; a line bound of blanks still filters.
using Filter = LineRange;

// The entries of one type of section over the days.
QStringList sectionStatement(const QString& company, const Days& days, const Filter& filter,
                             RevenueEntries::Section section);
// The voucher share of the days in units of 1/10000: the voucher sections in percent of the revenue sections, less
// the deduction sections, less the control amounts of company "001".
std::int64_t value(gi::Query& query, const QString& company, const Days& days, const Filter& filter);

// The trip sheets billed on a day, before their order clause.
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter);
// The entries of one type of section of one trip sheet billed on the day.
QString sheetStatement(const QString& company, const QDate& day, qint64 sheet, RevenueEntries::Section section);

// The three values of one trip sheet, in units of 1/10000.
struct SheetValues {
    std::int64_t revenue = 0;
    std::int64_t vouchers = 0;
    std::int64_t share = 0;
};
SheetValues sheetValues(gi::Query& query, const QString& company, const QDate& day, qint64 sheet);

// `part` in percent of `whole` (both in units of 1/10000), in units of 1/10000; 0 unless both are above 0.
std::int64_t shareOf(std::int64_t part, std::int64_t whole);

// Percentages on the line and bar series, plain values on the others.
void setShareFormats(gi::Chart& chart);

// The voucher share of a month.
QStringList monthTitles(const PeriodShown& period, const Filter& filter);
double monthValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last,
                  const Filter& filter);

// The voucher share of a day (`first`), under the same title lines as a month's.
double dayValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter);

// The declarations of the monthly and daily windows.
using Month = IndicatorDeclaration<LineRangeFields, monthTitles, monthValue>;
using Day = IndicatorDeclaration<LineRangeFields, monthTitles, dayValue>;

} // namespace VtReceita
