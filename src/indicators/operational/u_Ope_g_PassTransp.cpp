#include "u_Ope_g_PassTransp.h"

#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_PassTransp.h"

#include <QComboBox>

TOpe_g_PassTransp::TOpe_g_PassTransp(QWidget* owner)
    : TDailyChartWindow(owner, QStringLiteral("Dia:")),
      m_filter(this, {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("N1"), QStringLiteral("N2")}) {
    setObjectName(QStringLiteral("Ope_g_PassTransp"));
    setWindowTitle(QStringLiteral("Gráfico de Passageiros Transportados (Diário)"));
}

QStringList TOpe_g_PassTransp::titleLines() const {
    return QStringList{QStringLiteral("PASSAGEIROS TRANSPORTADOS NO PERÍODO DE ") + Per1()->Text() +
                       QStringLiteral(" a ") + Per2()->Text(),
                       QStringLiteral("Dia da Semana ( ") + Dias()->currentText() + QStringLiteral(" )")} +
           m_filter.rangeTitles();
}

double TOpe_g_PassTransp::entryValue(const QString& entry) {
    const QDate day = PeriodList::entryDate(entry);
    return static_cast<double>(m_filter.passengers(m_query1, day, day, true));
}

QDialog* TOpe_g_PassTransp::detailWindow() { return new TOpe_c_PassTransp(this); }
