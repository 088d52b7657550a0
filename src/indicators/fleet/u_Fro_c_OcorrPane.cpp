/*
 * Supplies the columns, title and object name of a listing of breakdown occurrences; the statement
 * is composed elsewhere and run through the base class.
 */
#include "u_Fro_c_OcorrPane.h"

namespace {
// No column has an ORDER BY of its own. The field names must occur in the answer to the statement
// the window is given.
QList<GridColumn> occurrenceColumns() {
    return {GridColumn{QStringLiteral("B_DAT"), QStringLiteral("DATA"), 78, Qt::AlignHCenter},
            GridColumn{QStringLiteral("B_TUR"), QStringLiteral("TURNO"), 47, Qt::AlignHCenter},
            GridColumn{QStringLiteral("B_GUI"), QStringLiteral("GUIA"), 44, Qt::AlignHCenter},
            GridColumn{QStringLiteral("B_VEI"), QStringLiteral("VEÍCULO"), 72, Qt::AlignHCenter},
            GridColumn{QStringLiteral("B_MOT"), QStringLiteral("MOTORISTA"), 74, Qt::AlignHCenter},
            GridColumn{QStringLiteral("B_LOC"), QStringLiteral("LOCAL"), 132, Qt::AlignLeft}};
}
} // namespace

TFro_c_OcorrPane::TFro_c_OcorrPane(QWidget* owner)
    : TPreparedDetailWindow(owner, occurrenceColumns(), QStringLiteral("Consulta das Ocorrências de Pane")) {
    setObjectName(QStringLiteral("Fro_c_OcorrPane"));
}
