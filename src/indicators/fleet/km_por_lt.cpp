/*
 * Composes the km-per-litre statements for a month, a day and a day's detail, and computes the
 * ratio from the sums. The company, dates and vehicle range come in as arguments, so composing a
 * statement touches neither a window nor the database. Only kmPerLitre() runs a query, and it
 * relies on the column order of the month and day statements.
 */
#include "km_por_lt.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "core/fixed_point.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace KmPorLt {

namespace {
// Kilometres first, litres second: kmPerLitre() reads the two sums by position.
const QString kSums = QStringLiteral("Select SUM(A_HKM), SUM(A_ODI) FROM MANABAST NOHOLDLOCK WHERE A_EMP= ");

// The day's range, each end on its own, as the daily chart and the detail take it.
QStringList dayRangeLines(const Filter& filter) {
    return filter.boundLines(QStringLiteral(" AND A_CAR>="), QStringLiteral(" AND A_CAR<="));
}
} // namespace

QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    QStringList lines{kSums + quoted(company) + QStringLiteral(" AND A_DAT>=") + sqlDate(first) +
                      QStringLiteral(" AND A_DAT<=") + sqlDate(last)};
    if (filter.hasBothEnds())
        lines << QStringLiteral(" AND A_CAR >= ") + quoted(filter.first) + QStringLiteral(" AND A_CAR <= ") +
                     quoted(filter.last);
    return lines;
}

QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter) {
    return QStringList{kSums + quoted(company) + QStringLiteral(" AND A_DAT=") + sqlDate(day)} + dayRangeLines(filter);
}

double kmPerLitre(Query& query, const QStringList& statement) {
    query.Open(statement);
    // Both sums are read while the result is still open.
    const qint64 km = query.Fields(0).AsInteger(), litres = query.Fields(1).AsInteger();
    query.Close();
    // The ratio is held in units of 1/10000: 1000 km on 400 litres gives 25000, which becomes 2.5.
    return FixedPoint::toDouble(FixedPoint::ratio(km, litres));
}

QStringList titleLines(const PeriodShown& period, const Filter& filter) {
    return periodTitles(QStringLiteral("KM POR LITRO"), period) +
           filter.titleLine(QStringLiteral("Do carro "), QStringLiteral(" a "));
}

QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter) {
    // The range lines continue the WHERE clause, so they must stand before GROUP BY, which names
    // each selected column that is not summed.
    return QStringList{
               QStringLiteral("Select A_EMP,A_DAT,A_CAR,Sum(A_HKM) as KM,Sum(A_ODI) as ODI from MANABAST NOHOLDLOCK"),
               QStringLiteral(" WHERE A_EMP=") + quoted(company) + QStringLiteral(" AND A_DAT =") + sqlDate(day)} +
           dayRangeLines(filter) + QStringList{QStringLiteral(" GROUP BY A_EMP,A_DAT,A_CAR")};
}

} // namespace KmPorLt
