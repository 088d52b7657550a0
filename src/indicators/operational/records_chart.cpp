/*
 * Supplies the common part of charts that count or sum one table's records per month, and of the
 * window that lists the records behind a month. A concrete chart describes its table, bounds and
 * choices in `selection`; `entryValue` turns that into the month's statement and `detailStatement`
 * into the listing's. The detail window keeps no filter of its own but asks its chart for the
 * statement, so both rest on the same selection code.
 */
#include "records_chart.h"

#include "core/Generic.h"
#include "framework/con_funcionario.h"
#include "framework/con_veiculo.h"
#include "framework/entry_field.h"

#include <QLineEdit>

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace {
// Joins the pieces without adding any blank or operator: `select` must end right before the
// company code, and `fromDate` and `toDate` must bring their own " AND " and comparison.
QString firstLine(const QString& select, const RecordsTable& table, const QString& company, const QDate& first,
                  const QDate& last) {
    return select + quoted(company) + table.fromDate + sqlDate(first) + table.toDate + sqlDate(last);
}

// A bound's detail condition replaces the chart's only when `detail` is set and the condition is
// not empty; otherwise both statements use the same one. Bounds whose text is blank are dropped,
// and the choice lines are added as they are, so they must be complete conditions.
QStringList filterLines(const RecordsSelection& selection, bool detail) {
    QStringList lines;
    for (const RecordsBound& bound : selection.bounds)
        if (!bound.text.trimmed().isEmpty())
            lines << (detail && !bound.detailCondition.isEmpty() ? bound.detailCondition : bound.condition) +
                         quoted(bound.text);
    return lines + selection.choices;
}
} // namespace

namespace Records {
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last,
                           const RecordsSelection& selection) {
    return QStringList{firstLine(selection.table.chartSelect, selection.table, company, first, last)} +
           filterLines(selection, false);
}

QStringList detailStatement(const QString& company, const QDate& first, const QDate& last,
                            const RecordsSelection& selection) {
    // The join lines come last, after every filter, so they have to be written as a continuation
    // of the WHERE conditions.
    return QStringList{firstLine(selection.table.detailSelect, selection.table, company, first, last)} +
           filterLines(selection, true) + selection.table.detailJoin;
}

// An empty field with the mask "99-99" shows blanks around the dash, which trims to "-" and
// becomes an empty text. Without this step `filterLines` would take the dash for a real bound.
// Anything else, such as "12-34", is returned unchanged.
QString unlessEmptyMask(const QString& shown) {
    return shown.trimmed() == u"-" ? QString() : shown;
}
} // namespace Records

TRecordsChartWindow::TRecordsChartWindow(QWidget* owner, ChartTraits traits)
    : TMonthlyChartWindow(owner, std::move(traits)) {}

// Only fields registered through `addBounds` are emptied here; a field left out keeps its text
// from one activation to the next.
void TRecordsChartWindow::FormActivate() {
    TMonthlyChartWindow::FormActivate();
    for (QLineEdit* field : m_bounds)
        field->clear();
}

void TRecordsChartWindow::todas_as_empresasClick() {
    TMonthlyChartWindow::todas_as_empresasClick();
    clearPeriodFields();
    if (m_companyChoice == CompanyChoice::EmptiesBounds)
        for (QLineEdit* field : m_bounds)
            field->clear();
}

// Fields add up over several calls, but the choice is one setting for the whole window: after a
// call with `EmptiesBounds`, a second call with the default makes all the bounds survive a company
// choice.
void TRecordsChartWindow::addBounds(const QList<QLineEdit*>& fields, CompanyChoice companyChoice) {
    m_bounds += fields;
    m_companyChoice = companyChoice;
}

void TRecordsChartWindow::carriesRange(const RangeFields& range) {
    carriesRanges(range.first, range.last);
}

// For a masked field Qt's `text()` leaves out the blanks of unfilled positions, while
// `displayText()` keeps them, so a partly filled code keeps its characters in their places.
QString TRecordsChartWindow::shownText(const QLineEdit* field) {
    return field->inputMask().isEmpty() ? field->text() : field->displayText();
}

