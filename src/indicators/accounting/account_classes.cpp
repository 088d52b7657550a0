/*
 * Builds the account-class queries and turns their rows into balances. Callers run readCompany()
 * first, because the chart of accounts it returns goes into balanceStatement(), whose result
 * read() then executes. Sums are kept as integers in 1/10000 so that binary fractions do not pile
 * up over the months.
 */
#include "account_classes.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "core/fixed_point.h"

#include <cmath>

using namespace gi;

using Generic::quoted;

namespace {
// An amount in units of 1/10000, rounded to the nearest unit.
std::int64_t units(double amount) {
    // For example, 12.34567 becomes 123456.7 and is stored as 123457.
    return static_cast<std::int64_t>(std::nearbyint(amount * static_cast<double>(FixedPoint::kScale)));
}

// Adds an amount to a balance held in units of 1/10000, rounding the sum to the nearest unit.
std::int64_t addUnits(std::int64_t balance, double amount) {
    return static_cast<std::int64_t>(
        std::nearbyint(static_cast<double>(balance) + amount * static_cast<double>(FixedPoint::kScale)));
}
} // namespace

namespace AccountClasses {

QStringList namesStatement(const QString& company) {
    return {QStringLiteral("SELECT * FROM CTBPARA2 NOHOLDLOCK WHERE C_COD = ") + quoted(company)};
}

QStringList chartOfAccountsStatement(const QString& company) {
    return {QStringLiteral("SELECT * FROM CTBEMPR2 NOHOLDLOCK WHERE E_CO =") + quoted(company)};
}

QStringList balanceStatement(const QString& company, const QString& chartOfAccounts, int accountClass,
                             const QString& year) {
    // Class 3 is looked up as '3.0.00.00.0000'. CTBSALD2 must stay first in the FROM list, because
    // read() takes the monthly columns by position.
    return {QStringLiteral("SELECT * FROM CTBSALD2,CTBCONTA NOHOLDLOCK WHERE S_EMP=") + quoted(company) +
            QStringLiteral(" AND S_ANO=") + year + QStringLiteral(" AND C_PC=") + quoted(chartOfAccounts) +
            QStringLiteral(" AND C_CL=") + quoted(QString::number(accountClass) + QStringLiteral(".0.00.00.0000")) +
            QStringLiteral(" AND C_CO=S_CON")};
}

Company readCompany(Query& query, const QString& company, int count) {
    Company result;
    query.Open(namesStatement(company));
    for (int r = 1; r <= count; ++r)
        result.names << query.FieldByName(QStringLiteral("CTB_NAT%1").arg(r)).AsString();
    query.Close();
    query.OpenDeciding(chartOfAccountsStatement(company));
    result.chartOfAccounts = query.FieldByName(QStringLiteral("E_PCO")).AsString().left(3);
    query.Close();
    Generic::chartOfAccountsCode = result.chartOfAccounts;
    return result;
}

Balance read(Query& query, const QStringList& balanceStatement, int month) {
    query.Open(balanceStatement);
    // the balance table's own columns come first: 3 + m the debits of month m, 15 + m its credits
    Balance balance;
    balance.accumulated = query.FieldByName(QStringLiteral("S_SANT")).AsInteger() * FixedPoint::kScale;
    // With an opening balance of 100, January debits of 50.25 and credits of 20.10, the balance
    // goes from 1000000 to 1502500 to 1301500, that is 130.15.
    for (int m = 1; m <= month; ++m) {
        balance.accumulated = addUnits(balance.accumulated, query.Fields(3 + m).AsFloat());
        balance.accumulated = addUnits(balance.accumulated, -query.Fields(15 + m).AsFloat());
    }
    // For month 0 the loop adds nothing and the movement stays 0, leaving just the opening
    // balance.
    if (month >= 1 && month <= 12)
        balance.ofMonth = units(query.Fields(3 + month).AsFloat() - query.Fields(15 + month).AsFloat());
    query.Close();
    return balance;
}

} // namespace AccountClasses
