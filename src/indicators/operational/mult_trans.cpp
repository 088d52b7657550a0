/*
 * Gives the SQL pieces for counting and listing traffic fines, with driver and plate ranges that
 * include both ends.
 */
#include "mult_trans.h"

using Records::unlessEmptyMask;

namespace MultTrans {
RecordsSelection selection(const Filter& filter) {
    // A masked plate field holds the mask's hyphen even when nothing was typed, so plates go
    // through unlessEmptyMask; drivers go in as they stand.
    return {.table = {.chartSelect = QStringLiteral("Select COUNT(*) FROM recmulta NOHOLDLOCK WHERE M_EMP= "),
                      .detailSelect = QStringLiteral("Select * FROM RECMULTA NOHOLDLOCK WHERE M_EMP= "),
                      .fromDate = QStringLiteral(" AND M_DAT>="),
                      .toDate = QStringLiteral(" AND M_DAT<=")},
            .bounds = {{QStringLiteral(" AND M_MOT>="), filter.drivers.first},
                       {QStringLiteral(" AND M_MOT<="), filter.drivers.last},
                       {QStringLiteral(" AND M_PLA>="), unlessEmptyMask(filter.plates.first)},
                       {QStringLiteral(" AND M_PLA<="), unlessEmptyMask(filter.plates.last)}}};
}
} // namespace MultTrans
