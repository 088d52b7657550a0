/*
 * Sets up the daily billing chart, with a label for the weekday, the field `dt1` for the clicked
 * day and the trip sheet list as its detail window. That list reads the day and the lines back
 * from this window.
 */
#include "u_Rec_g_Faturamento.h"

#include "framework/chart_view.h"
#include "indicators/revenue/u_Rec_c_Faturamento.h"

TRec_g_Faturamento::TRec_g_Faturamento(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico de Faturamento (Diário)"),
                        .goalKey = QStringLiteral("REC_01_D"),
                        .weekdayLabel = QStringLiteral("Dia da semana:"),
                        .dayField = QStringLiteral("dt1"),
                        .detail = &windowOf<TRec_c_Faturamento>},
                       QStringLiteral("H1"), QStringLiteral("H2")) {
    Faturamento::setMoneyFormats(chartView()->chart());
}
