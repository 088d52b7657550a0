#pragma once

#include "framework/grid_window.h"

class QPushButton;

// The records behind one value of a chart. An indicator's detail window gives its columns (with their order
// clauses), the column it lists by on opening, its caption and its statement, read from the chart window that
// opened it. Under the grid, the number of rows and the totals of its amounts, and a search box.
class TDetailWindow : public TGridWindow {
    Q_OBJECT
public:
    TDetailWindow(QWidget* owner, QList<GridColumn> columns, int defaultColumn = 0);

    void BitBtn2Click();

protected:
    // The caption: the indicator's text followed by the clicked date or period.
    virtual QString caption() const = 0;
    void FormActivate() override;
    // Computed columns and columns without an order clause ignore title clicks.
    bool ignoresTitleClick(int position) const override;

private:
    int m_defaultColumn;
    QPushButton* m_retorna = nullptr;
};
