/*
 * Sets up the daily voucher share chart, with the same colour rule and plain text line fields as
 * the monthly one, and the voucher list of the trip sheets as its detail window.
 */
#include "u_Rec_g_VtReceita.h"

#include "framework/chart_view.h"
#include "indicators/revenue/u_Rec_c_VtReceita.h"

#include <QComboBox>

using namespace gi;

TRec_g_VtReceita::TRec_g_VtReceita(QWidget* owner)
    : TIndicatorWindow(owner,
                       {.caption = QStringLiteral("Gráfico do Percentual de Vale Transporte sobre Receita (Diário)"),
                        .goalKey = QStringLiteral("REC_02_D"),
                        .colourRule = ColourRule::AtOrBelow,
                        .weekdayLabel = QStringLiteral("Dia da semana:"),
                        .detail = &windowOf<TRec_c_VtReceita>},
                       QStringLiteral("I1"), QStringLiteral("I2"), LineRangeFields::Kind::PlainText) {
    // Renames an entry of the existing list, using `PeriodList::WorkingDays` as its index.
    Dias()->setItemText(PeriodList::WorkingDays, QStringLiteral("Dias Úteis"));
    VtReceita::setShareFormats(chartView()->chart());
}
