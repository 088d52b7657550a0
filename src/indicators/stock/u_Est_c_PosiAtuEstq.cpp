/*
 * Sets up the grid that lists the stock items of one group; the chart window supplies only the
 * statement.
 */
#include "u_Est_c_PosiAtuEstq.h"

namespace {
// Quantity and value are both read from fields, IE_SA and IE_SF, so nothing is multiplied here as
// in the movement grids.
QList<GridColumn> itemColumns() {
    return {GridColumn{QStringLiteral("IE_CO"), QStringLiteral("MATERIAL"), 74, Qt::AlignHCenter},
            GridColumn{QStringLiteral("M_DE"), QStringLiteral("DESCRIÇÃO"), 403, Qt::AlignLeft},
            GridColumn{QStringLiteral("IE_SA"), QStringLiteral("QUANTIDADE"), 87, Qt::AlignRight},
            GridColumn{
                QStringLiteral("IE_SF"), QStringLiteral("VALOR"), 99, Qt::AlignRight, {}, QStringLiteral("#,##0.00")}};
}
} // namespace

TEst_c_PosiAtuEstq::TEst_c_PosiAtuEstq(QWidget* owner)
    : TPreparedDetailWindow(owner, itemColumns(), QStringLiteral("Consulta da Posição Atual do Estoque")) {
    setObjectName(QStringLiteral("Est_c_PosiAtuEstq"));
    setOpeningSize(699, 564);
}
