/*
 * Sets up the daily breakdown chart with integer goals under FRO_05_D and ColourRule::AtOrBelow,
 * where the daily tachograph and service charts keep the default colour rule.
 */
#include "u_Fro_g_OcorrPane.h"

using namespace gi;

TFro_g_OcorrPane::TFro_g_OcorrPane(QWidget* owner)
    : TListedDayWindow(owner,
                       {.caption = QStringLiteral("Gráfico das Ocorrências de Pane (Diário)"),
                        .goalKey = QStringLiteral("FRO_05_D"),
                        .goalsAsIntegers = true,
                        .colourRule = ColourRule::AtOrBelow,
                        .weekdayLabel = QString()},
                       QStringLiteral("K1"), QStringLiteral("K2")) {}
