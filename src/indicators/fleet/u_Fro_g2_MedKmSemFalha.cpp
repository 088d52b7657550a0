#include "u_Fro_g2_MedKmSemFalha.h"

#include "core/fixed_point.h"
#include "framework/entry_field.h"
#include "indicators/fleet/km_without_failure.h"

TFro_g2_MedKmSemFalha::TFro_g2_MedKmSemFalha(QWidget* owner) : TMonthlyChartWindow(owner) {
    setObjectName(QStringLiteral("Fro_g2_MedKmSemFalha"));
    setWindowTitle(QStringLiteral("Gráfico das Médias de Km sem Falha (Mensal)"));
}

QStringList TFro_g2_MedKmSemFalha::titleLines() const {
    return {QStringLiteral("MÉDIAS DE KM SEM FALHA"),
            QStringLiteral("No período de ") + d1()->Text() + QStringLiteral(" a ") + d2()->Text()};
}

double TFro_g2_MedKmSemFalha::entryValue(const QString& entry) {
    return FixedPoint::toDouble(KmWithoutFailure::ofMonth(m_query1, firstDay(entry), lastDay(entry)));
}
