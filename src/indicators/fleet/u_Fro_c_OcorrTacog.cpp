/*
 * Lists one day's tachograph records by handing fixed columns and a caption to the prepared detail
 * window; the daily window supplies the statement.
 */
#include "u_Fro_c_OcorrTacog.h"

namespace {
QList<GridColumn> recordColumns() {
    // Only the occurrences go through `ofNumbers`; shift and vehicle stay plain columns.
    return {GridColumn{QStringLiteral("T_DAT"), QStringLiteral("DATA"), 78, Qt::AlignHCenter},
            GridColumn{QStringLiteral("T_TUR"), QStringLiteral("TURNO"), 47, Qt::AlignHCenter},
            GridColumn{QStringLiteral("T_CAR"), QStringLiteral("VEÍCULO"), 59, Qt::AlignHCenter},
            GridColumn{QStringLiteral("T_MOT"), QStringLiteral("MOTORISTA"), 72, Qt::AlignLeft},
            ofNumbers(GridColumn{QStringLiteral("T_OCO"), QStringLiteral("OCORRÊNCIAS"), 86, Qt::AlignHCenter})};
}
} // namespace

TFro_c_OcorrTacog::TFro_c_OcorrTacog(QWidget* owner)
    : TPreparedDetailWindow(owner, recordColumns(), QStringLiteral("Consulta das Ocorrências do Tacógrafo")) {
    // The class name without its leading T.
    setObjectName(QStringLiteral("Fro_c_OcorrTacog"));
}
