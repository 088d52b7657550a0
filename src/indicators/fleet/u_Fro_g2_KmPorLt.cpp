/*
 * Sets up the monthly km-per-litre chart: the options name its goal and daily window, while
 * `KmPorLt::Month` supplies the values and titles.
 */
#include "u_Fro_g2_KmPorLt.h"

#include "indicators/fleet/u_Fro_g_KmPorLt.h"

TFro_g2_KmPorLt::TFro_g2_KmPorLt(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico de Km por Litro (Mensal)"),
                        .goalKey = QStringLiteral("FRO_02_M"),
                        .emptiesEndMonthWhenReversed = true,
                        .daily = &dailyWindowOf<TFro_g_KmPorLt>},
                       QStringLiteral("D1"), QStringLiteral("D2")) {}
