/*
 * Sets the options of the monthly payments chart, including the daily window it leads to; the
 * titles and sums come from PgtoEfetuado::Month.
 */
#include "u_Fin_g2_PgtoEfetuado.h"

#include "framework/chart_view.h"
#include "indicators/finance/u_Fin_g_PgtoEfetuado.h"

using namespace gi;

TFin_g2_PgtoEfetuado::TFin_g2_PgtoEfetuado(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico de Pagamentos Efetuados (Mensal)"),
                        .goalKey = QStringLiteral("FIN_01_M"),
                        .colourRule = ColourRule::AtOrBelow,
                        .footLine = QString(),
                        .emptiesEndMonthWhenReversed = true,
                        .daily = &dailyWindowOf<TFin_g_PgtoEfetuado>},
                       QStringLiteral("A1"), QStringLiteral("A2")) {
    // With this format 1234.5 is shown with a thousands separator and two decimals.
    chartView()->chart().series(1).setValueFormat(QStringLiteral("#,##0.00"));
}
