/*
 * Supplies the SQL fragments and the reading of sums that the billing and voucher share values are
 * built from. A statement starts with `sumLine`, may take line bounds from the caller, and is
 * closed by `sectionCondition`; `sumOf` then runs it. The control amounts come from a table of
 * their own, so `controlStatement` builds its statement whole.
 */
#include "revenue_entries.h"

#include "core/Generic.h"
#include "core/db/database_error.h"
#include "core/db/passed_over.h"
#include "core/db/query.h"
#include "core/fixed_point.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace RevenueEntries {

QString sumLine(const QString& company, const Days& days, bool spaced) {
    const QString entries =
        QStringLiteral("Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=") + quoted(company);
    // A single day ignores `days.last`. `spaced` has an effect in this branch alone; a range is
    // written the same way either way.
    if (days.single)
        return entries + (spaced ? QStringLiteral(" AND R_DAF = ") : QStringLiteral(" AND R_DAF=")) +
               sqlDate(days.first);
    return entries + QStringLiteral(" AND R_DAF>=") + sqlDate(days.first) + QStringLiteral(" AND R_DAF<=") +
           sqlDate(days.last);
}

QString sectionCondition(Section section) {
    switch (section) {
    case Section::Revenue:
        return QStringLiteral(" AND R_SEC=S_COD AND S_TIP=0");
    case Section::Deduction:
        return QStringLiteral(" AND R_SEC=S_COD AND S_TIP=1");
    // Leaves the switch for the return below it, so the function returns a condition on every
    // path.
    case Section::Voucher:
        break;
    }
    return QStringLiteral(" AND R_SEC=S_COD AND S_TIP=2");
}

// The bounds are independent: giving just one leaves the range open at the other end.
QStringList controlStatement(const QString& company, const Days& days, const LineRange& lines) {
    QStringList statement{QStringLiteral("SELECT SUM(C_VAL) FROM CONTROLE NOHOLDLOCK WHERE C_EMP=") + quoted(company) +
                          (days.single ? QStringLiteral(" AND C_DAT=") + sqlDate(days.first)
                                       : QStringLiteral(" AND C_DAT>=") + sqlDate(days.first) +
                                             QStringLiteral(" AND C_DAT<=") + sqlDate(days.last))};
    if (!lines.first.isEmpty())
        statement << QStringLiteral(" AND C_LIN>=") + quoted(lines.first);
    if (!lines.last.isEmpty())
        statement << QStringLiteral(" AND C_LIN<=") + quoted(lines.last);
    return statement;
}

// A sum of 1234.5 becomes 12345000.
std::int64_t sumOf(Query& query, const QStringList& statement) {
    return FixedPoint::fromDouble(query.FirstField(statement).AsFloat());
}

std::int64_t controlDeduction(Query& query, const QString& company, const Days& days, const LineRange& lines) {
    // Tested before the database is touched, so other companies run no control statement.
    if (company != u"001")
        return 0;
    try {
        return sumOf(query, controlStatement(company, days, lines));
    } catch (const DatabaseError& e) {
        // the totals are built without the control entries; the build says so once it ends
        PassedOver::note(QStringLiteral("a dedução do controle de faturamento (CONTROLE)"), e.message());
        // Closes the query after the failure, as the caller goes on using the same object for its
        // next statement.
        query.Close();
        return 0;
    }
}

} // namespace RevenueEntries
