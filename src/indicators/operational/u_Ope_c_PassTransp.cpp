/*
 * Lists the trip sheets behind one day of the daily passengers chart. Caption and statement both
 * ask TOpe_g_PassTransp::instance() for the chosen day when called, so that chart must exist by
 * then.
 */
#include "u_Ope_c_PassTransp.h"

#include "core/Generic.h"
#include "indicators/operational/pass_transp.h"
#include "indicators/operational/u_Ope_g_PassTransp.h"

using namespace gi;

TOpe_c_PassTransp::TOpe_c_PassTransp(QWidget* owner)
    : TDetailWindow(owner, TripSheets::columns(QStringLiteral("TUR"), 78), 2) {
    setObjectName(QStringLiteral("Ope_c_PassTransp"));
    setOpeningSize(571, 564);
}

QString TOpe_c_PassTransp::caption() const {
    return QStringLiteral("Consulta Passageiros Transportados em ") + TOpe_g_PassTransp::instance()->chosenDay();
}

QStringList TOpe_c_PassTransp::baseStatement() const {
    const TOpe_g_PassTransp* chart = TOpe_g_PassTransp::instance();
    return PassTransp::detailStatement(Generic::companyCode, chart->chosenDate(), chart->filter());
}
