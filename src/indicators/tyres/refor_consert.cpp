/*
 * Composes the SQL for two tables of tyre movements with one set of functions, fed from two
 * constant records of statement pieces. The Table argument picks the record, the filter picks
 * count or sum, and company and dates are put in between the pieces. value() runs the month
 * statement on the caller's query and closes it again, while the list statement is only returned,
 * for a window to open.
 */
#include "refor_consert.h"

#include "core/Generic.h"
#include "core/db/query.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace ReforConsert {

namespace {
// The statement pieces of one table.
struct Statements {
    // The count and the sum both name their result VALOR, so value() reads the same field for
    // either.
    const char* count;
    const char* sum;
    const char* from;
    const char* to;
    const char* listing;
    const char* order;
    const char* caption;
};

const Statements kRetreads{"Select Count(*) AS VALOR FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= ",
                           "Select Sum(MR_VAL) AS VALOR FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= ",
                           " AND MR_DAT>=",
                           " AND MR_DAT<=",
                           "Select * FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= ",
                           " ORDER BY MR_EMP,MR_PNE,MR_DAT",
                           "Consulta de Reformas de Pneus"};

const Statements kRepairs{"Select Count(*) AS VALOR FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= ",
                          "Select Sum(MC_VAL) AS VALOR FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= ",
                          " AND MC_DAT>=",
                          " AND MC_DAT<=",
                          "Select * FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= ",
                          " ORDER BY MC_EMP,MC_PNE,MC_DAT",
                          "Consulta de Consertos de Pneus"};

// Whatever is not Retreads gets the repair pieces, so a further Table value would need a branch of
// its own here.
const Statements& statementsOf(Table table) {
    return table == Table::Retreads ? kRetreads : kRepairs;
}

// Both bounds are inclusive, so February 2024 is passed as its 1st and its 29th. The pieces begin
// with a blank because detailStatement() appends them directly to the quoted company.
QString dateRange(const Statements& s, const QDate& first, const QDate& last) {
    return QString::fromLatin1(s.from) + sqlDate(first) + QString::fromLatin1(s.to) + sqlDate(last);
}
} // namespace

QStringList titleLines(const QString& from, const QString& to, const Filter& filter) {
    return {filter.counts ? QStringLiteral("REFORMAS E CONSERTOS DE PNEUS (QUANTIDADES)")
                          : QStringLiteral("REFORMAS E CONSERTOS DE PNEUS (VALORES)"),
            QStringLiteral("No período de ") + from + QStringLiteral(" a ") + to};
}

QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, Table table,
                           const Filter& filter) {
    const Statements& s = statementsOf(table);
    return {QString::fromLatin1(filter.counts ? s.count : s.sum) + quoted(company), dateRange(s, first, last)};
}

double value(Query& query, const QString& company, const QDate& first, const QDate& last, Table table,
             const Filter& filter) {
    // An aggregate without GROUP BY gives one row even when no movement matches, so the field is
    // read without a test for the end.
    query.Open(monthStatement(company, first, last, table, filter));
    const double result = query.FieldByName(QStringLiteral("VALOR")).AsFloat();
    query.Close();
    return result;
}

QStringList detailStatement(const QString& company, const QDate& first, const QDate& last, Table table) {
    const Statements& s = statementsOf(table);
    return {QString::fromLatin1(s.listing) + quoted(company) + dateRange(s, first, last), QString::fromLatin1(s.order)};
}

QString detailCaption(Table table) {
    return QString::fromLatin1(statementsOf(table).caption);
}

} // namespace ReforConsert
