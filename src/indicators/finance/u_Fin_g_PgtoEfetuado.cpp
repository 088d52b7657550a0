#include "u_Fin_g_PgtoEfetuado.h"

#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "indicators/finance/u_Fin_c_PgtoEfetuado.h"

#include <QPushButton>

TFin_g_PgtoEfetuado::TFin_g_PgtoEfetuado(QWidget* owner)
    : TDailyChartWindow(owner, QString()), m_filter(this, QStringLiteral("B1"), QStringLiteral("B2")) {
    setObjectName(QStringLiteral("Fin_g_PgtoEfetuado"));
    setWindowTitle(QStringLiteral("Gráfico de Pagamentos Efetuados (Diário)"));
    findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);
    chartView()->chart().series(1).setValueFormat(QStringLiteral("#,##0.00"));
}

// Every day of the period, without goal points, foot or weekday line, all in light red.
void TFin_g_PgtoEfetuado::montarClick() {
    const QStringList entries = startBuild();
    const BatchScope batch = gatherEntries(entries, false);
    for (const QString& entry : entries)
        addValuePoint(entryValue(entry), pointLabel(entry), ChartColours::kBad, entry);
    tipo1Click();
}

QStringList TFin_g_PgtoEfetuado::titleLines() const {
    return QStringList{QStringLiteral("PAGAMENTOS EFETUADOS NO PERÍODO DE ") + Per1()->Text() + QStringLiteral(" a ") +
                       Per2()->Text()} +
           m_filter.rangeTitles();
}

double TFin_g_PgtoEfetuado::entryValue(const QString& entry) {
    return m_filter.dayPayments(m_query1, PeriodList::entryDate(entry));
}

QDialog* TFin_g_PgtoEfetuado::detailWindow() {
    return new TFin_c_PgtoEfetuado(this);
}
