#include "u_Pen_c_ReforConsert.h"

#include <QTableView>

namespace {
GridColumn column(const char* field, const char* title, int width, Qt::Alignment alignment, const char* format = "") {
    return GridColumn{QString::fromLatin1(field), QString::fromUtf8(title), width, alignment, {},
                      QString::fromLatin1(format)};
}

// Columns without an alignment of their own align as the grid aligns their fields: numbers right, texts left.
QList<GridColumn> retreadColumns() {
    return {column("MR_PNE", "PNEU", 58, Qt::AlignHCenter),
            column("MR_DAT", "DATA", 78, Qt::AlignHCenter),
            column("MR_DOC", "DOCUMENTO", 71, Qt::AlignLeft),
            column("MR_REC", "RECAP", 55, Qt::AlignHCenter),
            column("MR_TIP", "TIPO", 30, Qt::AlignHCenter),
            column("MR_VAL", "VALOR", 78, Qt::AlignRight, "#,##0.00"),
            column("MR_KM", "KM TOTAL", 77, Qt::AlignRight, "#,##0.0"),
            column("MR_RO", "RODAGEM", 79, Qt::AlignRight, "#,##0.0")};
}

QList<GridColumn> repairColumns() {
    return {column("MC_PNE", "PNEU", 61, Qt::AlignHCenter),
            column("MC_DAT", "DATA", 77, Qt::AlignHCenter),
            column("MC_DOC", "DOCUMENTO", 85, Qt::AlignLeft),
            column("MC_REC", "RECAP", 59, Qt::AlignHCenter),
            column("MC_VAL", "VALOR", 74, Qt::AlignRight, "#,##0.00"),
            column("MC_KM", "KM TOTAL", 87, Qt::AlignRight, "#,##0.0"),
            column("MC_RO", "RODAGEM", 84, Qt::AlignRight, "#,##0.0")};
}
} // namespace

TPen_c_ReforConsert::TPen_c_ReforConsert(QWidget* owner, Grid grid)
    : TPreparedDetailWindow(owner, grid == Retreads ? retreadColumns() : repairColumns(),
                            QStringLiteral("Consulta de Reformas e Consertos")) {
    setObjectName(QStringLiteral("Pen_c_ReforConsert"));
    // the window shows the grid of the table chosen, under that grid's own name
    m_grid->setObjectName(grid == Retreads ? QStringLiteral("DBGrid1") : QStringLiteral("DBGrid2"));
    // no system menu: "&Retorna" is the way out
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}
