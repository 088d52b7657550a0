/*
 * Composes the SQL and titles for counting a company's active vehicles per year, by year of
 * manufacture or by model year. One statement finds the years that occur; the others each take one
 * of those years, to count its vehicles or to list them. All three get their column from
 * `yearColumn`, so they agree on which year is meant. The kinds of service narrow the count alone.
 */
#include "resum_frota.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

namespace ResumFrota {

namespace {
// The pieces of the statements for one year column.
struct YearColumn {
    QString years; // the statement listing the years, up to the company code
    QString from;
    QString to;
    QString groupBy;
    QString yearsOrder;
    QString countOrder;
};

// Both sets are built once, on first use, and live until the program ends, so the returned
// reference stays valid.
const YearColumn& yearColumn(const Filter& filter) {
    static const YearColumn yearMade{
        QStringLiteral("Select C_CFA,COUNT(*) as QUANTIDADE FROM MANCARRO NOHOLDLOCK WHERE C_EMP= "),
        QStringLiteral(" AND C_CFA >= "),
        QStringLiteral(" AND C_CFA <= "),
        QStringLiteral(" Group by C_CFA"),
        QStringLiteral(" Order by C_CFA"),
        QStringLiteral(" Order by C_CFA")};
    static const YearColumn modelYear{
        QStringLiteral("Select C_CMO,COUNT(*) as QUANTIDADE FROM MANCARRO NOHOLDLOCK WHERE C_EMP= "),
        QStringLiteral(" AND C_CMO >= "),
        QStringLiteral(" AND C_CMO <= "),
        QStringLiteral(" Group by C_CMO"),
        QStringLiteral(" Order by C_CMO"),
        QStringLiteral(" order by C_CMO")};
    return filter.byYearMade ? yearMade : modelYear;
}

// " AND C_CON = 'A'": only active vehicles count or are listed.
QString active() {
    return QStringLiteral(" AND C_CON = ") + quoted(QStringLiteral("A"));
}

// The year column from `from` to `to`, both as text.
QString yearLine(const Filter& filter, const QString& from, const QString& to) {
    return yearColumn(filter).from + quoted(from) + yearColumn(filter).to + quoted(to);
}

// The condition on the kinds of service checked; none when no box or every box is checked.
QStringList kindLines(const Filter& filter) {
    const bool t1 = filter.intercity, t2 = filter.city, t3 = filter.support;
    // Leaving the condition out also lets in vehicles whose C_TFO is none of 0, 1 and 2.
    if ((!t1 && !t2 && !t3) || (t1 && t2 && t3))
        return {};
    // The first kind checked opens the parenthesis and later ones add an OR: city and support give
    // " AND (C_TFO=1", " OR C_TFO=2", ")". AND binds tighter than OR, so without the parentheses
    // the company, active and year conditions would not apply to every kind.
    QStringList lines;
    if (t1)
        lines << QStringLiteral(" AND (C_TFO=0");
    if (t2)
        lines << (t1 ? QStringLiteral(" OR C_TFO=1") : QStringLiteral(" AND (C_TFO=1"));
    if (t3)
        lines << (!t1 && !t2 ? QStringLiteral(" AND (C_TFO=2") : QStringLiteral(" OR C_TFO=2"));
    lines << QStringLiteral(")");
    return lines;
}
} // namespace

QStringList yearsStatement(const QString& company, const Filter& filter) {
    const YearColumn& column = yearColumn(filter);
    return {column.years + quoted(company) + active() +
                yearLine(filter, QStringLiteral("1980"), QStringLiteral("2300")),
            column.groupBy, column.yearsOrder};
}

// Passing the year as both ends narrows the range to that one year. Because of the GROUP BY, a
// year with no vehicle of the checked kinds answers with no row at all, not with a row holding 0.
QStringList countStatement(const QString& company, const QString& year, const Filter& filter) {
    const YearColumn& column = yearColumn(filter);
    return QStringList{QStringLiteral("Select COUNT(*) FROM MANCARRO NOHOLDLOCK WHERE C_EMP= ") + quoted(company) +
                       active()} +
           kindLines(filter) + QStringList{yearLine(filter, year, year), column.groupBy, column.countOrder};
}

QStringList titleLines(const Filter& filter) {
    return {QStringLiteral("RESUMO DA FROTA (IDADE)"),
            filter.byYearMade ? QStringLiteral("Por Ano Fabricação") : QStringLiteral("Por Ano Modelo")};
}

QStringList detailStatement(const QString& company, const QString& year, const Filter& filter) {
    return {QStringLiteral("Select * FROM MANCARRO NOHOLDLOCK WHERE C_EMP= ") + quoted(company) + active(),
            yearLine(filter, year, year)};
}

} // namespace ResumFrota
