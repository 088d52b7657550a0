/*
 * Describes the vehicle lookup, which many report windows share. The constructor hands the columns
 * and the list of calling fields to TLookupWindow, and baseStatement() builds a three-table join
 * from the current company code. A new calling window needs its rows in callers(), whereas a new
 * column must come from one of the joined tables.
 */
#include "con_veiculo.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

namespace {
// The clauses begin with C_EMP, which the statement holds to one company, so the next column
// decides the order. The C_PLA clause also names C_CON, likewise fixed by the statement. Most
// others end in C_COD to give equal values, such as the same C_LOT, a stable order.
QList<GridColumn> gridColumns() {
    return {
        {u"C_COD"_qs, u"Nº ORDEM"_qs, 80, Qt::AlignHCenter, u" ORDER BY C_EMP,C_COD"_qs},
        {u"C_PLA"_qs, u"PLACA"_qs, 91, Qt::AlignHCenter, u" ORDER BY C_EMP,C_CON,C_PLA"_qs},
        {u"C_LOT"_qs, u"LOT"_qs, 37, Qt::AlignHCenter, u" ORDER BY C_EMP,C_LOT,C_COD"_qs},
        {u"C_CNU"_qs, u"Nº DO CHASSI"_qs, 166, Qt::AlignHCenter, u" ORDER BY C_EMP,C_CNU,C_COD"_qs},
        {u"C_CFA"_qs, u"FABRIC"_qs, 53, Qt::AlignHCenter, u" ORDER BY C_EMP,C_CFA,C_COD"_qs},
        {u"C_CMO"_qs, u"MODEL"_qs, 53, Qt::AlignHCenter, u" ORDER BY C_EMP,C_CMO,C_COD"_qs},
        {u"A_MA"_qs, u"MARCA DA CARROCERIA"_qs, 149, Qt::AlignHCenter, u" ORDER BY C_EMP,A_MA,C_COD"_qs},
    };
}

// Rows come in pairs, one for each end field of a window: A1 names car1 and A2 names car2. The B
// rows differ from the others in naming C_PLA instead of C_COD, so a row copied from them carries
// the plate column.
QList<LookupCaller> callers() {
    return {
        {u"A1"_qs, u"TOpe_g_AvarVeic"_qs, u"car1"_qs, u"C_COD"_qs},
        {u"A2"_qs, u"TOpe_g_AvarVeic"_qs, u"car2"_qs, u"C_COD"_qs},
        {u"B1"_qs, u"TOpe_g_MultTrans"_qs, u"car1"_qs, u"C_PLA"_qs},
        {u"B2"_qs, u"TOpe_g_MultTrans"_qs, u"car2"_qs, u"C_PLA"_qs},
        {u"C1"_qs, u"TOpe_g_ViagSupr"_qs, u"car1"_qs, u"C_COD"_qs},
        {u"C2"_qs, u"TOpe_g_ViagSupr"_qs, u"car2"_qs, u"C_COD"_qs},
        {u"D1"_qs, u"TFro_g2_KmPorLt"_qs, u"L1"_qs, u"C_COD"_qs},
        {u"D2"_qs, u"TFro_g2_KmPorLt"_qs, u"L2"_qs, u"C_COD"_qs},
        {u"E1"_qs, u"TFro_g_KmPorLt"_qs, u"L1"_qs, u"C_COD"_qs},
        {u"E2"_qs, u"TFro_g_KmPorLt"_qs, u"L2"_qs, u"C_COD"_qs},
        {u"F1"_qs, u"TFro_g2_ServExecutados"_qs, u"L1"_qs, u"C_COD"_qs},
        {u"F2"_qs, u"TFro_g2_ServExecutados"_qs, u"L2"_qs, u"C_COD"_qs},
        {u"G1"_qs, u"TFro_g_ServExecutados"_qs, u"L1"_qs, u"C_COD"_qs},
        {u"G2"_qs, u"TFro_g_ServExecutados"_qs, u"L2"_qs, u"C_COD"_qs},
        {u"H1"_qs, u"TFro_g2_OcorrTacog"_qs, u"L1"_qs, u"C_COD"_qs},
        {u"H2"_qs, u"TFro_g2_OcorrTacog"_qs, u"L2"_qs, u"C_COD"_qs},
        {u"I1"_qs, u"TFro_g_OcorrTacog"_qs, u"L1"_qs, u"C_COD"_qs},
        {u"I2"_qs, u"TFro_g_OcorrTacog"_qs, u"L2"_qs, u"C_COD"_qs},
        {u"J1"_qs, u"TFro_g2_OcorrPane"_qs, u"L1"_qs, u"C_COD"_qs},
        {u"J2"_qs, u"TFro_g2_OcorrPane"_qs, u"L2"_qs, u"C_COD"_qs},
        {u"K1"_qs, u"TFro_g_OcorrPane"_qs, u"L1"_qs, u"C_COD"_qs},
        {u"K2"_qs, u"TFro_g_OcorrPane"_qs, u"L2"_qs, u"C_COD"_qs},
        {u"L1"_qs, u"TEst_g_ConsumoVeic"_qs, u"L1"_qs, u"C_COD"_qs},
        {u"L2"_qs, u"TEst_g_ConsumoVeic"_qs, u"L2"_qs, u"C_COD"_qs},
        {u"M1"_qs, u"TOpe_g2_PassTransp"_qs, u"c1"_qs, u"C_COD"_qs},
        {u"M2"_qs, u"TOpe_g2_PassTransp"_qs, u"c2"_qs, u"C_COD"_qs},
        {u"N1"_qs, u"TOpe_g_PassTransp"_qs, u"c1"_qs, u"C_COD"_qs},
        {u"N2"_qs, u"TOpe_g_PassTransp"_qs, u"c2"_qs, u"C_COD"_qs},
        {u"O1"_qs, u"TOpe_g_EstatOperac"_qs, u"c1"_qs, u"C_COD"_qs},
        {u"O2"_qs, u"TOpe_g_EstatOperac"_qs, u"c2"_qs, u"C_COD"_qs},
    };
}
} // namespace

TT_con_veiculo::TT_con_veiculo(QWidget* owner)
    : TLookupWindow(owner, u"Consulta Veículos"_qs, 670, gridColumns(), callers(), u"C_COD"_qs) {
    setObjectName(u"T_con_veiculo"_qs);
}

// Three tables need two join conditions, A_CO=C_AMA and C_CO=C_CMA; dropping one would multiply
// the rows. Only C_EMP follows the current company: with companyCode 002, A_EM and C_EM still
// match 001. Mind the near-identical names, as C_EM and C_EMP are different columns.
QStringList TT_con_veiculo::baseStatement() const {
    return {"Select * from MANCARRO,MANCARCE,MANCHASS NOHOLDLOCK WHERE C_EMP=" + quoted(Generic::companyCode) +
            " AND C_CON=" + quoted(u"A"_qs) + " AND A_EM=" + quoted(u"001"_qs) + " AND A_CO=C_AMA" +
            " AND C_EM=" + quoted(u"001"_qs) + " AND C_CO=C_CMA"};
}
