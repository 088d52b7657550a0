#pragma once

#include "core/db/query.h"
#include "framework/grid_model.h"

#include <QDialog>

namespace gi {
class QueryTableModel;
} // namespace gi
class QSortFilterProxyModel;
class QTableView;
class TitleHeader;
struct Spreadsheet;

// A window listing records in a read-only grid: columns given as data, a click on a column title lists again by
// that column's order clause, titles painted grey with the ordered column in lavender. Ctrl+C copies the selected
// rows; the context menu saves the listing as CSV or as a spreadsheet. A search text narrows the rows shown to those
// with the text in any cell; what is copied, saved and totalled is the rows shown.
class TGridWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr std::uint32_t kTitleColour = 15262695;
    static constexpr std::uint32_t kOrderedTitleColour = 15648449;

    TGridWindow(QWidget* owner, QList<GridColumn> columns);
    // Horizontal room a column title needs in the title font.
    int titleWidth(int position) const;
    ~TGridWindow() override;

    // Lists the records ordered by the column at `position` (0-based).
    void DBGrid1TitleClick(int position);
    // A click on a column's title: the listing by that column, or, on the column the rows are listed by, the same
    // order reversed (and back again on the next click) when its order clause is a plain list of columns.
    void titleClicked(int position);
    bool listedDescending() const { return m_descending; }

    QTableView* grid() const { return m_grid; }
    GridModel* gridModel() const { return m_gridModel; }
    int orderedColumn() const { return m_orderedColumn; }
    std::uint32_t titleColour(int position) const;
    // The statement of the last listing.
    QString listingSql() const { return m_sql.text(); }

    // Shows only the rows holding `text` in one of their cells (any case); an empty text shows every row.
    void setSearchText(const QString& text);
    // "1,118 registros · Total: 12,345.67": the rows shown and the sum of every totalled column over them.
    QString totalsLine() const;

    // The listing as text: the titles, then the rows as shown (all of them, fetching what the grid has not shown).
    QList<QStringList> rows() const;
    QString csv() const;
    bool saveCsv(const QString& path, QString* error = nullptr) const;
    // The listing as a spreadsheet: the caption above, numbers as numbers, dates as dates.
    Spreadsheet spreadsheet() const;
    bool saveSpreadsheet(const QString& path, QString* error = nullptr) const;
    void copySelection() const;

signals:
    // After a listing and after the search text changed.
    void shownRowsChanged();

protected:
    // The statement without its order clause, line by line.
    virtual QStringList baseStatement() const = 0;
    // Whether a click on this column's title is ignored (the previous order and highlight stay).
    virtual bool ignoresTitleClick(int position) const;
    virtual void afterListing() {}
    // Runs once, when the window is first shown.
    virtual void FormActivate() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Background of the grid, as a Windows colour value.
    void setGridColour(std::uint32_t colour);
    // Client width that shows every column at its present width.
    int columnsWidth() const;
    // The size the window opens with; a width of 0 opens it as wide as its columns. The window stays resizable,
    // and after the first listing it widens (within the screen) for columns and a caption that would not fit.
    void setOpeningSize(int width, int height);
    // Widens every column to its title and to the rows listed; the widths given for the columns are minimums.
    void fitColumns();
    const QList<GridColumn>& columns() const { return m_gridModel->columns(); }
    // The row of the listing a cell of the grid shows.
    int listingRow(const QModelIndex& shown) const;
    gi::Connection& connection() const;

    QTableView* m_grid = nullptr;

private:
    void listBy(int position, bool descending);
    void showContextMenu(const QPoint& pos);
    // The listing's rows that are shown, in the order shown, after reading every row of the listing.
    QList<int> shownRows() const;

    gi::QueryTableModel* m_model = nullptr; // owned by the grid model
    GridModel* m_gridModel = nullptr;
    QSortFilterProxyModel* m_shown = nullptr; // the grid's rows: the listing narrowed by the search text
    TitleHeader* m_header = nullptr;
    gi::SqlLines m_sql;
    int m_orderedColumn = -1;
    bool m_descending = false;
    bool m_activated = false;
    bool m_fitted = false;
    int m_openingWidth = 0;
};
