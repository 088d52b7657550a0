#pragma once

#include "framework/indicator_window.h"
#include "indicators/operational/trip_sheets.h"

#include <QDate>
#include <QStringList>

namespace gi {
class Query;
} // namespace gi
class TChartWindow;

// Trips realized: the trips of the trip sheets, within a line range.
namespace ViagRealiz {

struct Filter {
    QString line1, line2;
};

// The trips of a month (its first and last day) or of a day.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter);

// The trip sheets of the clicked day within the line range.
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter);

// "Da linha …" when a line range is given.
QStringList rangeTitles(const Filter& filter);

// The line range of both chart windows; it carries over to the daily window of a month.
class FilterFields {
public:
    // `key1` and `key2`: request keys of the line lookups beside `L1` and `L2`.
    FilterFields(TChartWindow* window, const QString& key1, const QString& key2);

    Filter value() const;

private:
    TripSheets::LineRange m_lines;
};

// The trips of a month, as a number with fractions.
QStringList monthTitles(const PeriodShown& period, const Filter& filter);
double monthValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last,
                  const Filter& filter);

// The trips of a day (`first`) from the same inputs as a month's; the title names the weekday chosen.
QStringList dayTitles(const PeriodShown& period, const Filter& filter);
double dayValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter);

// The declarations of the monthly and daily windows.
using Month = IndicatorDeclaration<FilterFields, monthTitles, monthValue>;
using Day = IndicatorDeclaration<FilterFields, dayTitles, dayValue>;

} // namespace ViagRealiz
