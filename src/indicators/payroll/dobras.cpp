/*
 * Builds the title and the monthly statement for the extra services, and turns the grouped rows
 * into one optional value per kind. The position in the arrays is the D_SER number throughout, so
 * titles, filter and results share one order.
 */
#include "dobras.h"

#include "core/Generic.h"
#include "core/db/query.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace Dobras {

QStringList titleLines(const QString& from, const QString& to, const Filter& filter) {
    const char* const parts[kKinds] = {"DOBRAS / ", "FOLGAS / ", "OUTROS"};
    QString title = QStringLiteral("PAGAMENTO DE ");
    // With all three kinds chosen the title reads PAGAMENTO DE DOBRAS / FOLGAS / OUTROS.
    for (int kind = 0; kind < kKinds; ++kind)
        if (filter.kinds[static_cast<std::size_t>(kind)])
            title += QString::fromLatin1(parts[kind]);
    return {title, QStringLiteral("No período de ") + from + QStringLiteral(" a ") + to};
}

// Both variants keep the same column order, because values() reads D_SER as field 1 and the count
// or sum as field 2.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return {filter.counts ? QStringLiteral("Select D_EMP,D_SER,COUNT(*) FROM RECDOBRA NOHOLDLOCK")
                          : QStringLiteral("Select D_EMP,D_SER,SUM(D_VLR) FROM RECDOBRA NOHOLDLOCK"),
            QStringLiteral(" WHERE D_EMP=") + quoted(company) + QStringLiteral(" AND D_DAT>=") + sqlDate(first) +
                QStringLiteral(" AND D_DAT<=") + sqlDate(last) + QStringLiteral(" GROUP BY D_EMP,D_SER")};
}

std::array<std::optional<double>, kKinds> values(Query& query, const QString& company, const QDate& first,
                                                 const QDate& last, const Filter& filter) {
    query.Open(monthStatement(company, first, last, filter));
    std::array<std::optional<double>, kKinds> values;
    for (; !query.Eof(); query.Next()) {
        const int kind = query.Fields(1).AsInteger();
        // The number comes from the table and becomes an array index, so a D_SER of 3 has to be
        // dropped before it writes past the end.
        if (kind >= 0 && kind < kKinds)
            values[static_cast<std::size_t>(kind)] = query.Fields(2).AsFloat();
    }
    query.Close();
    return values;
}

} // namespace Dobras
