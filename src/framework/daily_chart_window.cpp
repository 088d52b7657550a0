/*
 * Turns two date fields and an optional weekday list into the points of a daily chart. openFor()
 * must fill the fields before FormActivate() builds, because periodEntries() reads them at that
 * moment. A click then reaches drillDown(), which leaves the day in m_d1 for chosenDay() and
 * chosenDate().
 */
#include "daily_chart_window.h"

#include "core/Generic.h"
#include "core/formats.h"
#include "framework/entry_field.h"
#include "framework/guard.h"

#include <QComboBox>
#include <QPushButton>

using namespace gi;

TDailyChartWindow::TDailyChartWindow(QWidget* owner, ChartTraits chartTraits)
    : TChartWindow(owner, std::move(chartTraits)) {
    // Read through traits() because the parameter has already been moved into the base.
    const QString& weekdayLabel = traits().weekdayLabel;
    m_per1 = addField<TDataEdit>(QStringLiteral("Per1"), QStringLiteral("Período Inicial:"), 1, 0, 90);
    m_per2 = addField<TDataEdit>(QStringLiteral("Per2"), QStringLiteral("Período Final:"), 1, 1, 90);
    if (!weekdayLabel.isEmpty()) {
        m_dias = addField<QComboBox>(QStringLiteral("Dias"), weekdayLabel, 1, 2, 120);
        // The order matters, since periodEntries() passes the index on: Terça reaches
        // PeriodList::daily as 3.
        m_dias->addItems({QStringLiteral("Todos os dias"), QStringLiteral("Domingo"), QStringLiteral("Segunda"),
                          QStringLiteral("Terça"), QStringLiteral("Quarta"), QStringLiteral("Quinta"),
                          QStringLiteral("Sexta"), QStringLiteral("Sábado"), QStringLiteral("Dias úteis")});
        // Nothing is selected until openFor() picks index 0.
        m_dias->setCurrentIndex(-1);
    }
    m_d1 = new TDataEdit(this);
    m_d1->setObjectName(traits().dayField);
    m_d1->hide();
    for (TDataEdit* field : {m_per1, m_per2})
        connect(field, &TEntryField::exited, this, [this] { runGuarded([this] { Per2Exit(); }); });
}

// Setting the fields by code emits no exited signal, so the period check has to be called here for
// windows that want it.
void TDailyChartWindow::FormActivate() {
    TChartWindow::FormActivate();
    if (traits().checksPeriodOnActivation)
        Per2Exit();
    build();
}

void TDailyChartWindow::Per2Exit() {
    // Text() keeps the separators, so an empty date trims to "/  /" and not to an empty string.
    m_montar->setEnabled(m_per1->Text().trimmed() != u"/  /" && m_per2->Text().trimmed() != u"/  /");
}

void TDailyChartWindow::openFor(const OpenedPeriod& period, const CarriedRanges& ranges) {
    m_per1->setFieldText(formatDate(period.first, Generic::displayDateFormat()));
    m_per2->setFieldText(formatDate(period.last, Generic::displayDateFormat()));
    receiveRanges(ranges);
    if (m_dias)
        m_dias->setCurrentIndex(0);
}

QString TDailyChartWindow::chosenDay() const {
    return m_d1->Text();
}

QDate TDailyChartWindow::chosenDate() const {
    return PeriodList::entryDate(m_d1->Text());
}

PeriodShown TDailyChartWindow::periodShown() const {
    return {m_per1->Text(), m_per2->Text(), m_dias ? m_dias->currentText() : QString()};
}

// Without a weekday list the filter falls back to AllDays.
QStringList TDailyChartWindow::periodEntries() const {
    return PeriodList::daily(PeriodList::entryDate(m_per1->Text()), PeriodList::entryDate(m_per2->Text()),
                             m_dias ? m_dias->currentIndex() : int{PeriodList::AllDays});
}

QString TDailyChartWindow::pointLabel(const QString& entry) const {
    return PeriodList::dailyLabel(entry);
}

void TDailyChartWindow::drillDown(const QString& entry) {
    // Stored before detailWindow() is called, so chosenDay() already gives the clicked day.
    m_d1->setFieldText(entry);
    openModal(detailWindow());
}

void TDailyChartWindow::clearPeriodFields() {
    m_per1->setFieldText(TDataEdit::kEmpty);
    m_per2->setFieldText(TDataEdit::kEmpty);
}

QWidget* TDailyChartWindow::firstPeriodField() const {
    return m_per1;
}
