/*
 * Lists the breakdown occurrences of one day, taking that day from the daily chart window each
 * time the caption or the statement is asked for. The daily window must exist by then, as its
 * instance is used without a test.
 */
#include "u_Fro_c_MedKmSemFalha.h"

#include "core/Generic.h"
#include "indicators/fleet/med_km_sem_falha.h"
#include "indicators/fleet/u_Fro_g_MedKmSemFalha.h"

using namespace gi;

namespace {
QList<GridColumn> occurrenceColumns() {
    // Every column brings its own ORDER BY, led by the company code, and the field it sorts by is
    // the one it shows. The widths add up to 1664 (52 + 62 + 65 + 66 + 155 + 1264), more than
    // twice the opening width of 780 set in the constructor.
    return {
        {QStringLiteral("B_TUR"), QStringLiteral("T"), 52, Qt::AlignHCenter, QStringLiteral(" ORDER BY B_EMP,B_TUR")},
        {QStringLiteral("B_GUI"), QStringLiteral("GUIA"), 62, Qt::AlignHCenter,
         QStringLiteral(" ORDER BY B_EMP,B_GUI")},
        {QStringLiteral("B_VEI"), QStringLiteral("VEÍCULO"), 65, Qt::AlignHCenter,
         QStringLiteral(" ORDER BY B_EMP,B_VEI")},
        {QStringLiteral("B_MOT"), QStringLiteral("MOTORISTA"), 66, Qt::AlignHCenter,
         QStringLiteral(" ORDER BY B_EMP,B_MOT")},
        {QStringLiteral("B_LOC"), QStringLiteral("LOCAL"), 155, Qt::AlignLeft, QStringLiteral(" ORDER BY B_EMP,B_LOC")},
        {QStringLiteral("B_DES"), QStringLiteral("DESCRIÇÃO"), 1264, Qt::AlignLeft,
         QStringLiteral(" ORDER BY B_EMP,B_DES")},
    };
}
} // namespace

TFro_c_MedKmSemFalha::TFro_c_MedKmSemFalha(QWidget* owner) : TDetailWindow(owner, occurrenceColumns()) {
    setObjectName(QStringLiteral("Fro_c_MedKmSemFalha"));
    setWindowTitle(QStringLiteral("Consulta Ocorrências de Pane"));
    // the description column is wider than a screen: the grid scrolls sideways instead of the window growing
    setOpeningSize(780, 564);
}

QString TFro_c_MedKmSemFalha::caption() const {
    return QStringLiteral("Consulta Ocorrências de Pane em ") + TFro_g_MedKmSemFalha::instance()->chosenDay();
}

// Company and day are the whole selection; no filter is passed on.
QStringList TFro_c_MedKmSemFalha::baseStatement() const {
    return MedKmSemFalha::detailStatement(Generic::companyCode, TFro_g_MedKmSemFalha::instance()->chosenDate());
}
