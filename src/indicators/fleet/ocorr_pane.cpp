/*
 * Composes the statements and titles for counting breakdowns by month or day, and the list behind
 * one day. The functions only build text from the company, dates and vehicle range they are given;
 * the count itself is read elsewhere from the first column.
 */
#include "ocorr_pane.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace OcorrPane {

namespace {
// The text ends inside the WHERE clause: the quoted company must follow directly, then the date
// conditions.
const QString kCount = QStringLiteral("Select count(*) FROM MANOCORR NOHOLDLOCK WHERE B_EMP= ");

QStringList vehicleLines(const Filter& filter) {
    // With "10" as `first` and no `last`, only the B_VEI>= line results.
    return filter.boundLines(QStringLiteral(" AND B_VEI>="), QStringLiteral(" AND B_VEI<="));
}
} // namespace

QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return QStringList{kCount + quoted(company) + QStringLiteral(" AND B_DAT>=") + sqlDate(first) +
                       QStringLiteral(" AND B_DAT<=") + sqlDate(last)} +
           vehicleLines(filter);
}

QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter) {
    QStringList lines{kCount + quoted(company) + QStringLiteral(" AND B_DAT = ") + sqlDate(day)};
    if (filter.hasBothEnds())
        lines << QStringLiteral(" AND B_VEI >= ") + quoted(filter.first) + QStringLiteral(" AND B_VEI<=") +
                     quoted(filter.last);
    return lines;
}

QStringList titleLines(const PeriodShown& period, const Filter& filter) {
    return periodTitles(QStringLiteral("OCORRÊNCIAS DO PANE"), period) +
           filter.titleLine(QStringLiteral("Do Veículo "), QStringLiteral(" ao "));
}

QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter) {
    // The range lines belong to the WHERE clause and so go before ORDER BY.
    return QStringList{QStringLiteral("Select * from MANOCORR NOHOLDLOCK WHERE B_EMP=") + quoted(company) +
                       QStringLiteral(" AND B_DAT=") + sqlDate(day)} +
           vehicleLines(filter) + QStringList{QStringLiteral(" ORDER BY B_EMP,B_DAT ")};
}

} // namespace OcorrPane
