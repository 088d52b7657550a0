/*
 * Sets up a lookup over the stock items of one warehouse, joined to their material records. The
 * column and caller tables go to the TLookupWindow constructor once, while baseStatement()
 * supplies the query without an order, since the ORDER BY texts travel with the columns.
 */
#include "con_material.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

namespace {
// Each order clause starts with IE_AL, which the statement pins to one value, so the second column
// named decides the order.
QList<GridColumn> gridColumns() {
    return {
        {u"IE_CO"_qs, u"CODIGO"_qs, 76, Qt::AlignHCenter, u" ORDER BY IE_AL,IE_CO"_qs},
        {u"M_DE"_qs, u"DESCRICAO"_qs, 334, Qt::AlignLeft, u" ORDER BY IE_AL,M_DE"_qs},
        {u"M_OR"_qs, u"ORIGINAL"_qs, 126, Qt::AlignHCenter, u" ORDER BY IE_AL,M_OR"_qs},
        {u"IE_SA"_qs, u"SALDO FISICO"_qs, 105, Qt::AlignRight, u" ORDER BY IE_AL,IE_SA"_qs, u"#,##0.000"_qs},
    };
}

QList<LookupCaller> callers() {
    return {
        {u"A1"_qs, u"TEst_g_ComprXConsum"_qs, u"L1"_qs, u"IE_CO"_qs},
        {u"A2"_qs, u"TEst_g_ComprXConsum"_qs, u"L2"_qs, u"IE_CO"_qs},
        {u"B1"_qs, u"TEst2_g_ComprXConsum"_qs, u"L1"_qs, u"IE_CO"_qs},
        {u"B2"_qs, u"TEst2_g_ComprXConsum"_qs, u"L2"_qs, u"IE_CO"_qs},
        {u"C1"_qs, u"TEst_g_ConsumoVeic"_qs, u"mat1"_qs, u"IE_CO"_qs},
        {u"C2"_qs, u"TEst_g_ConsumoVeic"_qs, u"mat2"_qs, u"IE_CO"_qs},
    };
}
} // namespace

TT_con_material::TT_con_material(QWidget* owner)
    : TLookupWindow(owner, u"Consulta Cadastro Itens de Estoque"_qs, 677, gridColumns(), callers(), u"IE_AL"_qs) {
    setObjectName(u"T_con_material"_qs);
}

// The warehouse code is read at each call, not stored. Without M_CO=IE_CO each item would pair
// with every ESTMATER row.
QStringList TT_con_material::baseStatement() const {
    return {"Select * from ESTITEM,ESTMATER NOHOLDLOCK WHERE IE_AL=" + quoted(Generic::warehouseCode) +
            " AND M_CO=IE_CO"};
}
