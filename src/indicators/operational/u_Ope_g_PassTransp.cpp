/*
 * Configures the daily passengers chart and adds no behaviour of its own; the rest comes from the
 * base class built on PassTransp::Day.
 */
#include "u_Ope_g_PassTransp.h"

#include "indicators/operational/u_Ope_c_PassTransp.h"

// Designated initializers must follow the member order of the settings struct, and a setting not
// named keeps its default.
TOpe_g_PassTransp::TOpe_g_PassTransp(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico de Passageiros Transportados (Diário)"),
                        .goalKey = QStringLiteral("OPE_01_D"),
                        .goalsAsIntegers = true,
                        .dropsEntriesWithoutValue = true,
                        .statusShowsLicense = false,
                        .checksPeriodOnActivation = false,
                        .weekdayLabel = QStringLiteral("Dia:"),
                        .detail = &windowOf<TOpe_c_PassTransp>},
                       QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("N1"), QStringLiteral("N2")) {}
