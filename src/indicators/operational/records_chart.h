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

// A monthly chart of one table's records (counted or summed per month) with no daily level: a click on a month
// fills the hidden `dt1` and `dt2` and lists that month's records. The chart and its detail share the filters:
// range bounds, each a line of its own when its field is filled, and the indicator's own choices.
class RecordsChartWindow : public TMonthlyChartWindow {
    Q_OBJECT
public:
    RecordsChartWindow(QWidget* owner, RecordsTable table);

    void FormActivate() override;
    void todas_as_empresasClick() override;

    // The detail's statement for the month in `dt1` and `dt2`, without its order clause.
    QStringList detailStatement() const;
    // The clicked month's first and last day as shown ("dd/mm/yyyy").
    QString clickedFirst() const;
    QString clickedLast() const;

protected:
    ColourRule colourRule() const override { return ColourRule::AtOrBelow; }
    double entryValue(const QString& entry) override;

    // A bound field adds `chartCondition` (or, in the detail, `detailCondition`) followed by its quoted text when
    // it is used: its trimmed text is not empty and, for a masked field, not just the mask's dash.
    void addBound(QLineEdit* field, const QString& chartCondition, const QString& detailCondition = {});
    static bool isUsed(const QLineEdit* field);
    static QString fieldText(const QLineEdit* field);
    // A field with an edit mask ("99-99", ">aaa-9999").
    QLineEdit* addMaskedField(const QString& name, const QString& label, const QString& mask, int row, int column);
    // The indicator's own filter lines after the bounds; the same in the chart and the detail.
    virtual QStringList choiceLines() const { return {}; }
    // Whether a company choice also empties the bound fields.
    virtual bool companyChoiceEmptiesBounds() const { return false; }
    // "No período de mm/yyyy a mm/yyyy".
    QString periodLine() const;

private:
    struct Bound {
        QLineEdit* field;
        QString chartCondition;
        QString detailCondition;
    };
    QStringList filterLines(bool detail) const;
    QString firstLine(const QString& select, const QDate& first, const QDate& last) const;

    RecordsTable m_table;
    QList<Bound> m_bounds;
};

// The records behind one month of a RecordsChartWindow, read with that window's filters as they are when the
// listing runs. The caption is the indicator's text followed by the month's first and last day.
class RecordsDetailWindow : public TDetailWindow {
    Q_OBJECT
public:
    RecordsDetailWindow(QWidget* owner, const RecordsChartWindow* chart, QList<GridColumn> columns,
                        const QString& captionText);

protected:
    QString caption() const override;
    QStringList baseStatement() const override;

private:
    const RecordsChartWindow* m_chart;
    QString m_captionText;
};

// A centred detail column ordered by `order` (none for an empty order).
GridColumn recordsColumn(const char* field, const QString& title, int width, const char* order,
                         Qt::Alignment alignment = Qt::AlignHCenter);
