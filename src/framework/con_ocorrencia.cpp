/*
 * Describes a lookup over the RECINFRA table by handing its columns and callers to the
 * TLookupWindow constructor and its query to baseStatement().
 */
#include "con_ocorrencia.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

namespace {
QList<GridColumn> gridColumns() {
    return {
        {u"I_CO"_qs, u"CÓDIGO"_qs, 76, Qt::AlignHCenter, u" ORDER BY I_CO"_qs},
        {u"I_DE"_qs, u"DESCRIÇÃO"_qs, 448, Qt::AlignLeft, u" ORDER BY I_DE"_qs},
    };
}

// Both rows name the same window and column; only the field differs, L1 or L2.
QList<LookupCaller> callers() {
    return {
        {u"A1"_qs, u"TOpe_g_OcorrDiscipl"_qs, u"L1"_qs, u"I_CO"_qs},
        {u"A2"_qs, u"TOpe_g_OcorrDiscipl"_qs, u"L2"_qs, u"I_CO"_qs},
    };
}
} // namespace

TT_con_ocorrencia::TT_con_ocorrencia(QWidget* owner)
    : TLookupWindow(owner, u"Consulta Ocorrências Disciplinares"_qs, 559, gridColumns(), callers(), u"I_CO"_qs) {
    setObjectName(u"T_con_ocorrencia"_qs);
}

// There is no WHERE clause, so the whole table is listed.
QStringList TT_con_ocorrencia::baseStatement() const {
    return {"Select * from RECINFRA NOHOLDLOCK"};
}
