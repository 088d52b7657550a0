/*
 * Turns the accident filter into the SQL pieces for counting and listing records; situation and
 * responsibility add at most one condition apiece, and All adds none.
 */
#include "acid_tran.h"

#include "core/Generic.h"

using namespace gi;

namespace AcidTran {
RecordsSelection selection(const Filter& filter) {
    QStringList choices;
    if (filter.situation == Situation::Open)
        choices << QStringLiteral(" AND A_SIT=0");
    else if (filter.situation == Situation::Closed)
        choices << QStringLiteral(" AND A_SIT=1");
    if (filter.responsibility == Responsibility::Yes)
        choices << QStringLiteral(" AND A_CAU=") + Generic::quoted(QStringLiteral("S"));
    else if (filter.responsibility == Responsibility::No)
        choices << QStringLiteral(" AND A_CAU=") + Generic::quoted(QStringLiteral("N"));
    // Both selects stop at the company comparison, so the company value must follow before the
    // date texts and the choices, which start with a blank and AND.
    return {.table = {.chartSelect = QStringLiteral("Select COUNT(*) FROM MANACIDE NOHOLDLOCK WHERE A_EMP= "),
                      .detailSelect = QStringLiteral("Select * from MANACIDE NOHOLDLOCK WHERE A_EMP="),
                      .fromDate = QStringLiteral(" AND A_DAT>="),
                      .toDate = QStringLiteral(" AND A_DAT<=")},
            .choices = choices};
}
} // namespace AcidTran
