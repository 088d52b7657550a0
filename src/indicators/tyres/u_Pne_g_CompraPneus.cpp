#include "u_Pne_g_CompraPneus.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/tyres/u_Pne_c_CompraPneus.h"

#include <QPushButton>

using Generic::quoted;
using Generic::sqlDate;

TPne_g_CompraPneus::TPne_g_CompraPneus(QWidget* owner) : TMonthlyChartWindow(owner) {
    setObjectName(QStringLiteral("Pne_g_CompraPneus"));
    setWindowTitle(QStringLiteral("Gráfico de Compra de Pneus (Mensal)"));
}

void TPne_g_CompraPneus::montarClick() {
    // only from months the month check accepted: an emptied or refused month disables the button
    if (m_montar->isEnabled())
        TMonthlyChartWindow::montarClick();
}

void TPne_g_CompraPneus::todas_as_empresasClick() {
    QWidget* focused = focusWidget();
    TMonthlyChartWindow::todas_as_empresasClick();
    // another company needs its months typed again; the focus stays where it was
    clearPeriodFields();
    if (focused)
        focused->setFocus();
}

QStringList TPne_g_CompraPneus::titleLines() const {
    return {QStringLiteral("COMPRA DE PNEUS"),
            QStringLiteral("No período de ") + d1()->Text() + QStringLiteral(" a ") + d2()->Text()};
}

double TPne_g_CompraPneus::entryValue(const QString& entry) {
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("Select COUNT(*) FROM PNEPNEU NOHOLDLOCK WHERE P_EM = ") +
                       quoted(Generic::companyCode) + QStringLiteral(" AND P_DA >=") + sqlDate(firstDay(entry)) +
                       QStringLiteral(" AND P_DA <=") + sqlDate(lastDay(entry)));
    m_query1.Open();
    const qint64 count = m_query1.Fields(0).AsInteger();
    m_query1.Close();
    return static_cast<double>(count);
}

void TPne_g_CompraPneus::drillDown(const QString& entry) {
    auto* detail = new TPne_c_CompraPneus(this);
    detail->setStatement({QStringLiteral("Select * from PNEPNEU NOHOLDLOCK WHERE P_EM =") +
                          quoted(Generic::companyCode) + QStringLiteral(" AND P_DA >=") + sqlDate(firstDay(entry)) +
                          QStringLiteral(" AND P_DA <=") + sqlDate(lastDay(entry)) +
                          QStringLiteral(" ORDER BY P_EM,P_NF")});
    openModal(detail);
}
