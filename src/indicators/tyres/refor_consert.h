#pragma once

#include <QDate>
#include <QStringList>

namespace gi {
class Query;
} // namespace gi

// Tyre retreads and repairs per month, counted or summed, side by side: the statements of the chart and of the
// list of one month's retreads or repairs.
namespace ReforConsert {

// The two tables the chart sets side by side: retreads (PNEMOVRE) and repairs (PNEMOVCO).
enum class Table { Retreads, Repairs };

// What the user chose: count the movements ("Quantidade") or sum their cost ("Valor").
struct Filter {
    bool counts = true;
};

// The title lines after the company name, for the months as typed.
QStringList titleLines(const QString& from, const QString& to, const Filter& filter);

// The count or the summed cost of one table's movements from `first` to `last`, as the field VALOR.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, Table table,
                           const Filter& filter);
double value(gi::Query& query, const QString& company, const QDate& first, const QDate& last, Table table,
             const Filter& filter);

// The movements of one table from `first` to `last`, by tyre and day, whatever the filter counts.
QStringList detailStatement(const QString& company, const QDate& first, const QDate& last, Table table);
QString detailCaption(Table table);

} // namespace ReforConsert
