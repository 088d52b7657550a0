/*
 * Sets up the daily chart of executed services with integer goals under FRO_03_D; its four
 * trailing keys differ from the monthly window's F1, F2, A1 and A2.
 */
#include "u_Fro_g_ServExecutados.h"

TFro_g_ServExecutados::TFro_g_ServExecutados(QWidget* owner)
    : TListedDayWindow(owner,
                       {.caption = QStringLiteral("Gráfico dos Serviços Executados (Diário)"),
                        .goalKey = QStringLiteral("FRO_03_D"),
                        .goalsAsIntegers = true,
                        .weekdayLabel = QString()},
                       QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("B1"), QStringLiteral("B2")) {}
