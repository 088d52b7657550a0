/*
 * Configures the monthly passengers chart: the key of its goals, their treatment as integers, and
 * the daily window it is linked to through dailyWindowOf.
 */
#include "u_Ope_g2_PassTransp.h"

#include "indicators/operational/u_Ope_g_PassTransp.h"

TOpe_g2_PassTransp::TOpe_g2_PassTransp(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico de Passageiros Transportados (Mensal)"),
                        .goalKey = QStringLiteral("OPE_01_M"),
                        .goalsAsIntegers = true,
                        .daily = &dailyWindowOf<TOpe_g_PassTransp>},
                       QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("M1"), QStringLiteral("M2")) {}
