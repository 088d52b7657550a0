#pragma once

#include <QDate>
#include <QStringList>

#include <array>
#include <optional>

namespace gi {
class Query;
} // namespace gi

// Double shifts, days off worked and other extra services of the company per month, counted or summed: the
// statement of one month and its values per kind of service.
namespace Dobras {

// The kinds of service, as D_SER numbers them.
inline constexpr int kKinds = 3; // 0 double shifts, 1 days off, 2 others

// What the user chose: count the services ("Quantidade") or sum their amounts ("Valor"), and which kinds are drawn.
struct Filter {
    bool counts = true;
    std::array<bool, kKinds> kinds{true, true, true};
};

// The title lines after the company name, for the months as typed.
QStringList titleLines(const QString& from, const QString& to, const Filter& filter);

// The count or the sum of each kind of service from `first` to `last`, one row per kind present.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
// Runs it: the value of each kind (D_SER 0, 1, 2), none for a kind without services; other kinds are ignored.
std::array<std::optional<double>, kKinds> values(gi::Query& query, const QString& company, const QDate& first,
                                                 const QDate& last, const Filter& filter);

} // namespace Dobras
