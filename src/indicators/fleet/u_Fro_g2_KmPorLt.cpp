#include "u_Fro_g2_KmPorLt.h"

#include "core/fixed_point.h"
#include "framework/entry_field.h"

TFro_g2_KmPorLt::TFro_g2_KmPorLt(QWidget* owner)
    : TMonthlyChartWindow(owner), m_filter(this, QStringLiteral("D1"), QStringLiteral("D2")) {
    setObjectName(QStringLiteral("Fro_g2_KmPorLt"));
    setWindowTitle(QStringLiteral("Gráfico de Km por Litro (Mensal)"));
}

QStringList TFro_g2_KmPorLt::titleLines() const {
    return m_filter.titles(d1()->Text(), d2()->Text());
}

double TFro_g2_KmPorLt::entryValue(const QString& entry) {
    return FixedPoint::toDouble(m_filter.monthKmPerLitre(m_query1, firstDay(entry), lastDay(entry)));
}
