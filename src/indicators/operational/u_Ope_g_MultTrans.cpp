/*
 * Sets up the monthly fines chart on top of TRecordsChartWindow: the constructor hands over the
 * settings and adds two ranges, which filter() reads whenever a selection is asked for.
 */
#include "u_Ope_g_MultTrans.h"

#include "indicators/operational/u_Ope_c_MultTrans.h"

using namespace gi;

TOpe_g_MultTrans::TOpe_g_MultTrans(QWidget* owner)
    : TRecordsChartWindow(owner, {.name = QStringLiteral("Ope_g_MultTrans"),
                                  .caption = QStringLiteral("Gráfico de Multas de Trânsito (Mensal)"),
                                  .goalKey = QStringLiteral("OPE_06_M"),
                                  .goalsAsIntegers = true,
                                  .colourRule = ColourRule::AtOrBelow,
                                  .detail = &windowOf<TOpe_c_MultTrans>}) {
    m_drivers = addDriverRange(2, QStringLiteral("C1"), QStringLiteral("C2"));
    // licence plates: three letters forced to capitals, a dash, four digits
    m_plates = addVehicleRange(3, QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral(">aaa-9999"));
    // Only fields that already exist can be registered, so this follows both ranges.
    addBounds({m_drivers.first, m_drivers.last, m_plates.first, m_plates.last});
}

// The driver and plate ranges narrow the records but are not named in the titles.
QStringList TOpe_g_MultTrans::titleLines() const {
    return {QStringLiteral("MULTAS DE TRÂNSITO"), periodLine()};
}
