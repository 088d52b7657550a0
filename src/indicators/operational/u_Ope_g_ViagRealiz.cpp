#include "u_Ope_g_ViagRealiz.h"

#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_ViagRealiz.h"

#include <QComboBox>

TOpe_g_ViagRealiz::TOpe_g_ViagRealiz(QWidget* owner)
    : TDailyChartWindow(owner), m_filter(this, QStringLiteral("E1"), QStringLiteral("E2")) {
    setObjectName(QStringLiteral("Ope_g_ViagRealiz"));
    setWindowTitle(QStringLiteral("Gráfico das Viagens Realizadas (Diário)"));
}

QStringList TOpe_g_ViagRealiz::titleLines() const {
    return QStringList{QStringLiteral("VIAGENS REALIZADAS NO PERÍODO DE ") + Per1()->Text() + QStringLiteral(" a ") +
                           Per2()->Text(),
                       QStringLiteral("Dia da Semana ( ") + Dias()->currentText() + QStringLiteral(" )")} +
           m_filter.rangeTitles();
}

double TOpe_g_ViagRealiz::entryValue(const QString& entry) {
    const QDate day = PeriodList::entryDate(entry);
    return m_filter.trips(m_query1, day, day, true);
}

QDialog* TOpe_g_ViagRealiz::detailWindow() {
    return new TOpe_c_ViagRealiz(this);
}
