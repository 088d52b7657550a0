/*
 * Lists the trip sheets behind one day of the daily trips chart. Day and filter are not stored
 * here: caption() and baseStatement() fetch them from TOpe_g_ViagRealiz::instance() on each call,
 * which requires that chart to exist.
 */
#include "u_Ope_c_ViagRealiz.h"

#include "core/Generic.h"
#include "indicators/operational/u_Ope_g_ViagRealiz.h"
#include "indicators/operational/viag_realiz.h"

using namespace gi;

TOpe_c_ViagRealiz::TOpe_c_ViagRealiz(QWidget* owner)
    : TDetailWindow(owner, TripSheets::columns(QStringLiteral("TURNO"), 70), 2) {
    setObjectName(QStringLiteral("Ope_c_ViagRealiz"));
    setWindowTitle(QStringLiteral("Consulta Viagens Realizadas"));
    setOpeningSize(565, 564);
}

QString TOpe_c_ViagRealiz::caption() const {
    return QStringLiteral("Consulta Viagens Realizadas em ") + TOpe_g_ViagRealiz::instance()->chosenDay();
}

QStringList TOpe_c_ViagRealiz::baseStatement() const {
    const TOpe_g_ViagRealiz* chart = TOpe_g_ViagRealiz::instance();
    return ViagRealiz::detailStatement(Generic::companyCode, chart->chosenDate(), chart->filter());
}
