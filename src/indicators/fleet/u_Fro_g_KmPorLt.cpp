/*
 * Sets up the daily kilometres-per-litre chart with goals under FRO_02_D and TFor_c_KmPorLt as
 * detail; goalsAsIntegers keeps its default, unlike in the counting charts.
 */
#include "u_Fro_g_KmPorLt.h"

#include "indicators/fleet/u_For_c_KmPorLt.h"

TFro_g_KmPorLt::TFro_g_KmPorLt(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico de Km por Litro (Diário)"),
                        .goalKey = QStringLiteral("FRO_02_D"),
                        .weekdayLabel = QString(),
                        .detail = &windowOf<TFor_c_KmPorLt>},
                       QStringLiteral("E1"), QStringLiteral("E2")) {}
