#pragma once

#include <QStringList>

#include <cstdint>

namespace gi {
class Query;
} // namespace gi

// What the accounting charts read about a company's account classes: their names, the company's chart of accounts
// and the balance of one class in one year.
namespace AccountClasses {

// The company's accounting parameters, holding the class names `CTB_NAT1` … `CTB_NAT<n>`.
QStringList namesStatement(const QString& company);
// The company row, holding its chart of accounts `E_PCO`.
QStringList chartOfAccountsStatement(const QString& company);
// The balance row of class `accountClass` of a chart of accounts in `year` (as typed, not quoted).
QStringList balanceStatement(const QString& company, const QString& chartOfAccounts, int accountClass,
                             const QString& year);

// What a build reads about the company first.
struct Company {
    QStringList names;       // the class names 1 to `count`; empty names without a parameter row
    QString chartOfAccounts; // `E_PCO`, 3 characters
};
// Reads the class names and the chart of accounts, which becomes the process-wide chart-of-accounts code.
Company readCompany(gi::Query& query, const QString& company, int count);

// A class balance in units of 1/10000.
struct Balance {
    std::int64_t accumulated = 0; // the opening balance plus debits less credits of months 1 to `month`
    std::int64_t ofMonth = 0;     // debits less credits of `month` alone
};

// The balance read by a `balanceStatement` up to `month` (1 to 12). The opening balance counts as a whole number,
// the monthly debits and credits with their cents; a missing balance row reads as 0.
Balance read(gi::Query& query, const QStringList& balanceStatement, int month);

} // namespace AccountClasses
