/*
 * Sets up the monthly tachograph chart, with values and titles from `OcorrTacog::Month`.
 */
#include "u_Fro_g2_OcorrTacog.h"

#include "indicators/fleet/u_Fro_g_OcorrTacog.h"

// No `colourRule` is given, so the default of the options applies, unlike in the breakdown chart.
TFro_g2_OcorrTacog::TFro_g2_OcorrTacog(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico das Ocorrências do Tacógrafo (Mensal)"),
                        .goalKey = QStringLiteral("FRO_04_M"),
                        .goalsAsIntegers = true,
                        .emptiesEndMonthWhenReversed = true,
                        .daily = &dailyWindowOf<TFro_g_OcorrTacog>},
                       QStringLiteral("H1"), QStringLiteral("H2")) {}
