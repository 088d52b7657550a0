/*
 * Sets up the daily tachograph chart with integer goals under FRO_04_D; its detail window and
 * statement are template arguments in the header, not settings.
 */
#include "u_Fro_g_OcorrTacog.h"

TFro_g_OcorrTacog::TFro_g_OcorrTacog(QWidget* owner)
    : TListedDayWindow(owner,
                       {.caption = QStringLiteral("Gráfico das Ocorrências do Tacógrafo (Diário)"),
                        .goalKey = QStringLiteral("FRO_04_D"),
                        .goalsAsIntegers = true,
                        .weekdayLabel = QString()},
                       QStringLiteral("I1"), QStringLiteral("I2")) {}
