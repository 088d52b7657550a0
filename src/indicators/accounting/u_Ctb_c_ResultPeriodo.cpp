/*
 * Sets up the detail grid for accounting entries and leaves the rest to the base window. Each row
 * has one amount and a kind; two computed columns share that amount out, so it shows under debit
 * or credit and the other cell stays blank.
 */
#include "u_Ctb_c_ResultPeriodo.h"

#include "core/formats.h"

#include <QSqlRecord>

using namespace gi;

namespace {
// The amount of an entry of kind `kind` (1 debit, 2 credit); empty for the other kind.
GridColumn amountColumn(const QString& title, int kind) {
    // The field name is left empty because the text comes from compute, which needs L_D_C and
    // L_VAL in the row it is given.
    GridColumn c{{}, title, 85, Qt::AlignRight};
    c.compute = [kind](const QSqlRecord& row) {
        if (row.value(QStringLiteral("L_D_C")).toInt() != kind)
            return QString();
        return formatNumber(row.value(QStringLiteral("L_VAL")).toDouble(), QStringLiteral("#,##0.00"));
    };
    return c;
}

QList<GridColumn> entryColumns() {
    return {GridColumn{QStringLiteral("L_DAT"), QStringLiteral("DATA"), 77, Qt::AlignHCenter},
            GridColumn{QStringLiteral("L_CON"), QStringLiteral("CONTA"), 46, Qt::AlignHCenter},
            GridColumn{QStringLiteral("C_DE"), QStringLiteral("DESCRIÇÃO"), 220, Qt::AlignLeft},
            GridColumn{QStringLiteral("L_HIS"), QStringLiteral("HISTÓRICO"), 240, Qt::AlignLeft},
            amountColumn(QStringLiteral("DÉBITO"), 1),
            amountColumn(QStringLiteral("CRÉDITO"), 2)};
}
} // namespace

TCtb_c_ResultPeriodo::TCtb_c_ResultPeriodo(QWidget* owner)
    : TPreparedDetailWindow(owner, entryColumns(), QStringLiteral("Consulta do Resultado Contábil no Período")) {
    setObjectName(QStringLiteral("Ctb_c_ResultPeriodo"));
    setOpeningSize(780, 564);
}
