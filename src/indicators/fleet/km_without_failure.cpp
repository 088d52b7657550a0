/*
 * Values a month or a day as kilometres per breakdown. Each function runs two statements in turn
 * on the caller's query, a sum of kilometres and a count of occurrences, and divides the first by
 * the second. The query is left closed, with its previous text replaced.
 */
#include "km_without_failure.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "core/fixed_point.h"

using Generic::quoted;
using Generic::sqlDate;

namespace {

// The one field "Quantidade" of a statement, in units of 1/10000 (an empty sum reads 0).
std::int64_t quantity(Query& query, const QString& statement) {
    query.Close();
    // Clearing is needed because the same query runs both statements; otherwise the count would be
    // appended to the sum.
    query.SQL().Clear();
    query.SQL().Add(statement);
    query.Open();
    // The field is read by name, so both statements must call their single column "Quantidade".
    const std::int64_t units = FixedPoint::fromDouble(query.FieldByName(QStringLiteral("Quantidade")).AsFloat());
    query.Close();
    return units;
}

} // namespace

namespace KmWithoutFailure {

std::int64_t ofMonth(Query& query, const QDate& first, const QDate& last) {
    const QString company = quoted(Generic::companyCode);
    const std::int64_t km = quantity(
        query, QStringLiteral("Select Sum(A_HKM) AS Quantidade FROM MANABAST NOHOLDLOCK WHERE A_EMP=") + company +
                   QStringLiteral(" AND A_DAT>=") + sqlDate(first) + QStringLiteral(" AND A_DAT<=") + sqlDate(last));
    const std::int64_t occurrences = quantity(
        query, QStringLiteral("Select Count(*) AS Quantidade FROM MANOCORR NOHOLDLOCK WHERE B_EMP=") + company +
                   QStringLiteral(" AND B_DAT>=") + sqlDate(first) + QStringLiteral(" AND B_DAT<=") + sqlDate(last));
    // Both operands are scaled by 10000, so the scale cancels in the division: 1200 km and 4
    // occurrences are 12000000 and 40000, and the result is 3000000, that is 300 km.
    return FixedPoint::ratio(km, occurrences);
}

std::int64_t ofDay(Query& query, const QDate& day) {
    const QString company = quoted(Generic::companyCode);
    const std::int64_t km =
        quantity(query, QStringLiteral("Select Sum(A_HKM) AS Quantidade FROM MANABAST NOHOLDLOCK WHERE A_EMP= ") +
                            company + QStringLiteral(" AND A_DAT = ") + sqlDate(day));
    const std::int64_t occurrences =
        quantity(query, QStringLiteral("Select Count(*) AS Quantidade FROM MANOCORR NOHOLDLOCK WHERE B_EMP= ") +
                            company + QStringLiteral(" AND B_DAT = ") + sqlDate(day));
    return FixedPoint::ratio(km, occurrences);
}

} // namespace KmWithoutFailure
