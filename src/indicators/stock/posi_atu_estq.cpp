/*
 * Splits a warehouse's stock into groups and sums or lists the items of each. groups() cuts the
 * group out of the material codes, and the other statements turn it back into a range of codes:
 * "01-02" becomes "01-02-0000" to "01-02-9999". A group passed to them must therefore be the
 * five-character prefix.
 */
#include "posi_atu_estq.h"

#include "core/Generic.h"
#include "core/db/query.h"

using namespace gi;

using Generic::quoted;

namespace PosiAtuEstq {

QStringList titleLines(const QString& warehouseName, const Filter& filter) {
    return {warehouseName, QStringLiteral("POSIÇÃO ATUAL DO ESTOQUE"),
            filter.byQuantity ? QStringLiteral("(Quantidade)") : QStringLiteral("(Valor)")};
}

QStringList groupsStatement(const QString& warehouse) {
    return {QStringLiteral("Select IE_CO FROM ESTITEM NOHOLDLOCK WHERE IE_AL = ") + quoted(warehouse),
            QStringLiteral(" ORDER BY IE_CO")};
}

QStringList groups(Query& query, const QString& warehouse) {
    query.Open(groupsStatement(warehouse));
    QStringList groups;
    QString previous;
    // Compares each group only with the one before, which removes duplicates because the statement
    // sorts by code: "01-02-0001", "01-02-0007", "01-03-0001" give "01-02", "01-03". The isEmpty
    // test lets a first group that is blank, and so equal to the initial `previous`, still be
    // added.
    for (; !query.Eof(); query.Next()) {
        const QString group = query.Fields(0).AsString().left(5);
        if (groups.isEmpty() || group != previous)
            groups << group;
        previous = group;
    }
    query.Close();
    return groups;
}

QStringList groupStatement(const QString& warehouse, const QString& group, const Filter& filter) {
    return {filter.byQuantity ? QStringLiteral("Select Sum(IE_SA)") : QStringLiteral("Select Sum(IE_SF)"),
            QStringLiteral(" FROM ESTITEM NOHOLDLOCK WHERE IE_AL = ") + quoted(warehouse),
            QStringLiteral(" AND IE_CO >=") + quoted(group + QStringLiteral("-0000")),
            QStringLiteral(" AND IE_CO <=") + quoted(group + QStringLiteral("-9999"))};
}

double value(Query& query, const QString& warehouse, const QString& group, const Filter& filter) {
    return query.FirstField(groupStatement(warehouse, group, filter)).AsFloat();
}

// The IE_SA condition applies whichever balance the chart shows, quantity or value.
QStringList detailStatement(const QString& warehouse, const QString& group) {
    return {QStringLiteral("Select * FROM ESTITEM,ESTMATER NOHOLDLOCK WHERE IE_AL=") + quoted(warehouse) +
            QStringLiteral(" AND IE_CO >=") + quoted(group + QStringLiteral("-0000")) +
            QStringLiteral(" AND IE_CO <=") + quoted(group + QStringLiteral("-9999")) +
            QStringLiteral(" AND IE_SA > 0") + QStringLiteral(" AND IE_CO = M_CO")};
}

} // namespace PosiAtuEstq
