/*
 * Sets up the monthly breakdown chart, with values and titles from `OcorrPane::Month`.
 */
#include "u_Fro_g2_OcorrPane.h"

#include "indicators/fleet/u_Fro_g_OcorrPane.h"

using namespace gi;

// Designated initialisers must follow the order in which the options are declared, so a new one
// cannot go just anywhere.
TFro_g2_OcorrPane::TFro_g2_OcorrPane(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico das Ocorrências de Pane (Mensal)"),
                        .goalKey = QStringLiteral("FRO_05_M"),
                        .goalsAsIntegers = true,
                        .colourRule = ColourRule::AtOrBelow,
                        .emptiesEndMonthWhenReversed = true,
                        .daily = &dailyWindowOf<TFro_g_OcorrPane>},
                       QStringLiteral("J1"), QStringLiteral("J2")) {}
