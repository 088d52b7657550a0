/*
 * Sets up the monthly chart of suppressed trips, with ranges of vehicles, drivers and reasons. The
 * constructor creates the fields and registers them with the base class; filter() reads them again
 * for each selection.
 */
#include "u_Ope_g_ViagSupr.h"

#include "framework/con_pane.h"
#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_ViagSupr.h"

using namespace gi;

TOpe_g_ViagSupr::TOpe_g_ViagSupr(QWidget* owner)
    : TRecordsChartWindow(owner, {.name = QStringLiteral("Ope_g_ViagSupr"),
                                  .caption = QStringLiteral("Gráfico das Viagens Suprimidas (Mensal)"),
                                  .goalKey = QStringLiteral("OPE_07_M"),
                                  .colourRule = ColourRule::AtOrBelow,
                                  .detail = &windowOf<TOpe_c_ViagSupr>}) {
    m_vehicles = addVehicleRange(2, QStringLiteral("C1"), QStringLiteral("C2"));
    m_drivers = addDriverRange(3, QStringLiteral("D1"), QStringLiteral("D2"));
    m_reasons = {addCodeField(QStringLiteral("L1"), QStringLiteral("Ocorrência Inicial:"), 3, 2, 2),
                 addCodeField(QStringLiteral("L2"), QStringLiteral("Ocorrência Final:"), 3, 3, 2)};
    // Both reason fields open the same lookup window and differ in their request keys, A1 and A2.
    const QString breakdowns = QStringLiteral("Consulta Ocorrências de Pane");
    addLookupButton<TT_con_pane>(m_reasons.first, QStringLiteral("SpeedButton4"), breakdowns, QStringLiteral("A1"));
    addLookupButton<TT_con_pane>(m_reasons.last, QStringLiteral("SpeedButton5"), breakdowns, QStringLiteral("A2"));
    carriesRange(m_reasons);

    // Registered last, once all six fields exist; this window passes EmptiesBounds explicitly
    // rather than leaving the company choice at its default.
    addBounds({m_vehicles.first, m_vehicles.last, m_drivers.first, m_drivers.last, m_reasons.first, m_reasons.last},
              CompanyChoice::EmptiesBounds);
}

ViagSupr::Filter TOpe_g_ViagSupr::filter() const {
    // The values are matched by position, so their order must follow the members of
    // ViagSupr::Filter.
    return {m_vehicles.value(), m_drivers.value(), m_reasons.value()};
}

QStringList TOpe_g_ViagSupr::titleLines() const {
    const TextRange reasons = m_reasons.value();
    QStringList lines{QStringLiteral("VIAGENS SUPRIMIDAS"), periodLine()};
    // Without a first reason no line is added, even when a last one is typed; the filter still
    // carries that bound.
    if (!reasons.first.isEmpty())
        lines << QStringLiteral("Da Ocorrência ") + reasons.first + QStringLiteral(" a ") + reasons.last;
    return lines;
}
