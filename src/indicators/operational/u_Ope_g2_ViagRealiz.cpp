/*
 * Configures the monthly trips chart: the key of its goals, the AtOrBelow colour rule, the
 * handling of a reversed period, and the daily window it is linked to.
 */
#include "u_Ope_g2_ViagRealiz.h"

#include "indicators/operational/u_Ope_g_ViagRealiz.h"

using namespace gi;

TOpe_g2_ViagRealiz::TOpe_g2_ViagRealiz(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico das Viagens Realizadas (Mensal)"),
                        .goalKey = QStringLiteral("OPE_02_M"),
                        .colourRule = ColourRule::AtOrBelow,
                        .emptiesEndMonthWhenReversed = true,
                        .daily = &dailyWindowOf<TOpe_g_ViagRealiz>},
                       QStringLiteral("B1"), QStringLiteral("B2")) {}
