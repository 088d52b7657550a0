/*
 * Values a month or a day as kilometres per breakdown and composes the day's list of breakdowns.
 * monthValue() and dayValue() first build a pair of statements, and kmPerOccurrence() then runs
 * both on the same query and divides. The unused filter parameters keep the signatures the window
 * declarations expect, although there is no range to apply.
 */
#include "med_km_sem_falha.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "core/fixed_point.h"
#include "indicators/fleet/fleet_statements.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace MedKmSemFalha {

namespace {
// The one field "Quantidade" of a statement, in units of 1/10000 (an empty sum reads 0).
std::int64_t quantity(Query& query, const QStringList& statement) {
    // The alias "Quantidade" ties this reader to the statements below: a column under another name
    // would not be found.
    query.Open(statement);
    const std::int64_t units = FixedPoint::fromDouble(query.FieldByName(QStringLiteral("Quantidade")).AsFloat());
    query.Close();
    return units;
}
} // namespace

Statements monthStatements(const QString& company, const QDate& first, const QDate& last) {
    // The braces fill Statements in member order, kilometres and then occurrences; swapping them
    // would invert the ratio.
    return {{QStringLiteral("Select Sum(A_HKM) AS Quantidade FROM MANABAST NOHOLDLOCK WHERE A_EMP=") + quoted(company) +
             QStringLiteral(" AND A_DAT>=") + sqlDate(first) + QStringLiteral(" AND A_DAT<=") + sqlDate(last)},
            {QStringLiteral("Select Count(*) AS Quantidade FROM MANOCORR NOHOLDLOCK WHERE B_EMP=") + quoted(company) +
             QStringLiteral(" AND B_DAT>=") + sqlDate(first) + QStringLiteral(" AND B_DAT<=") + sqlDate(last)}};
}

Statements dayStatements(const QString& company, const QDate& day) {
    return {{QStringLiteral("Select Sum(A_HKM) AS Quantidade FROM MANABAST NOHOLDLOCK WHERE A_EMP= ") +
             quoted(company) + QStringLiteral(" AND A_DAT = ") + sqlDate(day)},
            {QStringLiteral("Select Count(*) AS Quantidade FROM MANOCORR NOHOLDLOCK WHERE B_EMP= ") + quoted(company) +
             QStringLiteral(" AND B_DAT = ") + sqlDate(day)}};
}

double kmPerOccurrence(Query& query, const Statements& statements) {
    const std::int64_t km = quantity(query, statements.km);
    const std::int64_t occurrences = quantity(query, statements.occurrences);
    // without a failure the whole distance was run without one: the best case, not the worst
    if (occurrences <= 0)
        return km > 0 ? FixedPoint::toDouble(km) : 0;
    return FixedPoint::toDouble(FixedPoint::ratio(km, occurrences));
}

QStringList detailStatement(const QString& company, const QDate& day) {
    // The text ends after the date condition, so an order line can be added behind it.
    return {QStringLiteral("Select * from MANOCORR NOHOLDLOCK WHERE B_EMP=") + quoted(company) +
            QStringLiteral(" AND B_DAT=") + sqlDate(day)};
}

QStringList titleLines(const PeriodShown& period, const NoFields::Filter& /*filter*/) {
    return periodTitles(QStringLiteral("MÉDIAS DE KM SEM FALHA"), period);
}

double monthValue(Query& query, const QString& company, const QDate& first, const QDate& last,
                  const NoFields::Filter& /*filter*/) {
    return kmPerOccurrence(query, monthStatements(company, first, last));
}

double dayValue(Query& query, const QString& company, const QDate& first, const QDate& /*last*/,
                const NoFields::Filter& /*filter*/) {
    // For a day entry both dates are equal, so `first` alone selects it.
    return kmPerOccurrence(query, dayStatements(company, first));
}

} // namespace MedKmSemFalha
