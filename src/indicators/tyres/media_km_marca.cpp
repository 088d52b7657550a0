/*
 * Works out the average of MR_RO per retread for each tyre brand over a range of dates. The brands
 * found in the period come first; each is then passed to value() for its average and to the detail
 * statement for its rows. Both statements are composed by one helper, so the rows listed are those
 * the average was taken from. Every query is closed after reading, which lets the caller use one
 * query object for all the steps.
 */
#include "media_km_marca.h"

#include "core/Generic.h"
#include "core/db/database_error.h"
#include "core/db/query.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace MediaKmMarca {

namespace {
// The period's retreads of one brand joined to their tyres, after the statement's select.
QStringList retreadsOfBrand(const QString& select, const QString& company, const QDate& first, const QDate& last,
                            const QString& brand) {
    // The company code is appended straight after the select, so that text has to end with
    // "MR_EMP=". The join on company and tyre number drops retreads whose tyre is not in PNEPNEU.
    return {select + quoted(company) + QStringLiteral(" AND MR_DAT >=") + sqlDate(first) +
                QStringLiteral(" AND MR_DAT <=") + sqlDate(last),
            QStringLiteral(" AND P_EM=MR_EMP AND P_NF=MR_PNE"), QStringLiteral(" AND P_MA =") + quoted(brand)};
}
} // namespace

QStringList titleLines(const QString& from, const QString& to) {
    return {QStringLiteral("MÉDIAS DE KM POR MARCA"),
            QStringLiteral("No período de ") + from + QStringLiteral(" a ") + to};
}

// Uses the same dates and join as the average, so a brand appears only if it has at least one
// retread to count.
QStringList brandsStatement(const QString& company, const QDate& first, const QDate& last) {
    return {QStringLiteral("Select DISTINCT P_MA FROM PNEMOVRE,PNEPNEU NOHOLDLOCK WHERE MR_EMP=") + quoted(company) +
            QStringLiteral(" AND MR_DAT>=") + sqlDate(first) + QStringLiteral(" AND MR_DAT<=") + sqlDate(last) +
            QStringLiteral(" AND P_EM=MR_EMP AND P_NF=MR_PNE ORDER BY P_MA")};
}

// The list is empty when the period has no retreads; otherwise the brands come in the order of the
// statement, each once.
QStringList brands(Query& query, const QString& company, const QDate& first, const QDate& last) {
    QStringList result;
    for (query.Open(brandsStatement(company, first, last)); !query.Eof(); query.Next())
        result << query.FieldByName(QStringLiteral("P_MA")).AsString();
    query.Close();
    return result;
}

// Sum and count come from one statement, in the order in which value() reads them by position.
QStringList brandStatement(const QString& company, const QDate& first, const QDate& last, const QString& brand) {
    return retreadsOfBrand(
        QStringLiteral("Select SUM(MR_RO),COUNT(*) FROM PNEMOVRE, PNEPNEU NOHOLDLOCK WHERE MR_EMP= "), company, first,
        last, brand);
}

double value(Query& query, const QString& company, const QDate& first, const QDate& last, const QString& brand) {
    query.Open(brandStatement(company, first, last, brand));
    const double sum = query.Fields(0).AsFloat();
    const qint64 count = query.Fields(1).AsInteger();
    query.Close();
    // A sum of 120000 over 4 retreads gives 30000. Without rows the count is 0, and the test
    // avoids the division and returns 0. COUNT(*) also counts rows whose MR_RO is null, and these
    // lower the average.
    return sum > 0 && count > 0 ? sum / static_cast<double>(count) : 0;
}

QStringList detailStatement(const QString& company, const QDate& first, const QDate& last, const QString& brand) {
    return retreadsOfBrand(QStringLiteral("Select * FROM PNEMOVRE, PNEPNEU NOHOLDLOCK WHERE MR_EMP= "), company, first,
                           last, brand);
}

QStringList descriptionStatement(const QString& brand) {
    return {QStringLiteral("Select * from PNEMARCA NOHOLDLOCK WHERE M_CO=") + quoted(brand)};
}

// The description is optional: a database error while opening or reading gives an empty text
// instead of stopping the caller.
QString description(Query& query, const QString& brand) {
    QString result;
    try {
        query.Open(descriptionStatement(brand));
        result = query.FieldByName(QStringLiteral("M_DE")).AsString();
        query.Close();
    } catch (const DatabaseError&) {
        // The error may have left the query open, and the caller goes on using it.
        query.Close();
    }
    return result;
}

} // namespace MediaKmMarca
