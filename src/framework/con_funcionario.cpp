/*
 * Feeds TLookupWindow with the columns, request keys and select of an employee lookup, whose
 * select is narrowed according to the key held in Generic::requestKey when it is built.
 */
#include "con_funcionario.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

namespace {
// The orders end in FP_COD, so rows with the same name, FP_CON or F_DE still come in a fixed
// sequence.
QList<GridColumn> gridColumns() {
    return {
        {u"FP_COD"_qs, u"REGISTRO"_qs, 66, Qt::AlignHCenter, u" ORDER BY FP_EMP,FP_COD"_qs},
        {u"FP_NOM"_qs, u"NOME"_qs, 300, Qt::AlignLeft, u" ORDER BY FP_EMP,FP_NOM,FP_COD"_qs},
        {u"FP_CON"_qs, u"CON"_qs, 37, Qt::AlignHCenter, u" ORDER BY FP_EMP,FP_CON,FP_COD"_qs},
        {u"F_DE"_qs, u"FUNÇÃO"_qs, 192, Qt::AlignLeft, u" ORDER BY FP_EMP,F_DE,FP_COD"_qs},
    };
}

QList<LookupCaller> callers() {
    return {
        {u"A1"_qs, u"TOpe_g_AcidTran"_qs, u"mot1"_qs, u"FP_COD"_qs},
        {u"A2"_qs, u"TOpe_g_AcidTran"_qs, u"mot2"_qs, u"FP_COD"_qs},
        {u"B1"_qs, u"TOpe_g_AvarVeic"_qs, u"mot1"_qs, u"FP_COD"_qs},
        {u"B2"_qs, u"TOpe_g_AvarVeic"_qs, u"mot2"_qs, u"FP_COD"_qs},
        {u"C1"_qs, u"TOpe_g_MultTrans"_qs, u"mot1"_qs, u"FP_COD"_qs},
        {u"C2"_qs, u"TOpe_g_MultTrans"_qs, u"mot2"_qs, u"FP_COD"_qs},
        {u"D1"_qs, u"TOpe_g_ViagSupr"_qs, u"mot1"_qs, u"FP_COD"_qs},
        {u"D2"_qs, u"TOpe_g_ViagSupr"_qs, u"mot2"_qs, u"FP_COD"_qs},
    };
}
} // namespace

TT_con_funcionario::TT_con_funcionario(QWidget* owner)
    : TLookupWindow(owner, u"Consulta Funcionários"_qs, 632, gridColumns(), callers(), u"FP_COD"_qs) {
    setObjectName(u"T_con_funcionario"_qs);
    setGridColour(14155775);
}

QStringList TT_con_funcionario::baseStatement() const {
    // FP_EMP follows the current company while F_EM stays at 001. The join drops an employee whose
    // FP_FUN has no matching F_CO there.
    QStringList lines{"Select * from FOLFUNCI,FOLFUNCA NOHOLDLOCK where FP_EMP=" + quoted(Generic::companyCode) +
                      " AND F_EM=" + quoted(u"001"_qs) + " AND F_CO=FP_FUN"};
    // Repeats the eight keys of callers(): a key added there alone would list rows of every F_GR.
    static const QStringList everyCaller{u"A1"_qs, u"A2"_qs, u"B1"_qs, u"B2"_qs,
                                         u"C1"_qs, u"C2"_qs, u"D1"_qs, u"D2"_qs};
    // With A1 the select gains a second line; with a key outside the list it stays at one.
    if (everyCaller.contains(Generic::requestKey.value()))
        lines << QStringLiteral(" AND F_GR=2");
    return lines;
}
