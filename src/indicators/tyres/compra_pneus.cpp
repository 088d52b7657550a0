/*
 * Composes the statements that count and list the tyres bought in a range of dates. Both use the
 * same company and date condition, so the list shows the tyres that the count covers.
 */
#include "compra_pneus.h"

#include "core/Generic.h"
#include "core/db/query.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace CompraPneus {

namespace {
// Both ends are included, so equal dates select a single day; the leading AND requires a condition
// before it.
QString purchaseDates(const QDate& first, const QDate& last) {
    return QStringLiteral(" AND P_DA >=") + sqlDate(first) + QStringLiteral(" AND P_DA <=") + sqlDate(last);
}
} // namespace

QStringList titleLines(const QString& from, const QString& to) {
    return {QStringLiteral("COMPRA DE PNEUS"), QStringLiteral("No período de ") + from + QStringLiteral(" a ") + to};
}

QStringList monthStatement(const QString& company, const QDate& first, const QDate& last) {
    return {QStringLiteral("Select COUNT(*) FROM PNEPNEU NOHOLDLOCK WHERE P_EM = ") + quoted(company) +
            purchaseDates(first, last)};
}

// COUNT(*) returns a row even when nothing matches, so the first field can be read without testing
// for the end.
double value(Query& query, const QString& company, const QDate& first, const QDate& last) {
    query.Open(monthStatement(company, first, last));
    const qint64 count = query.Fields(0).AsInteger();
    query.Close();
    return static_cast<double>(count);
}

// Sorted by P_NF within the company.
QStringList detailStatement(const QString& company, const QDate& first, const QDate& last) {
    return {QStringLiteral("Select * from PNEPNEU NOHOLDLOCK WHERE P_EM =") + quoted(company) +
            purchaseDates(first, last) + QStringLiteral(" ORDER BY P_EM,P_NF")};
}

} // namespace CompraPneus
