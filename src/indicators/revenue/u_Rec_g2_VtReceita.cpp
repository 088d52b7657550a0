#include "u_Rec_g2_VtReceita.h"

#include "core/fixed_point.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"

TRec_g2_VtReceita::TRec_g2_VtReceita(QWidget* owner)
    : TMonthlyChartWindow(owner),
      m_filter(this, QStringLiteral("G1"), QStringLiteral("G2"), BillingFilter::LineFields::PlainText) {
    setObjectName(QStringLiteral("Rec_g2_VtReceita"));
    setWindowTitle(QStringLiteral("Gráfico do Percentual de Vale Transporte sobre Receita (Mensal)"));
    setShareFormats(chartView()->chart());
}

QStringList TRec_g2_VtReceita::titleLines() const {
    return QStringList{QStringLiteral("PERCENTUAL DE VALE TRANSPORTE S/RECEITA"),
                       QStringLiteral("No período de ") + d1()->Text() + QStringLiteral(" a ") + d2()->Text()} +
           m_filter.rangeTitles();
}

double TRec_g2_VtReceita::entryValue(const QString& entry) {
    return FixedPoint::toDouble(m_filter.voucherShare(m_query1, firstDay(entry), lastDay(entry), false));
}
