#include "u_Fro_g2_ServExecutados.h"

#include "framework/entry_field.h"

TFro_g2_ServExecutados::TFro_g2_ServExecutados(QWidget* owner)
    : TMonthlyChartWindow(owner),
      m_filter(this, {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("A1"), QStringLiteral("A2")}) {
    setObjectName(QStringLiteral("Fro_g2_ServExecutados"));
    setWindowTitle(QStringLiteral("Gráfico dos Serviços Executados (Mensal)"));
}

QStringList TFro_g2_ServExecutados::titleLines() const {
    return m_filter.titles(d1()->Text(), d2()->Text());
}

double TFro_g2_ServExecutados::entryValue(const QString& entry) {
    return static_cast<double>(m_filter.monthCount(m_query1, firstDay(entry), lastDay(entry)));
}
