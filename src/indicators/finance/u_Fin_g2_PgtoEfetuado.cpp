#include "u_Fin_g2_PgtoEfetuado.h"

#include "framework/chart_view.h"
#include "framework/entry_field.h"

TFin_g2_PgtoEfetuado::TFin_g2_PgtoEfetuado(QWidget* owner)
    : TMonthlyChartWindow(owner), m_filter(this, QStringLiteral("A1"), QStringLiteral("A2")) {
    setObjectName(QStringLiteral("Fin_g2_PgtoEfetuado"));
    setWindowTitle(QStringLiteral("Gráfico de Pagamentos Efetuados (Mensal)"));
    chartView()->chart().series(1).setValueFormat(QStringLiteral("#,##0.00"));
}

QStringList TFin_g2_PgtoEfetuado::titleLines() const {
    return QStringList{QStringLiteral("PAGAMENTOS EFETUADOS NO PERÍODO DE ") + d1()->Text() + QStringLiteral(" a ") +
                       d2()->Text()} +
           m_filter.rangeTitles();
}

double TFin_g2_PgtoEfetuado::entryValue(const QString& entry) {
    return m_filter.monthPayments(m_query1, firstDay(entry), lastDay(entry));
}
