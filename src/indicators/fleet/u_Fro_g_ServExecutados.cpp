#include "u_Fro_g_ServExecutados.h"

TFro_g_ServExecutados::TFro_g_ServExecutados(QWidget* owner)
    : TListedDayWindow(owner,
                       {.goalKey = QStringLiteral("FRO_03_D"), .goalsAsIntegers = true, .weekdayLabel = QString()},
                       QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("B1"), QStringLiteral("B2")) {
    setObjectName(QStringLiteral("Fro_g_ServExecutados"));
    setWindowTitle(QStringLiteral("Gráfico dos Serviços Executados (Diário)"));
}
