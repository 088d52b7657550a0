#include "u_Rec_g_Faturamento.h"

#include "core/fixed_point.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "indicators/revenue/u_Rec_c_Faturamento.h"

#include <QComboBox>

TRec_g_Faturamento::TRec_g_Faturamento(QWidget* owner)
    : TDailyChartWindow(owner, QStringLiteral("Dia da semana:"), QStringLiteral("dt1")),
      m_filter(this, QStringLiteral("H1"), QStringLiteral("H2")) {
    setObjectName(QStringLiteral("Rec_g_Faturamento"));
    setWindowTitle(QStringLiteral("Gráfico de Faturamento (Diário)"));
    setAxisFormat(QStringLiteral("#,#0.00"));
    for (int i = 0; i < 5; ++i)
        chartView()->chart().series(i).setValueFormat(QStringLiteral("#,##0.00"));
}

QStringList TRec_g_Faturamento::titleLines() const {
    return QStringList{QStringLiteral("FATURAMENTO NO PERÍODO DE ") + Per1()->Text() + QStringLiteral(" a ") +
                           Per2()->Text(),
                       QStringLiteral("Dia da Semana ( ") + Dias()->currentText() + QStringLiteral(" )")} +
           m_filter.rangeTitles();
}

double TRec_g_Faturamento::entryValue(const QString& entry) {
    const QDate day = PeriodList::entryDate(entry);
    return FixedPoint::toDouble(m_filter.billing(m_query1, day, day, true));
}

QDialog* TRec_g_Faturamento::detailWindow() {
    return new TRec_c_Faturamento(this);
}
