#include "ocorr_discipl.h"

using Records::unlessEmptyMask;

namespace OcorrDiscipl {
RecordsSelection selection(const Filter& filter) {
    QStringList choices;
    if (filter.punishment)
        choices << QStringLiteral(" AND I_PUN=") + QString::number(*filter.punishment);
    return {.table = {.chartSelect = QStringLiteral("Select COUNT(*) FROM RECINFMO NOHOLDLOCK WHERE I_EMP= "),
                      .detailSelect = QStringLiteral("Select * from RECINFMO, RECINFRA NOHOLDLOCK WHERE I_EMP="),
                      .fromDate = QStringLiteral(" AND I_DAT>="),
                      .toDate = QStringLiteral(" AND I_DAT<="),
                      // an occurrence whose infraction is not in the catalogue is counted but not listed
                      .detailJoin = {QStringLiteral(" AND I_INF=I_CO")}},
            // the chart writes blanks around the operators, the detail does not
            .bounds = {{QStringLiteral(" AND I_INF >= "), unlessEmptyMask(filter.infractions.first),
                        QStringLiteral(" AND I_INF>=")},
                       {QStringLiteral(" AND I_INF <= "), unlessEmptyMask(filter.infractions.last),
                        QStringLiteral(" AND I_INF<=")}},
            .choices = choices};
}
} // namespace OcorrDiscipl
