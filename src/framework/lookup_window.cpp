/*
 * Lays out a grid with a button bar below it and turns the picked row into text in a field of
 * another open window. Double click, Enter and the confirming button all end in BitBtn1Click,
 * which matches the process-wide request key against the caller list, so that key must be set
 * before the pick. Each listing decides again whether the confirming button is enabled.
 */
#include "lookup_window.h"

#include "core/Generic.h"
#include "framework/enter_navigation.h"
#include "framework/guard.h"
#include "framework/open_windows.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

using namespace gi;

TLookupWindow::TLookupWindow(QWidget* owner, const QString& caption, int clientWidth, QList<GridColumn> columns,
                             QList<LookupCaller> callers, QString keyColumn)
    : TGridWindow(owner, std::move(columns)), m_callers(std::move(callers)), m_keyColumn(std::move(keyColumn)) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::StyledPanel);
    bevel->setFixedHeight(40);
    auto* buttons = new QHBoxLayout(bevel);
    buttons->setContentsMargins(4, 4, 4, 4);
    m_retorna = new QPushButton(QStringLiteral("&Retorna"), bevel);
    m_retorna->setObjectName(QStringLiteral("BitBtn2"));
    m_ok = new QPushButton(QStringLiteral("&Ok"), bevel);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    // Without this, Qt lets a dialog's buttons act as its default on Enter, which would compete
    // with Enter picking a row in the grid.
    for (auto* b : {m_retorna, m_ok}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addWidget(bevel);
    connectClick(m_ok, this, &TLookupWindow::BitBtn1Click);
    connectClick(m_retorna, this, &TLookupWindow::BitBtn2Click);
    // a double click, or Enter, picks the row, as "&Ok" does
    connect(m_grid, &QTableView::doubleClicked, this, &TLookupWindow::pickRow);
    m_grid->installEventFilter(this);
    installWindowKeys(this, m_retorna);
    setOpeningSize(clientWidth, 564);
}

// This path does not go through the button, so its enabled state does not protect it and the row
// count is checked here.
void TLookupWindow::pickRow() {
    // on an empty list there is nothing to pick
    if (gridModel()->rowCount() > 0)
        runGuarded([this] { BitBtn1Click(); });
}

bool TLookupWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pickRow();
            // Consumed, so that the grid does not handle the same key press after the dialog has
            // been accepted.
            return true;
        }
    }
    return TGridWindow::eventFilter(watched, event);
}

// The cast relies on the vertical layout made in the constructor. Inserting at 0 puts a later
// panel above an earlier one.
void TLookupWindow::reserveTop(QWidget* panel) {
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, panel);
}

void TLookupWindow::FormActivate() {
    DBGrid1TitleClick(0);
}

// Only the first row is looked at: an empty listing, or a first row whose key column is blank,
// disables the button.
void TLookupWindow::afterListing() {
    const bool filled =
        gridModel()->rowCount() > 0 && !gridModel()->record(0).value(m_keyColumn).toString().trimmed().isEmpty();
    m_ok->setEnabled(filled);
}

void TLookupWindow::BitBtn1Click() {
    const QString key = Generic::requestKey;
    // The first caller with the matching code is the only one served. With no match nothing is
    // written, yet the dialog is still accepted.
    for (const LookupCaller& caller : m_callers) {
        if (caller.code != key)
            continue;
        // With no current cell the first row is taken.
        const int row = m_grid->currentIndex().isValid() ? listingRow(m_grid->currentIndex()) : 0;
        const QString value = gridModel()->record(row).value(caller.column).toString();
        // If the calling window is no longer open, or has no line edit of that name, the value is
        // dropped silently.
        if (QWidget* window = OpenWindows::find(caller.windowClass))
            if (auto* field = window->findChild<QLineEdit*>(caller.field))
                field->setText(value);
        break;
    }
    accept();
}

void TLookupWindow::BitBtn2Click() {
    reject();
}
