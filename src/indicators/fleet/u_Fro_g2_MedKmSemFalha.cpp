/*
 * Sets up the monthly chart of average kilometres without failure, with `MedKmSemFalha::Month`
 * supplying the values and the options linking the daily window.
 */
#include "u_Fro_g2_MedKmSemFalha.h"

#include "indicators/fleet/u_Fro_g_MedKmSemFalha.h"

TFro_g2_MedKmSemFalha::TFro_g2_MedKmSemFalha(QWidget* owner)
    : TIndicatorWindow(owner, {.caption = QStringLiteral("Gráfico das Médias de Km sem Falha (Mensal)"),
                               .goalKey = QStringLiteral("FRO_01_M"),
                               .emptiesEndMonthWhenReversed = true,
                               .daily = &dailyWindowOf<TFro_g_MedKmSemFalha>}) {}
