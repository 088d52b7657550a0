/*
 * Supplies the SQL fragments and range limits from which the chart of suppressed trips and its
 * detail list are queried; it runs no statement itself. The six ends held by the filter become six
 * bounds, each pairing a condition text with its value.
 */
#include "viag_supr.h"

#include "core/Generic.h"

using namespace gi;

namespace ViagSupr {
// The texts end at an open comparison, so a value has to follow them directly. The detail select
// names two tables and depends on detailJoin to match them; P_EM is held to 001 whatever value is
// put after S_EMP.
RecordsSelection selection(const Filter& filter) {
    return {.table = {.chartSelect = QStringLiteral("Select Sum(S_Sup) FROM TRASUPRI NOHOLDLOCK WHERE S_EMP= "),
                      .detailSelect = QStringLiteral("Select * FROM TRASUPRI,MANPANE NOHOLDLOCK WHERE S_EMP= "),
                      .fromDate = QStringLiteral(" AND S_DAT>="),
                      .toDate = QStringLiteral(" AND S_DAT<="),
                      // a suppression whose reason is not in the catalogue is counted but not listed
                      .detailJoin = {QStringLiteral(" AND P_EM=") + Generic::quoted(QStringLiteral("001")) +
                                     QStringLiteral(" AND P_CO=S_COD")}},
            .bounds = {{QStringLiteral(" and S_CAR>="), filter.vehicles.first},
                       {QStringLiteral(" and S_CAR<="), filter.vehicles.last},
                       {QStringLiteral(" and S_MOT>="), filter.drivers.first},
                       {QStringLiteral(" and S_MOT<="), filter.drivers.last},
                       {QStringLiteral(" and S_COD>="), filter.reasons.first},
                       {QStringLiteral(" and S_COD<="), filter.reasons.last}}};
}
} // namespace ViagSupr
