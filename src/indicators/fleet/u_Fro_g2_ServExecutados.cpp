/*
 * Binds the monthly chart of executed services to its goal key FRO_03_M, with integer goals, and
 * to TFro_g_ServExecutados as its daily window, which has a goal key of its own, FRO_03_D.
 */
#include "u_Fro_g2_ServExecutados.h"

#include "indicators/fleet/u_Fro_g_ServExecutados.h"

TFro_g2_ServExecutados::TFro_g2_ServExecutados(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico dos Serviços Executados (Mensal)"),
                        .goalKey = QStringLiteral("FRO_03_M"),
                        .goalsAsIntegers = true,
                        .emptiesEndMonthWhenReversed = true,
                        .daily = &dailyWindowOf<TFro_g_ServExecutados>},
                       QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("A1"), QStringLiteral("A2")) {}
