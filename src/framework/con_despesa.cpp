/*
 * Feeds TLookupWindow with two grid columns, four request keys and a select on CPGCONTA that
 * carries no order, because the order clauses sit with the columns.
 */
#include "con_despesa.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

namespace {
QList<GridColumn> gridColumns() {
    return {
        {u"C_CO"_qs, u"CODIGO"_qs, 80, Qt::AlignHCenter, u" ORDER BY C_EM,C_CO"_qs},
        {u"C_DE"_qs, u"DESCRICAO"_qs, 292, Qt::AlignLeft, u" ORDER BY C_EM,C_DE"_qs},
    };
}

QList<LookupCaller> callers() {
    return {
        {u"A1"_qs, u"TFin_g2_PgtoEfetuado"_qs, u"L1"_qs, u"C_CO"_qs},
        {u"A2"_qs, u"TFin_g2_PgtoEfetuado"_qs, u"L2"_qs, u"C_CO"_qs},
        {u"B1"_qs, u"TFin_g_PgtoEfetuado"_qs, u"L1"_qs, u"C_CO"_qs},
        {u"B2"_qs, u"TFin_g_PgtoEfetuado"_qs, u"L2"_qs, u"C_CO"_qs},
    };
}
} // namespace

TT_con_despesa::TT_con_despesa(QWidget* owner)
    : TLookupWindow(owner, u"Consulta Contas"_qs, 409, gridColumns(), callers(), u"C_CO"_qs) {
    setObjectName(u"T_con_despesa"_qs);
}

// The company is fixed at 001 rather than read from Generic::companyCode, so accounts from 5000 up
// are the same for every company.
QStringList TT_con_despesa::baseStatement() const {
    return {"Select * from CPGCONTA NOHOLDLOCK WHERE C_EM=" + quoted(u"001"_qs) + " AND C_CO>=" + quoted(u"5000"_qs)};
}
