#include "u_Fro_g_OcorrTacog.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/fleet/u_Fro_c_OcorrTacog.h"

using Generic::quoted;
using Generic::sqlDate;

// the lower-case "ó" is the title's own
const QString TFro_g_OcorrTacog::kTitle = QStringLiteral("OCORRÊNCIAS DO TACóGRAFO");
const QString TFro_g_OcorrTacog::kSum = QStringLiteral("Select SUM(T_OCO) FROM MANTACOG NOHOLDLOCK WHERE T_EMP= ");

QStringList TFro_g_OcorrTacog::vehicleLines(const OccurrenceRange& range) {
    return range.boundLines(QStringLiteral(" AND T_CAR >= "), QStringLiteral(" AND T_CAR <= "));
}

TFro_g_OcorrTacog::TFro_g_OcorrTacog(QWidget* owner)
    : TDailyChartWindow(owner, QString()), m_range(this, QStringLiteral("I1"), QStringLiteral("I2")) {
    setObjectName(QStringLiteral("Fro_g_OcorrTacog"));
    setWindowTitle(QStringLiteral("Gráfico das Ocorrências do Tacógrafo (Diário)"));
}

QStringList TFro_g_OcorrTacog::titleLines() const {
    return m_range.titles(kTitle, Per1()->Text(), Per2()->Text());
}

double TFro_g_OcorrTacog::entryValue(const QString& entry) {
    const QStringList lines = QStringList{kSum + quoted(Generic::companyCode) + QStringLiteral(" AND T_DAT=") +
                                          sqlDate(PeriodList::entryDate(entry))} +
                              vehicleLines(m_range);
    return static_cast<double>(OccurrenceRange::count(m_query1, lines));
}

QDialog* TFro_g_OcorrTacog::detailWindow() {
    const QDate day = PeriodList::entryDate(findChild<TDataEdit*>(QStringLiteral("d1"))->Text());
    auto* detail = new TFro_c_OcorrTacog(this);
    detail->setStatement(QStringList{QStringLiteral("Select * from MANTACOG NOHOLDLOCK WHERE T_EMP=") +
                                     quoted(Generic::companyCode) + QStringLiteral(" AND T_DAT=") + sqlDate(day)} +
                         vehicleLines(m_range) + QStringList{QStringLiteral(" ORDER BY T_EMP,T_DAT ")});
    return detail;
}
