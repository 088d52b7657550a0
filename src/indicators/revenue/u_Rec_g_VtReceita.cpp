#include "u_Rec_g_VtReceita.h"

#include "core/fixed_point.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "indicators/revenue/u_Rec_c_VtReceita.h"

#include <QComboBox>

TRec_g_VtReceita::TRec_g_VtReceita(QWidget* owner)
    : TDailyChartWindow(owner, QStringLiteral("Dia da semana:")),
      m_filter(this, QStringLiteral("I1"), QStringLiteral("I2"), BillingFilter::LineFields::PlainText) {
    setObjectName(QStringLiteral("Rec_g_VtReceita"));
    setWindowTitle(QStringLiteral("Gráfico do Percentual de Vale Transporte sobre Receita (Diário)"));
    Dias()->setItemText(PeriodList::WorkingDays, QStringLiteral("Dias Úteis"));
    setShareFormats(chartView()->chart());
}

QStringList TRec_g_VtReceita::titleLines() const {
    return QStringList{QStringLiteral("PERCENTUAL DE VALE TRANSPORTE S/RECEITA"),
                       QStringLiteral("No período de ") + Per1()->Text() + QStringLiteral(" a ") + Per2()->Text()} +
           m_filter.rangeTitles();
}

double TRec_g_VtReceita::entryValue(const QString& entry) {
    const QDate day = PeriodList::entryDate(entry);
    return FixedPoint::toDouble(m_filter.voucherShare(m_query1, day, day, true));
}

QDialog* TRec_g_VtReceita::detailWindow() {
    return new TRec_c_VtReceita(this);
}
