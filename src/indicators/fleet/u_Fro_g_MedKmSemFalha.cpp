#include "u_Fro_g_MedKmSemFalha.h"

#include "core/fixed_point.h"
#include "framework/entry_field.h"
#include "indicators/fleet/km_without_failure.h"
#include "indicators/fleet/u_Fro_c_MedKmSemFalha.h"

TFro_g_MedKmSemFalha::TFro_g_MedKmSemFalha(QWidget* owner) : TDailyChartWindow(owner, QString()) {
    setObjectName(QStringLiteral("Fro_g_MedKmSemFalha"));
    setWindowTitle(QStringLiteral("Gráfico das Médias de Km sem Falha (Diário)"));
}

QString TFro_g_MedKmSemFalha::chosenDay() const {
    return findChild<TDataEdit*>(QStringLiteral("d1"))->Text();
}

QStringList TFro_g_MedKmSemFalha::titleLines() const {
    return {QStringLiteral("MÉDIAS DE KM SEM FALHA"),
            QStringLiteral("No período de ") + Per1()->Text() + QStringLiteral(" a ") + Per2()->Text()};
}

double TFro_g_MedKmSemFalha::entryValue(const QString& entry) {
    return FixedPoint::toDouble(KmWithoutFailure::ofDay(m_query1, PeriodList::entryDate(entry)));
}

QDialog* TFro_g_MedKmSemFalha::detailWindow() {
    return new TFro_c_MedKmSemFalha(this);
}
