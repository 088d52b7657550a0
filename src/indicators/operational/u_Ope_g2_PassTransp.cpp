#include "u_Ope_g2_PassTransp.h"

#include "framework/entry_field.h"

TOpe_g2_PassTransp::TOpe_g2_PassTransp(QWidget* owner)
    : TMonthlyChartWindow(owner), m_filter(this, {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("M1"),
                                                  QStringLiteral("M2")}) {
    setObjectName(QStringLiteral("Ope_g2_PassTransp"));
    setWindowTitle(QStringLiteral("Gráfico de Passageiros Transportados (Mensal)"));
}

QStringList TOpe_g2_PassTransp::titleLines() const {
    QString title = QStringLiteral("PASSAGEIROS TRANSPORTADOS NO PERÍODO DE ") + d1()->Text() + QStringLiteral(" a ") +
                    d2()->Text();
    if (m_filter.payingOnly())
        title += QStringLiteral(" (somente pagantes)");
    return QStringList{title} + m_filter.rangeTitles();
}

double TOpe_g2_PassTransp::entryValue(const QString& entry) {
    return static_cast<double>(m_filter.passengers(m_query1, firstDay(entry), lastDay(entry), false));
}
