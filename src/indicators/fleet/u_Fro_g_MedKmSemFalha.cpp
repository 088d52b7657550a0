/*
 * Sets up the daily failure-free kilometre chart with goals under FRO_01_D; no keys follow the
 * settings here, unlike in TFro_g_KmPorLt.
 */
#include "u_Fro_g_MedKmSemFalha.h"

#include "indicators/fleet/u_Fro_c_MedKmSemFalha.h"

TFro_g_MedKmSemFalha::TFro_g_MedKmSemFalha(QWidget* owner)
    : TIndicatorWindow(owner, {.caption = QStringLiteral("Gráfico das Médias de Km sem Falha (Diário)"),
                               .goalKey = QStringLiteral("FRO_01_D"),
                               .weekdayLabel = QString(),
                               .detail = &windowOf<TFro_c_MedKmSemFalha>}) {}
