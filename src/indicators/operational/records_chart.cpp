#include "records_chart.h"

#include "core/Generic.h"
#include "framework/entry_field.h"

#include <QLineEdit>

using Generic::quoted;
using Generic::sqlDate;

RecordsChartWindow::RecordsChartWindow(QWidget* owner, RecordsTable table)
    : TMonthlyChartWindow(owner), m_table(std::move(table)) {}

void RecordsChartWindow::FormActivate() {
    TMonthlyChartWindow::FormActivate();
    for (const Bound& bound : m_bounds)
        bound.field->clear();
}

void RecordsChartWindow::todas_as_empresasClick() {
    TMonthlyChartWindow::todas_as_empresasClick();
    clearPeriodFields();
    if (companyChoiceEmptiesBounds())
        for (const Bound& bound : m_bounds)
            bound.field->clear();
}

void RecordsChartWindow::addBound(QLineEdit* field, const QString& chartCondition, const QString& detailCondition) {
    m_bounds.append({field, chartCondition, detailCondition.isEmpty() ? chartCondition : detailCondition});
}

QString RecordsChartWindow::fieldText(const QLineEdit* field) {
    // a masked field reads as shown, blanks and literals included
    return field->inputMask().isEmpty() ? field->text() : field->displayText();
}

bool RecordsChartWindow::isUsed(const QLineEdit* field) {
    const QString text = fieldText(field).trimmed();
    return !text.isEmpty() && !(!field->inputMask().isEmpty() && text == u"-");
}

QLineEdit* RecordsChartWindow::addMaskedField(const QString& name, const QString& label, const QString& mask, int row,
                                              int column) {
    auto* field = addField<QLineEdit>(name, label, row, column, 70);
    field->setInputMask(qtInputMask(mask));
    return field;
}

QString RecordsChartWindow::periodLine() const {
    return QStringLiteral("No período de ") + d1()->Text() + QStringLiteral(" a ") + d2()->Text();
}

QString RecordsChartWindow::clickedFirst() const {
    return findChild<TDataEdit*>(QStringLiteral("dt1"))->Text();
}

QString RecordsChartWindow::clickedLast() const {
    return findChild<TDataEdit*>(QStringLiteral("dt2"))->Text();
}

QString RecordsChartWindow::firstLine(const QString& select, const QDate& first, const QDate& last) const {
    return select + quoted(Generic::companyCode) + m_table.fromDate + sqlDate(first) + m_table.toDate + sqlDate(last);
}

QStringList RecordsChartWindow::filterLines(bool detail) const {
    QStringList lines;
    for (const Bound& bound : m_bounds)
        if (isUsed(bound.field))
            lines << (detail ? bound.detailCondition : bound.chartCondition) + quoted(fieldText(bound.field));
    return lines + choiceLines();
}

double RecordsChartWindow::entryValue(const QString& entry) {
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(firstLine(m_table.chartSelect, firstDay(entry), lastDay(entry)));
    for (const QString& line : filterLines(false))
        m_query1.SQL().Add(line);
    m_query1.Open();
    const double value = m_query1.Fields(0).AsFloat();
    m_query1.Close();
    return value;
}

QStringList RecordsChartWindow::detailStatement() const {
    return QStringList{firstLine(m_table.detailSelect, PeriodList::entryDate(clickedFirst()),
                                 PeriodList::entryDate(clickedLast()))} +
           filterLines(true) + m_table.detailJoin;
}

RecordsDetailWindow::RecordsDetailWindow(QWidget* owner, const RecordsChartWindow* chart, QList<GridColumn> columns,
                                         const QString& captionText)
    : TDetailWindow(owner, std::move(columns)), m_chart(chart), m_captionText(captionText) {}

QString RecordsDetailWindow::caption() const {
    return m_captionText + m_chart->clickedFirst() + QStringLiteral(" a ") + m_chart->clickedLast();
}

QStringList RecordsDetailWindow::baseStatement() const {
    return m_chart->detailStatement();
}

GridColumn recordsColumn(const char* field, const QString& title, int width, const char* order,
                         Qt::Alignment alignment) {
    return GridColumn{QString::fromLatin1(field), title, width, alignment, QString::fromLatin1(order)};
}
