#pragma once

#include <QStringList>

#include <array>

namespace gi {
class Query;
} // namespace gi

// The balances of up to six account classes month by month: the statements of the comparison chart and the
// magnitude it draws.
namespace Comparativo {

inline constexpr int kClasses = 6;

// What the user set: the classes to draw (1 to 6 at positions 0 to 5), and whether a month shows the balance
// accumulated since the start of its year ("Acumulado") or the month's movement alone.
struct Filter {
    std::array<bool, kClasses> classes{};
    bool accumulated = false;
};

// The title lines after the company name, for the months as typed.
QStringList titleLines(const QString& from, const QString& to);

// The balance row of one class (1 to 6) in the year of a period entry (a month's last day, "dd/mm/yyyy").
QStringList classStatement(const QString& company, const QString& chartOfAccounts, int accountClass,
                           const QString& entry);
// The class's balance at the entry's month, as the filter asks, drawn as a magnitude.
double value(gi::Query& query, const QString& company, const QString& chartOfAccounts, int accountClass,
             const QString& entry, const Filter& filter);

} // namespace Comparativo
