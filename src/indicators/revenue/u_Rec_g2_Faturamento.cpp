#include "u_Rec_g2_Faturamento.h"

#include "core/fixed_point.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"

TRec_g2_Faturamento::TRec_g2_Faturamento(QWidget* owner)
    : TMonthlyChartWindow(owner), m_filter(this, QStringLiteral("F1"), QStringLiteral("F2")) {
    setObjectName(QStringLiteral("Rec_g2_Faturamento"));
    setWindowTitle(QStringLiteral("Gráfico de Faturamento (Mensal)"));
    setAxisFormat(QStringLiteral("#,#0.00"));
    for (int i = 0; i < 5; ++i)
        chartView()->chart().series(i).setValueFormat(QStringLiteral("#,##0.00"));
}

QStringList TRec_g2_Faturamento::titleLines() const {
    return QStringList{QStringLiteral("FATURAMENTO NO PERÍODO DE ") + d1()->Text() + QStringLiteral(" a ") +
                       d2()->Text()} +
           m_filter.rangeTitles();
}

double TRec_g2_Faturamento::entryValue(const QString& entry) {
    return FixedPoint::toDouble(m_filter.billing(m_query1, firstDay(entry), lastDay(entry), false));
}
