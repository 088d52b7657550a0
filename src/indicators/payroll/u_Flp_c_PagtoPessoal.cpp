/*
 * Sets up the window that lists one month's payroll: fixed columns, title and size. The statement
 * is not built here; the chart window hands it over through setStatement() before opening the
 * window.
 */
#include "u_Flp_c_PagtoPessoal.h"

namespace {
// The first text of each column must match a field of PagtoPessoal::detailStatement(), including
// its aliases BASE and LIQUIDO. Renaming one there means renaming it here.
QList<GridColumn> payrollColumns() {
    const QString money = QStringLiteral("#,##0.00");
    return {GridColumn{QStringLiteral("F_ANO"), QStringLiteral("ANO"), 39, Qt::AlignHCenter},
            GridColumn{QStringLiteral("F_MES"), QStringLiteral("MES"), 32, Qt::AlignHCenter},
            GridColumn{QStringLiteral("F_CCU"), QStringLiteral("C/CUSTO"), 65, Qt::AlignHCenter},
            GridColumn{QStringLiteral("F_COD"), QStringLiteral("CÓDIGO"), 57, Qt::AlignHCenter},
            GridColumn{QStringLiteral("FP_NOM"), QStringLiteral("NOME"), 236, Qt::AlignLeft},
            GridColumn{QStringLiteral("BASE"), QStringLiteral("BASE INSS"), 80, Qt::AlignRight, {}, money},
            GridColumn{QStringLiteral("F_TPR"), QStringLiteral("PROVENTOS"), 80, Qt::AlignRight, {}, money},
            // without a title of its own the column shows its field's name
            GridColumn{QStringLiteral("LIQUIDO"), QStringLiteral("LIQUIDO"), 80, Qt::AlignRight, {}, money}};
}
} // namespace

TFlp_c_PagtoPessoal::TFlp_c_PagtoPessoal(QWidget* owner)
    : TPreparedDetailWindow(owner, payrollColumns(), QStringLiteral("Consulta do Pagamento de Pessoal")) {
    setObjectName(QStringLiteral("Flp_c_PagtoPessoal"));
    setOpeningSize(712, 564);
}
