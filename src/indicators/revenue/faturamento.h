#pragma once

#include "framework/indicator_window.h"
#include "indicators/revenue/revenue_entries.h"

namespace gi {
class Chart;
class Query;
} // namespace gi

// Billing: the net revenue of the revenue entries per month, per day, and per trip sheet of a day.
namespace Faturamento {

using RevenueEntries::Days;
// The lines the entries are filtered by.
using Filter = LineRange;

// The revenue sections; a line bound of blanks filters nothing.
QStringList revenueStatement(const QString& company, const Days& days, const Filter& filter);
// The deduction sections, written with blanks around the operators; a line bound of blanks still filters.
QStringList deductionStatement(const QString& company, const Days& days, const Filter& filter);
// Net revenue of the days in units of 1/10000: the revenue sections, less the deduction sections, less the control
// amounts of company "001".
std::int64_t value(gi::Query& query, const QString& company, const Days& days, const Filter& filter);

// The trip sheets billed on a day, before their order clause.
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter);
// The entries of one trip sheet with their sections, by the sheet's own day.
QString sheetStatement(const QString& company, const QDate& sheetDay, qint64 sheet);
// The revenue of one trip sheet in units of 1/10000: revenue sections added, deduction sections taken off, without
// line filter or control amounts.
std::int64_t sheetRevenue(gi::Query& query, const QString& company, const QDate& sheetDay, qint64 sheet);

// Money on every series and on the axis.
void setMoneyFormats(gi::Chart& chart);

// The net revenue of a month.
QStringList monthTitles(const PeriodShown& period, const Filter& filter);
double monthValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last,
                  const Filter& filter);

// The net revenue of a day (`first`) from the same inputs as a month's; the title names the weekday chosen.
QStringList dayTitles(const PeriodShown& period, const Filter& filter);
double dayValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter);

// The declarations of the monthly and daily windows.
using Month = IndicatorDeclaration<LineRangeFields, monthTitles, monthValue>;
using Day = IndicatorDeclaration<LineRangeFields, dayTitles, dayValue>;

} // namespace Faturamento
