/*
 * Builds a grid with a bar beneath it and keeps the two in step. Text typed in the search box goes
 * to setSearchText(), and the grid's shownRowsChanged signal refreshes the totals label. On
 * activation the window takes its caption and lists by the default column; the button and Esc both
 * end in BitBtn2Click().
 */
#include "detail_window.h"

#include "framework/enter_navigation.h"
#include "framework/guard.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TDetailWindow::TDetailWindow(QWidget* owner, QList<GridColumn> columns, int defaultColumn)
    : TGridWindow(owner, std::move(columns)), m_defaultColumn(defaultColumn) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setFrameShape(QFrame::Panel);
    bar->setFrameShadow(QFrame::Raised);
    bar->setFixedHeight(31);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 2, 2, 2);
    m_retorna = new QPushButton(QStringLiteral("&Retorna"), bar);
    m_retorna->setObjectName(QStringLiteral("BitBtn2"));
    // Tab skips the button, and with auto-default off, Enter typed in the search box does not make
    // the dialog press it.
    m_retorna->setFocusPolicy(Qt::ClickFocus);
    m_retorna->setAutoDefault(false);
    QFont bold = m_retorna->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    m_retorna->setFont(bold);
    barLayout->addWidget(m_retorna);
    // the rows listed and their totals, then a search box that narrows the rows as one types
    auto* totals = new QLabel(bar);
    totals->setObjectName(QStringLiteral("Totais"));
    totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    barLayout->addSpacing(8);
    barLayout->addWidget(totals, 1);
    auto* searchLabel = new QLabel(QStringLiteral("&Localizar:"), bar);
    auto* search = new QLineEdit(bar);
    search->setObjectName(QStringLiteral("Localizar"));
    search->setClearButtonEnabled(true);
    search->setFixedWidth(180);
    searchLabel->setBuddy(search);
    barLayout->addWidget(searchLabel);
    barLayout->addWidget(search);
    layout->addWidget(bar);
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) { setSearchText(text); });
    // The label is the connection's context, so the lambda cannot run after the label is
    // destroyed.
    connect(this, &TGridWindow::shownRowsChanged, totals, [this, totals] { totals->setText(totalsLine()); });
    connectClick(m_retorna, this, &TDetailWindow::BitBtn2Click);
    installWindowKeys(this, m_retorna);
    setOpeningSize(0, 564);
}

// The caption is fetched on activation, not in the constructor, where a derived class's override
// could not be reached yet. Opening then follows the same path as a click on the default column's
// title.
void TDetailWindow::FormActivate() {
    setWindowTitle(caption());
    DBGrid1TitleClick(m_defaultColumn);
}

// The position must be a valid column index, since at() does not accept one out of range.
bool TDetailWindow::ignoresTitleClick(int position) const {
    const GridColumn& c = columns().at(position);
    return c.isComputed() || c.orderBy.isEmpty();
}

void TDetailWindow::BitBtn2Click() {
    accept();
}
