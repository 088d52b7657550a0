#include "u_Fro_g2_OcorrPane.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/fleet/u_Fro_g_OcorrPane.h"

using Generic::quoted;
using Generic::sqlDate;

TFro_g2_OcorrPane::TFro_g2_OcorrPane(QWidget* owner)
    : TMonthlyChartWindow(owner), m_range(this, QStringLiteral("J1"), QStringLiteral("J2")) {
    setObjectName(QStringLiteral("Fro_g2_OcorrPane"));
    setWindowTitle(QStringLiteral("Gráfico das Ocorrências de Pane (Mensal)"));
}

QStringList TFro_g2_OcorrPane::titleLines() const {
    return m_range.titles(TFro_g_OcorrPane::kTitle, d1()->Text(), d2()->Text());
}

double TFro_g2_OcorrPane::entryValue(const QString& entry) {
    // each end of the range applies on its own here, as in the detail of a day
    const QStringList lines =
        QStringList{QStringLiteral("Select count(*) FROM MANOCORR NOHOLDLOCK WHERE B_EMP= ") +
                    quoted(Generic::companyCode) + QStringLiteral(" AND B_DAT>=") + sqlDate(firstDay(entry)) +
                    QStringLiteral(" AND B_DAT<=") + sqlDate(lastDay(entry))} +
        TFro_g_OcorrPane::vehicleLines(m_range);
    return static_cast<double>(OccurrenceRange::count(m_query1, lines));
}
