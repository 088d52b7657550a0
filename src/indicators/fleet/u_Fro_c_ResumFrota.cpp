/*
 * Supplies the columns, title and object name of a vehicle listing, and leaves the statement to
 * the base class.
 */
#include "u_Fro_c_ResumFrota.h"

namespace {
// Both year columns are shown whichever one the summary groups by. `ResumFrota::detailStatement`
// selects every field, so a further MANCARRO column can be added here without touching the SQL.
QList<GridColumn> vehicleColumns() {
    return {GridColumn{QStringLiteral("C_COD"), QStringLiteral("CÓDIGO"), 78, Qt::AlignHCenter},
            GridColumn{QStringLiteral("C_PLA"), QStringLiteral("PLACA"), 79, Qt::AlignHCenter},
            GridColumn{QStringLiteral("C_CNU"), QStringLiteral("CHASSI"), 156, Qt::AlignHCenter},
            GridColumn{QStringLiteral("C_CFA"), QStringLiteral("ANO FAB."), 59, Qt::AlignHCenter},
            GridColumn{QStringLiteral("C_CMO"), QStringLiteral("ANO MOD."), 59, Qt::AlignHCenter},
            GridColumn{QStringLiteral("C_CMA"), QStringLiteral("MARCA CHASSI"), 96, Qt::AlignHCenter},
            GridColumn{QStringLiteral("C_MCA"), QStringLiteral("MARCA CARROCERIA"), 126, Qt::AlignHCenter}};
}
} // namespace

TFro_c_ResumFrota::TFro_c_ResumFrota(QWidget* owner)
    : TPreparedDetailWindow(owner, vehicleColumns(), QStringLiteral("Consulta do Resumo da Frota  (Idade)")) {
    setObjectName(QStringLiteral("Fro_c_ResumFrota"));
}
