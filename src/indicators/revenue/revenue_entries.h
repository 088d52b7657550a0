#pragma once

#include "indicators/revenue/line_range.h"

#include <QDate>
#include <QStringList>

#include <cstdint>

namespace gi {
class Query;
} // namespace gi

// What the revenue indicators read alike: the revenue entries of a company by the day they are billed to, joined
// with their sections, and the control amounts that company "001" deducts from them.
namespace RevenueEntries {

// The days one value covers: a month from its first to its last day, or a single day of a daily chart, whose
// statements compare the day with "=".
struct Days {
    QDate first, last;
    bool single = false;

    static Days month(const QDate& first, const QDate& last) { return {first, last, false}; }
    static Days day(const QDate& day) { return {day, day, true}; }
};

// Section types (`S_TIP` of RECSECAO).
enum class Section { Revenue = 0, Deduction = 1, Voucher = 2 };

// The first line of a sum of the entries over the days; `spaced` writes a single day with blanks around "=".
QString sumLine(const QString& company, const Days& days, bool spaced = false);
// The join of the entries with their sections of one type.
QString sectionCondition(Section section);
// The control amounts of the days and lines.
QStringList controlStatement(const QString& company, const Days& days, const LineRange& lines);

// Runs the statement and reads the sum in its first column, in units of 1/10000.
std::int64_t sumOf(gi::Query& query, const QStringList& statement);
// The control amounts in units of 1/10000, read for company "001" only: 0 for any other company, and when they
// cannot be read (the build says so when it ends).
std::int64_t controlDeduction(gi::Query& query, const QString& company, const Days& days, const LineRange& lines);

} // namespace RevenueEntries
