/*
 * Sets up the monthly voucher share chart, which leads to the daily one. Its goal is met at or
 * below the target, since a lower share is better, and its line bounds are plain text fields
 * rather than three-character codes.
 */
#include "u_Rec_g2_VtReceita.h"

#include "framework/chart_view.h"
#include "indicators/revenue/u_Rec_g_VtReceita.h"

using namespace gi;

TRec_g2_VtReceita::TRec_g2_VtReceita(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico do Percentual de Vale Transporte sobre Receita (Mensal)"),
                        .goalKey = QStringLiteral("REC_02_M"),
                        .colourRule = ColourRule::AtOrBelow,
                        .emptiesEndMonthWhenReversed = true,
                        .daily = &dailyWindowOf<TRec_g_VtReceita>},
                       QStringLiteral("G1"), QStringLiteral("G2"), LineRangeFields::Kind::PlainText) {
    VtReceita::setShareFormats(chartView()->chart());
}
