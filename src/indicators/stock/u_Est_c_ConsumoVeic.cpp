/*
 * Defines the grid of a vehicle's issues by handing fixed columns, a caption and an opening size
 * to the prepared detail window it derives from.
 */
#include "u_Est_c_ConsumoVeic.h"

#include "indicators/stock/stock_movements.h"

namespace {
// The statement must also select M_VAL, though no column shows it: VALOR is computed per row as
// M_QTD times M_VAL, so 3 at 2.5 gives 7.5, and a missing field would count as 0.
QList<GridColumn> issueColumns() {
    return {GridColumn{QStringLiteral("M_CAR"), QStringLiteral("VEÍCULO"), 74, Qt::AlignHCenter},
            GridColumn{QStringLiteral("M_DAT"), QStringLiteral("DATA"), 75, Qt::AlignHCenter},
            GridColumn{QStringLiteral("M_MAT"), QStringLiteral("MATERIAL"), 81, Qt::AlignHCenter},
            GridColumn{QStringLiteral("M_DE"), QStringLiteral("DESCRIÇÃO DO MATERIAL"), 333, Qt::AlignLeft},
            ofNumbers(GridColumn{QStringLiteral("M_QTD"), QStringLiteral("QUANTIDADE"), 70, Qt::AlignHCenter}),
            movementValueColumn(QStringLiteral("VALOR"), 83)};
}
} // namespace

TEst_c_ConsumoVeic::TEst_c_ConsumoVeic(QWidget* owner)
    : TPreparedDetailWindow(owner, issueColumns(), QStringLiteral("Consulta do Consumo de Material por Veículo")) {
    setObjectName(QStringLiteral("Est_c_ConsumoVeic"));
    setOpeningSize(755, 564);
}
