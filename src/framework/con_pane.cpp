/*
 * Describes a lookup over the MANPANE table: the constructor passes the columns and callers to
 * TLookupWindow, and baseStatement() gives the filtered query.
 */
#include "con_pane.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

namespace {
QList<GridColumn> gridColumns() {
    return {
        {u"P_CO"_qs, u"CÓDIGO"_qs, 57, Qt::AlignHCenter, u" ORDER BY P_EM,P_CO"_qs},
        {u"P_DE"_qs, u"DESCRIÇÃO"_qs, 373, Qt::AlignLeft, u" ORDER BY P_EM,P_DE"_qs},
    };
}

QList<LookupCaller> callers() {
    return {
        {u"A1"_qs, u"TOpe_g_ViagSupr"_qs, u"L1"_qs, u"P_CO"_qs},
        {u"A2"_qs, u"TOpe_g_ViagSupr"_qs, u"L2"_qs, u"P_CO"_qs},
    };
}
} // namespace

TT_con_pane::TT_con_pane(QWidget* owner)
    : TLookupWindow(owner, u"Consulta Ocorrências de Pane"_qs, 463, gridColumns(), callers(), u"P_CO"_qs) {
    setObjectName(u"T_con_pane"_qs);
}

// P_EM is fixed at 001 here, not taken from Generic. The order clauses start with P_EM too, so
// within this filter they sort by code or description alone.
QStringList TT_con_pane::baseStatement() const {
    return {"Select * from MANPANE NOHOLDLOCK WHERE P_EM=" + quoted(u"001"_qs)};
}
