/*
 * Sets up the monthly vehicle damage chart with a driver range and a vehicle range. filter() reads
 * both ranges from their fields, and selection() hands the result to AvarVeic.
 */
#include "u_Ope_g_AvarVeic.h"

#include "indicators/operational/u_Ope_c_AvarVeic.h"

using namespace gi;

TOpe_g_AvarVeic::TOpe_g_AvarVeic(QWidget* owner)
    : TRecordsChartWindow(owner, {.name = QStringLiteral("Ope_g_AvarVeic"),
                                  .caption = QStringLiteral("Gráfico de Avarias em Veículo (Mensal)"),
                                  .goalKey = QStringLiteral("OPE_05_M"),
                                  .goalsAsIntegers = true,
                                  .colourRule = ColourRule::AtOrBelow,
                                  .emptiesEndMonthWhenReversed = true,
                                  .detail = &windowOf<TOpe_c_AvarVeic>}) {
    m_drivers = addDriverRange(2, QStringLiteral("B1"), QStringLiteral("B2"));
    m_vehicles = addVehicleRange(3, QStringLiteral("A1"), QStringLiteral("A2"));
    // Both ranges must have been created by now, since their field pointers are passed on here.
    addBounds({m_drivers.first, m_drivers.last, m_vehicles.first, m_vehicles.last});
}

QStringList TOpe_g_AvarVeic::titleLines() const {
    return {QStringLiteral("AVARIAS EM VEÍCULOS"), periodLine()};
}
