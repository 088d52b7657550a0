#include "u_Fro_g2_OcorrTacog.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/fleet/u_Fro_g_OcorrTacog.h"

using Generic::quoted;
using Generic::sqlDate;

TFro_g2_OcorrTacog::TFro_g2_OcorrTacog(QWidget* owner)
    : TMonthlyChartWindow(owner), m_range(this, QStringLiteral("H1"), QStringLiteral("H2")) {
    setObjectName(QStringLiteral("Fro_g2_OcorrTacog"));
    setWindowTitle(QStringLiteral("Gráfico das Ocorrências do Tacógrafo (Mensal)"));
}

QStringList TFro_g2_OcorrTacog::titleLines() const {
    return m_range.titles(TFro_g_OcorrTacog::kTitle, d1()->Text(), d2()->Text());
}

double TFro_g2_OcorrTacog::entryValue(const QString& entry) {
    const QStringList lines =
        QStringList{TFro_g_OcorrTacog::kSum + quoted(Generic::companyCode) + QStringLiteral(" AND T_DAT>=") +
                    sqlDate(firstDay(entry)) + QStringLiteral(" AND T_DAT<=") + sqlDate(lastDay(entry))} +
        TFro_g_OcorrTacog::vehicleLines(m_range);
    return static_cast<double>(OccurrenceRange::count(m_query1, lines));
}
