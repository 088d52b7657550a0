#include "u_Fro_g_KmPorLt.h"

#include "core/fixed_point.h"
#include "framework/entry_field.h"
#include "indicators/fleet/u_For_c_KmPorLt.h"

TFro_g_KmPorLt::TFro_g_KmPorLt(QWidget* owner)
    : TDailyChartWindow(owner, QString()), m_filter(this, QStringLiteral("E1"), QStringLiteral("E2")) {
    setObjectName(QStringLiteral("Fro_g_KmPorLt"));
    setWindowTitle(QStringLiteral("Gráfico de Km por Litro (Diário)"));
}

QStringList TFro_g_KmPorLt::titleLines() const {
    return m_filter.titles(Per1()->Text(), Per2()->Text());
}

double TFro_g_KmPorLt::entryValue(const QString& entry) {
    return FixedPoint::toDouble(m_filter.dayKmPerLitre(m_query1, PeriodList::entryDate(entry)));
}

QDialog* TFro_g_KmPorLt::detailWindow() {
    return new TFor_c_KmPorLt(this);
}
