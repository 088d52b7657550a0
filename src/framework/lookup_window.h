#pragma once

#include "framework/grid_window.h"

class QPushButton;

// A window that asked for a lookup: when the request key is `code`, "&Ok" writes the row's `column` into the field
// `field` of the open window of class `windowClass`.
struct LookupCaller {
    QString code;
    QString windowClass;
    QString field;
    QString column;
};

// A catalogue to pick a code from. The caller sets the request key to its target code and opens the lookup
// modally; "&Ok" (or a double click on a row) writes the chosen code into the caller's field as plain text.
class TLookupWindow : public TGridWindow {
    Q_OBJECT
public:
    TLookupWindow(QWidget* owner, const QString& caption, int clientWidth, QList<GridColumn> columns,
                  QList<LookupCaller> callers, QString keyColumn);

    void BitBtn1Click();
    void BitBtn2Click();
    QPushButton* okButton() const { return m_ok; }

protected:
    void FormActivate() override;
    void afterListing() override;
    // Space above the grid for a window's own controls.
    void reserveTop(QWidget* panel);
    // Enter on the grid picks the highlighted row, as a double click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickRow();

    QList<LookupCaller> m_callers;
    QString m_keyColumn;
    QPushButton* m_ok = nullptr;
    QPushButton* m_retorna = nullptr;
};
