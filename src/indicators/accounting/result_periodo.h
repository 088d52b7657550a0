#pragma once

#include <QStringList>

namespace gi {
class Query;
} // namespace gi

// The balance of the five account classes from the start of a year to the end of one of its months ("Exercício",
// "mm/yyyy"): the statements of the chart and of the list of that month's accounting entries.
namespace ResultPeriodo {

inline constexpr int kClasses = 5;

// The title lines after the company name, for the month as typed.
QStringList titleLines(const QString& month);

// The balance row of one class (1 to 5) in the month's year.
QStringList classStatement(const QString& company, const QString& chartOfAccounts, int accountClass,
                           const QString& month);
// The balance of the class from the start of the year to the end of the month.
double value(gi::Query& query, const QString& company, const QString& chartOfAccounts, int accountClass,
             const QString& month);

// The month's accounting entries of the company's chart of accounts, by day, account and kind.
QStringList detailStatement(const QString& company, const QString& month, const QString& chartOfAccounts);

} // namespace ResultPeriodo
