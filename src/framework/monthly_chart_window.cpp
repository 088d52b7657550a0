/*
 * Implements a chart over a range of months, typed into two fields that share one exit handler.
 * Leaving a field normalises or refuses its month, and the build button is enabled only when both
 * are filled. Clicking a month leads either to a daily window or to a detail window that reads its
 * dates from hidden fields. A period handed over in advance is stored first and written into the
 * fields later, when it is asked for.
 */
#include "monthly_chart_window.h"

#include "core/Generic.h"
#include "core/field_text.h"
#include "core/formats.h"
#include "framework/daily_chart_window.h"
#include "framework/entry_field.h"
#include "framework/field_exit.h"
#include "framework/guard.h"
#include "framework/messages.h"

#include <QComboBox>
#include <QPushButton>

using namespace gi;

namespace {
// Puts the year first so that months compare as plain numbers: "03/2024" becomes 202403, which is
// greater than 202312 for "12/2023".
int yyyymm(const QString& month) {
    return (month.mid(3, 4) + month.left(2)).toInt();
}
// An empty month field still holds its separator, so "/" alone means blank.
bool isFilled(const TMonthEdit* field) {
    return field->Text().trimmed() != u"/";
}

// A hidden date field that carries a date to the detail window, made on the first drill-down.
TDataEdit* hiddenDate(TDataEdit*& field, QWidget* window, const QString& name) {
    // The pointer is taken by reference, so the caller's member keeps the new field and later
    // drill-downs reuse it. The window owns it as its parent.
    if (!field) {
        field = new TDataEdit(window);
        field->setObjectName(name);
        field->hide();
    }
    return field;
}
} // namespace

TMonthlyChartWindow::TMonthlyChartWindow(QWidget* owner, ChartTraits traits) : TChartWindow(owner, std::move(traits)) {
    m_d1 = addField<TMonthEdit>(QStringLiteral("d1"), QStringLiteral("Período Inicial:"), 1, 0, 70);
    m_d2 = addField<TMonthEdit>(QStringLiteral("d2"), QStringLiteral("Período Final:"), 1, 1, 70);
    // Both fields run the same check, since changing either one can reverse the period.
    for (TMonthEdit* field : {m_d1, m_d2})
        connect(field, &TEntryField::exited, this, [this, field] { runGuarded([&] { d1Exit(field); }); });
}

void TMonthlyChartWindow::FormActivate() {
    TChartWindow::FormActivate();
    clearFirstRange();
    clearPeriodFields();
    ClearChart();
    m_montar->setEnabled(false);
    m_d1->setFocus();
}

bool acceptMonth(TMonthEdit* field) {
    // The year is cut by position, so this needs a display format with ten characters and the year
    // last, as in "05/03/2024", which gives "2024".
    const QString currentYear = formatDate(QDate::currentDate(), Generic::displayDateFormat()).mid(6, 4);
    const FieldText::MonthEntry entry = FieldText::checkedMonth(field->Text(), currentYear);
    switch (entry.result) {
    case FieldText::MonthEntry::Empty:
        return false;
    case FieldText::MonthEntry::Accepted:
        // Written back only when the check changed it, for example by adding a leading zero.
        if (field->Text() != entry.text)
            field->setText(entry.text);
        return true;
    case FieldText::MonthEntry::NoSuchMonth:
        Messages::show(QStringLiteral("Mês de Competência não existe"));
        break;
    case FieldText::MonthEntry::WrongYear:
        Messages::show(QStringLiteral("Indique o ano de Competência corretamente"));
        break;
    }
    // Reached only by the two refusals, after their message has been closed.
    field->setText(TMonthEdit::kEmpty);
    FieldExit::rejected(field);
    return false;
}

