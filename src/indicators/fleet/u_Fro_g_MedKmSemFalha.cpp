#include "u_Fro_g_MedKmSemFalha.h"

#include "indicators/fleet/u_Fro_c_MedKmSemFalha.h"

TFro_g_MedKmSemFalha::TFro_g_MedKmSemFalha(QWidget* owner)
    : TIndicatorWindow(owner, {.goalKey = QStringLiteral("FRO_01_D"),
                               .weekdayLabel = QString(),
                               .detail = &windowOf<TFro_c_MedKmSemFalha>}) {
    setObjectName(QStringLiteral("Fro_g_MedKmSemFalha"));
    setWindowTitle(QStringLiteral("Gráfico das Médias de Km sem Falha (Diário)"));
}
