/*
 * Builds one list window that shows either of two grids. The table passed to the constructor
 * decides both the columns and the name of the grid, and the caller must set a statement on that
 * same table, because the columns are bound to MR_ fields in one case and to MC_ fields in the
 * other.
 */
#include "u_Pen_c_ReforConsert.h"

#include <QTableView>

namespace {
using Column = TTyreDetailWindow;

// Columns without an alignment of their own align as the grid aligns their fields: numbers right, texts left.
QList<GridColumn> retreadColumns() {
    // The alias gives this free function access to the static column() of the window class.
    return {Column::column("MR_PNE", "PNEU", 58, Qt::AlignHCenter),
            Column::column("MR_DAT", "DATA", 78, Qt::AlignHCenter),
            Column::column("MR_DOC", "DOCUMENTO", 71, Qt::AlignLeft),
            Column::column("MR_REC", "RECAP", 55, Qt::AlignHCenter),
            Column::column("MR_TIP", "TIPO", 30, Qt::AlignHCenter),
            Column::column("MR_VAL", "VALOR", 78, Qt::AlignRight, "#,##0.00"),
            Column::column("MR_KM", "KM TOTAL", 77, Qt::AlignRight, "#,##0.0"),
            Column::column("MR_RO", "RODAGEM", 79, Qt::AlignRight, "#,##0.0")};
}

// One column fewer than the retreads: there is no TIPO here.
QList<GridColumn> repairColumns() {
    return {Column::column("MC_PNE", "PNEU", 61, Qt::AlignHCenter),
            Column::column("MC_DAT", "DATA", 77, Qt::AlignHCenter),
            Column::column("MC_DOC", "DOCUMENTO", 85, Qt::AlignLeft),
            Column::column("MC_REC", "RECAP", 59, Qt::AlignHCenter),
            Column::column("MC_VAL", "VALOR", 74, Qt::AlignRight, "#,##0.00"),
            Column::column("MC_KM", "KM TOTAL", 87, Qt::AlignRight, "#,##0.0"),
            Column::column("MC_RO", "RODAGEM", 84, Qt::AlignRight, "#,##0.0")};
}
} // namespace

// The columns go to the base constructor, so the table has to be known when the window is created.
TPen_c_ReforConsert::TPen_c_ReforConsert(QWidget* owner, ReforConsert::Table table)
    : TTyreDetailWindow(owner, table == ReforConsert::Table::Retreads ? retreadColumns() : repairColumns(),
                        QStringLiteral("Consulta de Reformas e Consertos")) {
    setObjectName(QStringLiteral("Pen_c_ReforConsert"));
    // the window shows the grid of the table chosen, under that grid's own name
    m_grid->setObjectName(table == ReforConsert::Table::Retreads ? QStringLiteral("DBGrid1")
                                                                 : QStringLiteral("DBGrid2"));
}