void TMonthlyChartWindow::d1Exit(TMonthEdit* field) {
    // Disabled first, so that a refused or empty month leaves no way to build with the previous
    // state.
    m_montar->setEnabled(false);
    if (!acceptMonth(field))
        return;
    // From "05/2024" to "03/2024" compares 202403 with 202405 and warns; equal months pass.
    if (traits().checksMonthOrder && isFilled(m_d1) && isFilled(m_d2) && yyyymm(m_d2->Text()) < yyyymm(m_d1->Text())) {
        Messages::show(QStringLiteral("Competência Final menor que a Inicial."));
        // a warning, not a refusal: with the end month kept, a build is still possible
        if (traits().emptiesEndMonthWhenReversed)
            m_d2->setText(TMonthEdit::kEmpty);
        m_d2->setFocus();
    }
    // Tested again after the warning: if the end month was emptied above, the button stays
    // disabled.
    if (isFilled(m_d1) && isFilled(m_d2))
        m_montar->setEnabled(true);
}

QStringList TMonthlyChartWindow::periodEntries() const {
    return PeriodList::monthly(m_d1->Text(), m_d2->Text());
}

QString TMonthlyChartWindow::pointLabel(const QString& entry) const {
    return PeriodList::monthlyLabel(entry);
}

QDate TMonthlyChartWindow::firstDay(const QString& entry) {
    return PeriodList::monthStart(entry);
}

QDate TMonthlyChartWindow::lastDay(const QString& entry) {
    return PeriodList::entryDate(entry);
}

void TMonthlyChartWindow::drillDown(const QString& entry) {
    const QString label = PeriodList::monthlyLabel(entry);
    const QDate first = PeriodList::monthStart(entry);
    const QDate last = Generic::LastDayOfMonth(label);
    if (!traits().daily) {
        // Both dates must be in place before the detail window is opened, because chosenFirstDay()
        // and chosenLastDay() read them from these fields.
        hiddenDate(m_dt1, this, QStringLiteral("dt1"))->setFieldText(formatDate(first, Generic::displayDateFormat()));
        hiddenDate(m_dt2, this, QStringLiteral("dt2"))->setFieldText(formatDate(last, Generic::displayDateFormat()));
        openModal(detailWindow());
        return;
    }
    TDailyChartWindow* daily = traits().daily(this);
    // The period and the filter's ranges are handed over before the window is shown.
    daily->openFor(OpenedPeriod{first, last}, carriedRanges());
    openModal(daily);
}

PeriodShown TMonthlyChartWindow::periodShown() const {
    return {m_d1->Text(), m_d2->Text(), {}};
}

// Empty until a first drill-down into the detail window has made the hidden field.
QString TMonthlyChartWindow::chosenFirstDay() const {
    return m_dt1 ? m_dt1->Text() : QString();
}

QString TMonthlyChartWindow::chosenLastDay() const {
    return m_dt2 ? m_dt2->Text() : QString();
}

void TMonthlyChartWindow::openFor(const QDate& first, const QDate& last) {
    m_openedFirst = first;
    m_openedLast = last;
}

// A window opened without a period has an invalid first date, so its fields are left alone and
// false is returned.
bool TMonthlyChartWindow::fillOpenedPeriod() {
    if (!m_openedFirst.isValid())
        return false;
    m_d1->setText(m_openedFirst.toString(QStringLiteral("MM/yyyy")));
    m_d2->setText(m_openedLast.toString(QStringLiteral("MM/yyyy")));
    return true;
}

bool TMonthlyChartWindow::confirmsBuild() {
    const int from = yyyymm(m_d1->Text()), to = yyyymm(m_d2->Text());
    // Counts both end months: "11/2023" to "02/2024" is 1 * 12 + 2 - 11 + 1 = 4. The question
    // appears from 121 months on; 120 still build without it.
    const int months = (to / 100 - from / 100) * 12 + to % 100 - from % 100 + 1;
    return months <= kMonthsWithoutAsking ||
           Messages::question(
               QStringLiteral("O período tem %1 meses. Deseja montar o gráfico assim mesmo?").arg(months));
}

void TMonthlyChartWindow::clearPeriodFields() {
    m_d1->setText(TMonthEdit::kEmpty);
    m_d2->setText(TMonthEdit::kEmpty);
}

QWidget* TMonthlyChartWindow::firstPeriodField() const {
    return m_d1;
}
