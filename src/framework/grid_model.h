#pragma once

#include <QAbstractTableModel>
#include <QSqlRecord>

#include <functional>

namespace gi {
class QueryTableModel;
} // namespace gi

// One column of a record grid: a field of the listing, or a text computed from the row.
struct GridColumn {
    QString field; // empty for a computed column
    QString title;
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString orderBy;       // the order clause a click on its title lists by; empty: none
    QString displayFormat; // number mask for numeric fields ("#,##0.00"); empty: as read
    std::function<QString(const QSqlRecord& row)> compute;
    // Whether the totals line under a detail grid adds this column up. Only the columns of numbers (the amounts and
    // quantities) are added; a ratio or a reading turns it off.
    bool total = true;
    // A column of numbers drawn other than right-aligned (a centred amount or count, computed or read).
    bool number = false;

    bool isComputed() const { return static_cast<bool>(compute); }
    // A column of numbers, right-aligned or marked: totalled, written to a spreadsheet as numbers and to CSV
    // without thousands separators.
    bool isNumber() const { return number || alignment.testFlag(Qt::AlignRight); }
    bool isTotalled() const { return total && isNumber(); }
};

// The column left out of the totals line (a reading, a ratio or a limit, whose sum means nothing).
inline GridColumn notTotalled(GridColumn column) {
    column.total = false;
    return column;
}

// A column of amounts or quantities drawn centred: numbers all the same.
inline GridColumn ofNumbers(GridColumn column) {
    column.number = true;
    return column;
}

// The grid's view of a listing: its columns in order, numbers in their masks, computed cells worked out once per
// row when the row is first shown (scrolling back does not run them again), rows fetched as the view asks.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(gi::QueryTableModel* source, QList<GridColumn> columns, QObject* parent = nullptr);

    const QList<GridColumn>& columns() const { return m_columns; }
    QSqlRecord record(int row) const;
    // The text a cell shows.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void mapColumns();

    gi::QueryTableModel* m_source;
    bool m_resetting = false;
    QList<GridColumn> m_columns;
    QList<int> m_sourceColumn;
    mutable QHash<qint64, QString> m_computed; // row * column count + column → text
};
