/*
 * Draws purchases against consumption month by month, taking the month entries from startBuild and
 * adding a statement per movement group for each. The daily window is handed to the base class as
 * the one to open from a month.
 */
#include "u_Est_g_ComprXConsum.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/stock/u_Est2_g_ComprXConsum.h"

using namespace gi;

TEst_g_ComprXConsum::TEst_g_ComprXConsum(QWidget* owner)
    : TGroupsWindow(owner, {.emptiesEndMonthWhenReversed = true, .daily = &dailyWindowOf<TEst2_g_ComprXConsum>},
                    {QStringLiteral("A1"), QStringLiteral("A2")}) {
    setObjectName(QStringLiteral("Est_g_ComprXConsum"));
    setWindowTitle(QStringLiteral("Gráfico das Compras X Consumo de Peças"));
}

void TEst_g_ComprXConsum::FormActivate() {
    TMonthlyChartWindow::FormActivate();
    m_inputs.fillWarehouses();
}

QStringList TEst_g_ComprXConsum::titleLines() const {
    // The warehouse name goes above the title lines that the daily window shows without it.
    return QStringList{m_inputs.warehouseName()} + ComprXConsum::titleLines(periodShown(), m_inputs.value());
}

void TEst_g_ComprXConsum::montarClick() {
    const QStringList entries = startBuild();
    const ComprXConsum::Filter filter = m_inputs.value();
    for (const QString& entry : entries)
        addPeriod(entry, pointLabel(entry), [&](MovementGroup group) {
            // A month is queried as a range of days, from its first to its last.
            return ComprXConsum::monthStatement(Generic::companyCode, Generic::warehouseCode, firstDay(entry),
                                                lastDay(entry), filter, group);
        });
    showPeriods();
}
