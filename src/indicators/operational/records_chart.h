#pragma once

#include "framework/detail_window.h"
#include "framework/monthly_chart_window.h"

class QLineEdit;

// The table an operational records indicator reads: the openings of its chart and detail statements (up to the
// company code) and the conditions on its date column that the first and last day of a month follow.
struct RecordsTable {
    QString chartSelect;
    QString detailSelect;
    QString fromDate;
    QString toDate;
    // Lines the detail adds after the filters (a join with a catalogue); empty for none.
    QStringList detailJoin;
};

// A range of bounds as the user set them, each as its field shows it.
struct TextRange {
    QString first;
    QString last;
};

// One bound of a records filter: the condition the chart writes before the quoted text, the text, and the condition
// the detail writes when it differs from the chart's.
struct RecordsBound {
    QString condition;
    QString text;
    QString detailCondition = {};
};

// What the statements of a records indicator read besides the company and the month: its table, its bounds and
// its own choice lines.
struct RecordsSelection {
    RecordsTable table;
    QList<RecordsBound> bounds;
    QStringList choices;
};

namespace Records {
// The chart's statement of one month: the count or sum of the table's records from `first` to `last`, then a line
// for each bound whose trimmed text is not empty, then the choice lines.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last,
                           const RecordsSelection& selection);
// The detail's statement of a month, without its order clause: the records, the same bound lines in the detail's
// form, the choice lines and the table's join.
QStringList detailStatement(const QString& company, const QDate& first, const QDate& last,
                            const RecordsSelection& selection);
// The text of a masked bound field, or empty when it holds nothing but its mask's dash (the field left empty).
QString unlessEmptyMask(const QString& shown);
} // namespace Records

// A monthly chart of one table's records (counted or summed per month) with no daily level: a click on a month
// keeps its first and last day (`chosenFirstDay`, `chosenLastDay`) and lists that month's records. The chart and its
// detail read the same selection from the indicator's filter.
class TRecordsChartWindow : public TMonthlyChartWindow {
    Q_OBJECT
public:
    TRecordsChartWindow(QWidget* owner, ChartTraits traits);

    void FormActivate() override;
    void todas_as_empresasClick() override;

    // The detail's statement for the month last clicked, without its order clause, with the filter as it is now.
    QStringList detailStatement() const;

protected:
    // The indicator's selection from what its fields hold now.
    virtual RecordsSelection selection() const = 0;
    double entryValue(const QString& entry) override;

    // The first and last field of a range of bounds.
    struct RangeFields {
        QLineEdit* first = nullptr;
        QLineEdit* last = nullptr;
        TextRange value() const { return {shownText(first), shownText(last)}; }
    };
    // Whether a company choice also empties the bound fields.
    enum class CompanyChoice { KeepsBounds, EmptiesBounds };
    // The fields of the bounds, emptied on activation and, when the indicator says so, on a company choice.
    void addBounds(const QList<QLineEdit*>& fields, CompanyChoice companyChoice = CompanyChoice::KeepsBounds);
    // Hands the range in `L1` and `L2` to the monthly base as the filter's first range, which it empties on
    // activation.
    void carriesRange(const RangeFields& range);
    // A field's text as shown: a masked field with its blanks and literals.
    static QString shownText(const QLineEdit* field);
    // A field with an edit mask ("99-99", ">aaa-9999").
    QLineEdit* addMaskedField(const QString& name, const QString& label, const QString& mask, int row, int column);
    // The drivers `mot1` and `mot2` on `row`, each with a lookup of the employees opened by its button for its
    // request key.
    RangeFields addDriverRange(int row, const QString& firstKey, const QString& lastKey,
                               const QString& firstButton = QStringLiteral("SpeedButton2"),
                               const QString& lastButton = QStringLiteral("SpeedButton3"));
    // The vehicles `car1` and `car2` on `row`, plain fields of 8 characters or, with a mask, masked fields, each with
    // a lookup of the vehicles (buttons `BitBtn2` and `SpeedButton1`).
    RangeFields addVehicleRange(int row, const QString& firstKey, const QString& lastKey, const QString& mask = {});
    // "No período de mm/yyyy a mm/yyyy".
    QString periodLine() const;

private:
    QList<QLineEdit*> m_bounds;
    CompanyChoice m_companyChoice = CompanyChoice::KeepsBounds;
};

// What the detail window of a records indicator shows: its object name, its window title before the first listing,
// the text its caption starts with (the month's first and last day follow) and its columns.
struct RecordsDetail {
    QString name;
    QString title;
    QString captionText;
    QList<GridColumn> columns;
};

// The records behind one month of a TRecordsChartWindow, read with that window's filters as they are when the
// listing runs.
class TRecordsDetailWindow : public TDetailWindow {
    Q_OBJECT
public:
    TRecordsDetailWindow(QWidget* owner, const TRecordsChartWindow* chart, RecordsDetail detail);

protected:
    QString caption() const override;
    QStringList baseStatement() const override;

private:
    const TRecordsChartWindow* m_chart;
    QString m_captionText;
};

// A centred detail column ordered by `order` (none for an empty order).
GridColumn recordsColumn(const char* field, const QString& title, int width, const char* order,
                         Qt::Alignment alignment = Qt::AlignHCenter);
