/*
 * Sets up the grid that lists single stock movements: columns, heading text and opening size. The
 * statement and the caption come from the window that opens it.
 */
#include "u_Est_c_ComprXConsum.h"

#include "indicators/stock/stock_movements.h"

namespace {
// The last column has no field: it multiplies M_QTD by M_VAL, so the statement must return M_VAL
// too.
QList<GridColumn> movementColumns() {
    return {GridColumn{QStringLiteral("M_DAT"), QStringLiteral("DATA"), 74, Qt::AlignHCenter},
            GridColumn{QStringLiteral("M_MAT"), QStringLiteral("MATERIAL"), 81, Qt::AlignHCenter},
            GridColumn{QStringLiteral("M_DE"), QStringLiteral("DESCRIÇÃO"), 344, Qt::AlignLeft},
            GridColumn{QStringLiteral("M_QTD"), QStringLiteral("QUANTIDADE"), 77, Qt::AlignRight},
            movementValueColumn(QStringLiteral("VALOR TOTAL"), 92)};
}
} // namespace

TEst_c_ComprXConsum::TEst_c_ComprXConsum(QWidget* owner)
    : TPreparedDetailWindow(owner, movementColumns(), QStringLiteral("Consulta das Compras X Consumo de Peças")) {
    setObjectName(QStringLiteral("Est_c_ComprXConsum"));
    setOpeningSize(708, 564);
}
