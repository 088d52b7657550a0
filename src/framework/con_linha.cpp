/*
 * Feeds TLookupWindow with the columns, request keys and select of a lookup on RECLINHA. The
 * constructor hands over both tables once, while baseStatement reads the current company each time
 * it is called. The select has no order of its own; the order clauses come with the columns.
 */
#include "con_linha.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

namespace {
// Each clause starts with a space so that it can follow the select directly. Rows with equal L_PRE
// or L_DES have no further sort key, so their sequence is not fixed.
QList<GridColumn> gridColumns() {
    return {
        {u"L_COD"_qs, u"CÓDIGO"_qs, 57, Qt::AlignHCenter, u" ORDER BY L_EMP,L_COD"_qs},
        {u"L_PRE"_qs, u"OFICIAL"_qs, 79, Qt::AlignHCenter, u" ORDER BY L_EMP,L_PRE"_qs},
        {u"L_DES"_qs, u"DESCRIÇÃO"_qs, 316, Qt::AlignLeft, u" ORDER BY L_EMP,L_DES"_qs},
    };
}

// Keys go in pairs, one per end of a range: E1 names L1 and E2 names L2 of TOpe_g_ViagRealiz.
// TOpe_g_EstatOperac calls its fields lin1 and lin2 instead.
QList<LookupCaller> callers() {
    return {
        {u"A1"_qs, u"TOpe_g2_PassTransp"_qs, u"L1"_qs, u"L_COD"_qs},
        {u"A2"_qs, u"TOpe_g2_PassTransp"_qs, u"L2"_qs, u"L_COD"_qs},
        {u"B1"_qs, u"TOpe_g2_ViagRealiz"_qs, u"L1"_qs, u"L_COD"_qs},
        {u"B2"_qs, u"TOpe_g2_ViagRealiz"_qs, u"L2"_qs, u"L_COD"_qs},
        {u"C1"_qs, u"TOpe_g_EstatOperac"_qs, u"lin1"_qs, u"L_COD"_qs},
        {u"C2"_qs, u"TOpe_g_EstatOperac"_qs, u"lin2"_qs, u"L_COD"_qs},
        {u"D1"_qs, u"TOpe_g_PassTransp"_qs, u"L1"_qs, u"L_COD"_qs},
        {u"D2"_qs, u"TOpe_g_PassTransp"_qs, u"L2"_qs, u"L_COD"_qs},
        {u"E1"_qs, u"TOpe_g_ViagRealiz"_qs, u"L1"_qs, u"L_COD"_qs},
        {u"E2"_qs, u"TOpe_g_ViagRealiz"_qs, u"L2"_qs, u"L_COD"_qs},
        {u"F1"_qs, u"TRec_g2_Faturamento"_qs, u"L1"_qs, u"L_COD"_qs},
        {u"F2"_qs, u"TRec_g2_Faturamento"_qs, u"L2"_qs, u"L_COD"_qs},
        {u"G1"_qs, u"TRec_g2_VtReceita"_qs, u"L1"_qs, u"L_COD"_qs},
        {u"G2"_qs, u"TRec_g2_VtReceita"_qs, u"L2"_qs, u"L_COD"_qs},
        {u"H1"_qs, u"TRec_g_Faturamento"_qs, u"L1"_qs, u"L_COD"_qs},
        {u"H2"_qs, u"TRec_g_Faturamento"_qs, u"L2"_qs, u"L_COD"_qs},
        {u"I1"_qs, u"TRec_g_VtReceita"_qs, u"L1"_qs, u"L_COD"_qs},
        {u"I2"_qs, u"TRec_g_VtReceita"_qs, u"L2"_qs, u"L_COD"_qs},
    };
}
} // namespace

// The 489 is the column widths, 57+79+316=452, plus 37.
TT_con_linha::TT_con_linha(QWidget* owner)
    : TLookupWindow(owner, u"Consulta Linhas"_qs, 489, gridColumns(), callers(), u"L_COD"_qs) {
    setObjectName(u"T_con_linha"_qs);
}

QStringList TT_con_linha::baseStatement() const {
    return {"Select * from RECLINHA NOHOLDLOCK WHERE L_EMP=" + quoted(Generic::companyCode) + " AND L_LIS=0"};
}
