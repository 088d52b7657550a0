/*
 * Cuts the year and the month out of a period entry by position and lets AccountClasses fetch and
 * add up the balance. The filter then picks the accumulated figure or the month's own movement,
 * and the sign is dropped.
 */
#include "comparativo.h"

#include "core/fixed_point.h"
#include "indicators/accounting/account_classes.h"

using namespace gi;

namespace Comparativo {

QStringList titleLines(const QString& from, const QString& to) {
    return {QStringLiteral("COMPARATIVO ENTRE CONTAS CONTÁBEIS"),
            QStringLiteral("Competência: ") + from + QStringLiteral(" a ") + to};
}

QStringList classStatement(const QString& company, const QString& chartOfAccounts, int accountClass,
                           const QString& entry) {
    // "31/03/2024" gives the year "2024" here and month 3 in value(), so the entry must have
    // two-digit days and months.
    return AccountClasses::balanceStatement(company, chartOfAccounts, accountClass, entry.mid(6, 4));
}

double value(Query& query, const QString& company, const QString& chartOfAccounts, int accountClass,
             const QString& entry, const Filter& filter) {
    const AccountClasses::Balance balance = AccountClasses::read(
        query, classStatement(company, chartOfAccounts, accountClass, entry), entry.mid(3, 2).toInt());
    std::int64_t units = filter.accumulated ? balance.accumulated : balance.ofMonth;
    // the chart compares magnitudes: a credit balance is drawn as large as it is
    if (units < 0)
        units = -units;
    return FixedPoint::toDouble(units);
}

} // namespace Comparativo
