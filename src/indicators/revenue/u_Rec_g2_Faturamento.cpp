/*
 * Sets up the monthly billing chart: its caption and goal key, the daily billing window it leads
 * to, and the request keys of its two line lookups. The series and axis get money formats.
 */
#include "u_Rec_g2_Faturamento.h"

#include "framework/chart_view.h"
#include "indicators/revenue/u_Rec_g_Faturamento.h"

TRec_g2_Faturamento::TRec_g2_Faturamento(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico de Faturamento (Mensal)"),
                        .goalKey = QStringLiteral("REC_01_M"),
                        .emptiesEndMonthWhenReversed = true,
                        .daily = &dailyWindowOf<TRec_g_Faturamento>},
                       QStringLiteral("F1"), QStringLiteral("F2")) {
    Faturamento::setMoneyFormats(chartView()->chart());
}
