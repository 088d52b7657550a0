/*
 * Draws purchases against consumption day by day and opens the movements behind a clicked point.
 * The build walks the calendar from the first date to the last and adds one period per day, with a
 * statement for each movement group. The detail window combines the clicked day and group with the
 * filter read from the inputs at that moment.
 */
#include "u_Est2_g_ComprXConsum.h"

#include "core/Generic.h"
#include "core/formats.h"
#include "framework/entry_field.h"
#include "indicators/stock/u_Est_c_ComprXConsum.h"

using namespace gi;

TEst2_g_ComprXConsum::TEst2_g_ComprXConsum(QWidget* owner)
    : TGroupsWindow(owner,
                    {.dropsEntriesWithoutValue = true, .checksPeriodOnActivation = false, .weekdayLabel = QString()},
                    {QStringLiteral("B1"), QStringLiteral("B2")}) {
    setObjectName(QStringLiteral("Est2_g_ComprXConsum"));
    setWindowTitle(QStringLiteral("Gráfico das Compras X Consumo de Peças"));
}

void TEst2_g_ComprXConsum::FormActivate() {
    // The list must be filled first, because the build started by the base activation reads its
    // filter from m_inputs.
    m_inputs.fillWarehouses();
    TDailyChartWindow::FormActivate(); // builds at once
}

QStringList TEst2_g_ComprXConsum::titleLines() const {
    return ComprXConsum::titleLines(periodShown(), m_inputs.value());
}

void TEst2_g_ComprXConsum::montarClick() {
    startBuild();
    const ComprXConsum::Filter filter = m_inputs.value();
    // every day of the range, straight from the two dates; each point keeps its own date, so that a range over
    // several months opens the right day
    const QDate from = PeriodList::entryDate(Per1()->Text()), to = PeriodList::entryDate(Per2()->Text());
    // Both ends are included, so 30/01 to 02/02 gives four days; an invalid date or a start after
    // the end gives none.
    for (QDate day = from; from.isValid() && to.isValid() && day <= to; day = day.addDays(1)) {
        const QString entry = formatDate(day, Generic::displayDateFormat());
        addPeriod(entry, entry.left(2), [&](MovementGroup group) {
            return ComprXConsum::dayStatement(Generic::companyCode, Generic::warehouseCode, day, filter, group);
        });
    }
    showPeriods();
}

QDialog* TEst2_g_ComprXConsum::detailWindow() {
    auto* detail = new TEst_c_ComprXConsum(this);
    detail->setStatement(ComprXConsum::detailStatement(Generic::companyCode, Generic::warehouseCode, chosenDate(),
                                                       m_inputs.value(), chosenGroup()));
    detail->setCaption(ComprXConsum::detailCaption(chosenDay(), chosenGroup()));
    return detail;
}
