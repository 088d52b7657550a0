#pragma once

#include <QStringList>

#include <cstdint>

class Query;

// What the accounting charts read about a company's account classes: their names, the company's chart of accounts
// and the balance of one class in one year.
namespace AccountClasses {

// The class names `CTB_NAT1` … `CTB_NAT<count>` of the company's parameters; empty names without a parameter row.
QStringList names(Query& query, const QString& company, int count);

// The company's chart of accounts (`E_PCO`, 3 characters).
QString chartOfAccounts(Query& query, const QString& company);

// A class balance in units of 1/10000.
struct Balance {
    std::int64_t accumulated = 0; // the opening balance plus debits less credits of months 1 to `month`
    std::int64_t ofMonth = 0;     // debits less credits of `month` alone
};

// The balance of class `accountClass` of the company's chart in `year` up to `month` (1 to 12). The opening balance
// counts as a whole number, the monthly debits and credits with their cents; a missing balance row reads as 0.
Balance read(Query& query, const QString& company, const QString& chartOfAccounts, int accountClass,
             const QString& year, int month);

} // namespace AccountClasses
