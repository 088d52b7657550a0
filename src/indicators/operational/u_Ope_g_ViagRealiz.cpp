/*
 * Configures the daily trips chart; its inputs, titles and values come from the ViagRealiz::Day
 * declaration that the base class is given.
 */
#include "u_Ope_g_ViagRealiz.h"

#include "indicators/operational/u_Ope_c_ViagRealiz.h"

using namespace gi;

// Settings not named here keep their defaults, goalsAsIntegers among them.
TOpe_g_ViagRealiz::TOpe_g_ViagRealiz(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico das Viagens Realizadas (Diário)"),
                        .goalKey = QStringLiteral("OPE_02_D"),
                        .colourRule = ColourRule::AtOrBelow,
                        .dropsEntriesWithoutValue = true,
                        .detail = &windowOf<TOpe_c_ViagRealiz>},
                       QStringLiteral("E1"), QStringLiteral("E2")) {}
