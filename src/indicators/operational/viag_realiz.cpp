/*
 * Builds the SQL and the titles for the trips realized and reads the sums from the database. The
 * month and day statements share one builder and differ only in their date condition. The public
 * functions are then bundled into the Month and Day declarations, which supply the chart windows
 * with their inputs, titles and values.
 */
#include "viag_realiz.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_window.h"
#include "framework/entry_field.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace ViagRealiz {

namespace {

QStringList statement(const QString& company, const QString& dateCondition, const Filter& filter) {
    // The date condition is joined straight onto the company test, so it must begin with a blank
    // and AND. When no row matches, SUM yields a single NULL and not an empty result.
    QStringList sql{QStringLiteral("Select SUM(T_VIA) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= ") + quoted(company) +
                    dateCondition};
    // Each bound applies by itself: a first line without a last one selects everything from that
    // line upwards.
    if (!filter.line1.isEmpty())
        sql << QStringLiteral(" AND T_LIN >= ") + quoted(filter.line1);
    if (!filter.line2.isEmpty())
        sql << QStringLiteral(" AND T_LIN <= ") + quoted(filter.line2);
    return sql;
}

QString periodTitle(const PeriodShown& period) {
    return QStringLiteral("VIAGENS REALIZADAS NO PERÍODO DE ") + period.from + QStringLiteral(" a ") + period.to;
}

} // namespace

// Both days are included in the sum.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return statement(company,
                     QStringLiteral(" AND T_DAT>=") + sqlDate(first) + QStringLiteral(" AND T_DAT<=") + sqlDate(last),
                     filter);
}

QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter) {
    return statement(company, QStringLiteral(" AND T_DAT = ") + sqlDate(day), filter);
}

QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter) {
    return TripSheets::ofDay(company, day, filter.line1, filter.line2);
}

// The first line alone decides: with only a last line given, the statement is limited but no title
// says so.
QStringList rangeTitles(const Filter& filter) {
    if (filter.line1.isEmpty())
        return {};
    return {QStringLiteral("Da linha ") + filter.line1 + QStringLiteral(" a ") + filter.line2};
}

FilterFields::FilterFields(TChartWindow* window, const QString& key1, const QString& key2)
    : m_lines(TripSheets::addLineRange(window, QStringLiteral("L1"), QStringLiteral("L2"), 2, 0, key1, key2)) {
    // Hands both ends to the window so that the range can carry over to the daily chart.
    window->carriesRanges(m_lines.first, m_lines.last);
}

// Read from the fields at each call, so a change is picked up by the next statement.
Filter FilterFields::value() const {
    return Filter{m_lines.first->text(), m_lines.last->text()};
}

QStringList monthTitles(const PeriodShown& period, const Filter& filter) {
    return QStringList{periodTitle(period)} + rangeTitles(filter);
}

double monthValue(Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return query.FirstField(monthStatement(company, first, last, filter)).AsFloat();
}

// Adds the weekday between the period and the line range.
QStringList dayTitles(const PeriodShown& period, const Filter& filter) {
    return QStringList{periodTitle(period),
                       QStringLiteral("Dia da Semana ( ") + period.weekday + QStringLiteral(" )")} +
           rangeTitles(filter);
}

// The last day is accepted only to match the signature of monthValue, which the declarations
// share; the sum covers `first` alone.
double dayValue(Query& query, const QString& company, const QDate& first, const QDate& /*last*/, const Filter& filter) {
    return query.FirstField(dayStatement(company, first, filter)).AsFloat();
}

} // namespace ViagRealiz
