/*
 * Gives the SQL pieces for counting and listing damage records, pairing four conditions with their
 * filter values; driver and vehicle ranges include both ends.
 */
#include "avar_veic.h"

namespace AvarVeic {
RecordsSelection selection(const Filter& filter) {
    // The company value has to follow A_EMP= before a further condition is added.
    return {.table = {.chartSelect = QStringLiteral("Select COUNT(*) FROM RECAVARI NOHOLDLOCK WHERE A_EMP="),
                      .detailSelect = QStringLiteral("Select * FROM RECAVARI NOHOLDLOCK WHERE A_EMP="),
                      .fromDate = QStringLiteral(" AND A_DAT>="),
                      .toDate = QStringLiteral(" AND A_DAT<=")},
            .bounds = {{QStringLiteral(" AND A_MOT>="), filter.drivers.first},
                       {QStringLiteral(" AND A_MOT<="), filter.drivers.last},
                       {QStringLiteral(" AND A_CAR>="), filter.vehicles.first},
                       {QStringLiteral(" AND A_CAR<="), filter.vehicles.last}}};
}
} // namespace AvarVeic
