#include "u_Ope_g2_ViagRealiz.h"

#include "framework/entry_field.h"

TOpe_g2_ViagRealiz::TOpe_g2_ViagRealiz(QWidget* owner)
    : TMonthlyChartWindow(owner), m_filter(this, QStringLiteral("B1"), QStringLiteral("B2")) {
    setObjectName(QStringLiteral("Ope_g2_ViagRealiz"));
    setWindowTitle(QStringLiteral("Gráfico das Viagens Realizadas (Mensal)"));
}

QStringList TOpe_g2_ViagRealiz::titleLines() const {
    return QStringList{QStringLiteral("VIAGENS REALIZADAS NO PERÍODO DE ") + d1()->Text() + QStringLiteral(" a ") +
                       d2()->Text()} +
           m_filter.rangeTitles();
}

double TOpe_g2_ViagRealiz::entryValue(const QString& entry) {
    return m_filter.trips(m_query1, firstDay(entry), lastDay(entry), false);
}
