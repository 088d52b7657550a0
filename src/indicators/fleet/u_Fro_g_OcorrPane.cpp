#include "u_Fro_g_OcorrPane.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/fleet/u_Fro_c_OcorrPane.h"

using Generic::quoted;
using Generic::sqlDate;

const QString TFro_g_OcorrPane::kTitle = QStringLiteral("OCORRÊNCIAS DO PANE");

QStringList TFro_g_OcorrPane::vehicleLines(const OccurrenceRange& range) {
    return range.boundLines(QStringLiteral(" AND B_VEI>="), QStringLiteral(" AND B_VEI<="));
}

TFro_g_OcorrPane::TFro_g_OcorrPane(QWidget* owner)
    : TDailyChartWindow(owner, QString()), m_range(this, QStringLiteral("K1"), QStringLiteral("K2")) {
    setObjectName(QStringLiteral("Fro_g_OcorrPane"));
    setWindowTitle(QStringLiteral("Gráfico das Ocorrências de Pane (Diário)"));
}

QStringList TFro_g_OcorrPane::titleLines() const {
    return m_range.titles(kTitle, Per1()->Text(), Per2()->Text());
}

double TFro_g_OcorrPane::entryValue(const QString& entry) {
    QStringList lines{QStringLiteral("Select count(*) FROM MANOCORR NOHOLDLOCK WHERE B_EMP= ") +
                      quoted(Generic::companyCode) + QStringLiteral(" AND B_DAT = ") +
                      sqlDate(PeriodList::entryDate(entry))};
    // the daily counts take the vehicle range only with both ends given, unlike the monthly counts and the detail
    if (!m_range.vehicle1().isEmpty() && !m_range.vehicle2().isEmpty())
        lines << QStringLiteral(" AND B_VEI >= ") + quoted(m_range.vehicle1()) + QStringLiteral(" AND B_VEI<=") +
                     quoted(m_range.vehicle2());
    return static_cast<double>(OccurrenceRange::count(m_query1, lines));
}

QDialog* TFro_g_OcorrPane::detailWindow() {
    const QDate day = PeriodList::entryDate(findChild<TDataEdit*>(QStringLiteral("d1"))->Text());
    auto* detail = new TFro_c_OcorrPane(this);
    detail->setStatement(QStringList{QStringLiteral("Select * from MANOCORR NOHOLDLOCK WHERE B_EMP=") +
                                     quoted(Generic::companyCode) + QStringLiteral(" AND B_DAT=") + sqlDate(day)} +
                         vehicleLines(m_range) + QStringList{QStringLiteral(" ORDER BY B_EMP,B_DAT ")});
    return detail;
}
