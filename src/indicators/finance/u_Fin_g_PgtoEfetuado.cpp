/*
 * Sets up a daily payments chart without goals and fills it. A build takes the period's entries
 * from startBuild() and turns each one into a single point that carries its value, its label and
 * the entry itself.
 */
#include "u_Fin_g_PgtoEfetuado.h"

#include "framework/chart_view.h"
#include "indicators/finance/u_Fin_c_PgtoEfetuado.h"

#include <QPushButton>

using namespace gi;

TFin_g_PgtoEfetuado::TFin_g_PgtoEfetuado(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico de Pagamentos Efetuados (Diário)"),
                        .footLine = QString(),
                        .weekdayLabel = QString(),
                        .detail = &windowOf<TFin_c_PgtoEfetuado>},
                       QStringLiteral("B1"), QStringLiteral("B2")) {
    // This chart has no goal to edit, so the button stays disabled.
    metasButton()->setEnabled(false);
    chartView()->chart().series(1).setValueFormat(QStringLiteral("#,##0.00"));
}

// Every day of the period, without goal points, foot or weekday line, all in light red.
void TFin_g_PgtoEfetuado::montarClick() {
    const QStringList entries = startBuild();
    for (const QString& entry : entries)
        addValuePoint(entryValue(entry), pointLabel(entry), ChartColours::kBad, entry);
    tipo1Click();
}
