/*
 * Builds the SQL and the title lines of the tachograph occurrence charts; nothing here runs a
 * statement. Each statement is a list of lines: a head fixed to one company and to a day or
 * period, then the vehicle conditions from `vehicleLines`, so the sums and the day's listing
 * select by the same range.
 */
#include "ocorr_tacog.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace OcorrTacog {

namespace {
// SUM over no matching rows is NULL in SQL, not 0.
const QString kSum = QStringLiteral("Select SUM(T_OCO) FROM MANTACOG NOHOLDLOCK WHERE T_EMP= ");

QStringList vehicleLines(const Filter& filter) {
    return filter.boundLines(QStringLiteral(" AND T_CAR >= "), QStringLiteral(" AND T_CAR <= "));
}
} // namespace

QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return QStringList{kSum + quoted(company) + QStringLiteral(" AND T_DAT>=") + sqlDate(first) +
                       QStringLiteral(" AND T_DAT<=") + sqlDate(last)} +
           vehicleLines(filter);
}

QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter) {
    return QStringList{kSum + quoted(company) + QStringLiteral(" AND T_DAT=") + sqlDate(day)} + vehicleLines(filter);
}

QStringList titleLines(const PeriodShown& period, const Filter& filter) {
    // the lower-case "ó" is the title's own
    return periodTitles(QStringLiteral("OCORRÊNCIAS DO TACóGRAFO"), period) +
           filter.titleLine(QStringLiteral("Do Veículo "), QStringLiteral(" ao "));
}

// The ORDER BY has to stay last, after the vehicle conditions that still belong to the WHERE.
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter) {
    return QStringList{QStringLiteral("Select * from MANTACOG NOHOLDLOCK WHERE T_EMP=") + quoted(company) +
                       QStringLiteral(" AND T_DAT=") + sqlDate(day)} +
           vehicleLines(filter) + QStringList{QStringLiteral(" ORDER BY T_EMP,T_DAT ")};
}

} // namespace OcorrTacog
