#pragma once

#include <QStringList>

namespace gi {
class Query;
} // namespace gi

// The present balance of one warehouse per stock group (the "99-99" of the material code): the statements of the
// groups, of a group's balance and of the items of a group.
namespace PosiAtuEstq {

// What the user chose: the balance as quantity ("Por Quantidade") or as value ("Por Valor").
struct Filter {
    bool byQuantity = true;
};

// The title lines, which start with the warehouse, not a company.
QStringList titleLines(const QString& warehouseName, const Filter& filter);

// The material codes of the warehouse, in code order.
QStringList groupsStatement(const QString& warehouse);
// Runs it: the stock groups of the warehouse, each once, in code order.
QStringList groups(gi::Query& query, const QString& warehouse);

// The balance of a group, every item counted, whatever its sign.
QStringList groupStatement(const QString& warehouse, const QString& group, const Filter& filter);
double value(gi::Query& query, const QString& warehouse, const QString& group, const Filter& filter);

// The items of a group with a positive balance.
QStringList detailStatement(const QString& warehouse, const QString& group);

} // namespace PosiAtuEstq
