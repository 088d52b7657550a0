#include "u_Fro_g_ServExecutados.h"

#include "framework/entry_field.h"
#include "indicators/fleet/u_Fro_c_ServExecutados.h"

TFro_g_ServExecutados::TFro_g_ServExecutados(QWidget* owner)
    : TDailyChartWindow(owner, QString()),
      m_filter(this, {QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("B1"), QStringLiteral("B2")}) {
    setObjectName(QStringLiteral("Fro_g_ServExecutados"));
    setWindowTitle(QStringLiteral("Gráfico dos Serviços Executados (Diário)"));
}

QStringList TFro_g_ServExecutados::titleLines() const {
    return m_filter.titles(Per1()->Text(), Per2()->Text());
}

double TFro_g_ServExecutados::entryValue(const QString& entry) {
    return static_cast<double>(m_filter.dayCount(m_query1, PeriodList::entryDate(entry)));
}

QDialog* TFro_g_ServExecutados::detailWindow() {
    const QString day = findChild<TDataEdit*>(QStringLiteral("d1"))->Text();
    auto* detail = new TFro_c_ServExecutados(this);
    detail->setStatement(m_filter.dayListing(PeriodList::entryDate(day)));
    return detail;
}