QLineEdit* TRecordsChartWindow::addMaskedField(const QString& name, const QString& label, const QString& mask, int row,
                                               int column) {
    auto* field = addField<QLineEdit>(name, label, row, column, 70);
    field->setInputMask(qtInputMask(mask));
    return field;
}

TRecordsChartWindow::RangeFields TRecordsChartWindow::addDriverRange(int row, const QString& firstKey,
                                                                     const QString& lastKey, const QString& firstButton,
                                                                     const QString& lastButton) {
    TTextEdit* first = addCodeField(QStringLiteral("mot1"), QStringLiteral("Motorista Inicial:"), 6, row, 0);
    TTextEdit* last = addCodeField(QStringLiteral("mot2"), QStringLiteral("Motorista Final:"), 6, row, 1);
    addLookupButton<TT_con_funcionario>(first, firstButton, QStringLiteral("Consulta Motoristas"), firstKey);
    addLookupButton<TT_con_funcionario>(last, lastButton, QStringLiteral("Consulta Funcionários"), lastKey);
    return {first, last};
}

TRecordsChartWindow::RangeFields TRecordsChartWindow::addVehicleRange(int row, const QString& firstKey,
                                                                      const QString& lastKey, const QString& mask) {
    // One helper makes both ends, so the first and last field are either both masked or both
    // plain.
    const auto field = [&](const QString& name, const QString& label, int column) {
        return mask.isEmpty() ? addPlainField(name, label, 8, row, column)
                              : addMaskedField(name, label, mask, row, column);
    };
    QLineEdit* first = field(QStringLiteral("car1"), QStringLiteral("Veículo Inicial:"), 0);
    QLineEdit* last = field(QStringLiteral("car2"), QStringLiteral("Veículo Final:"), 1);
    const QString hint = QStringLiteral("Consulta Veículos");
    addLookupButton<TT_con_veiculo>(first, QStringLiteral("BitBtn2"), hint, firstKey);
    addLookupButton<TT_con_veiculo>(last, QStringLiteral("SpeedButton1"), hint, lastKey);
    return {first, last};
}

QString TRecordsChartWindow::periodLine() const {
    return QStringLiteral("No período de ") + d1()->Text() + QStringLiteral(" a ") + d2()->Text();
}

// The selection is asked for again for each entry, so `selection` should only read the fields. The
// value is copied out before the query is closed, and a float serves counts and sums alike.
double TRecordsChartWindow::entryValue(const QString& entry) {
    m_query1.Open(Records::monthStatement(Generic::companyCode, firstDay(entry), lastDay(entry), selection()));
    const double value = m_query1.Fields(0).AsFloat();
    m_query1.Close();
    return value;
}

// The chosen days are kept as text and converted back to dates here. The month comes from the
// click, the filter from the fields at the time of the call.
QStringList TRecordsChartWindow::detailStatement() const {
    return Records::detailStatement(Generic::companyCode, PeriodList::entryDate(chosenFirstDay()),
                                    PeriodList::entryDate(chosenLastDay()), selection());
}

// The columns and the caption text are moved out of `detail`, so the body may only use its other
// members, the name and the title. The chart is kept as a plain pointer and must outlive the
// listings of this window.
TRecordsDetailWindow::TRecordsDetailWindow(QWidget* owner, const TRecordsChartWindow* chart, RecordsDetail detail)
    : TDetailWindow(owner, std::move(detail.columns)), m_chart(chart), m_captionText(std::move(detail.captionText)) {
    setObjectName(detail.name);
    setWindowTitle(detail.title);
}

// Nothing is put between the caption text and the first day, so the text must end with its own
// blank.
QString TRecordsDetailWindow::caption() const {
    return m_captionText + m_chart->chosenFirstDay() + QStringLiteral(" a ") + m_chart->chosenLastDay();
}

QStringList TRecordsDetailWindow::baseStatement() const {
    return m_chart->detailStatement();
}

// `order` comes before `alignment` in the parameters but after it in `GridColumn`, so keep the two
// apart when changing either list.
GridColumn recordsColumn(const char* field, const QString& title, int width, const char* order,
                         Qt::Alignment alignment) {
    return GridColumn{QString::fromLatin1(field), title, width, alignment, QString::fromLatin1(order)};
}
