/*
 * Fills a drop-down with the main window's warehouses and keeps the program-wide warehouse code in
 * step with it. The first three characters of an entry are the code, by which entries are matched
 * and chosen. The window must call fill() before the list has anything to select or restore.
 */
#include "warehouse_list.h"

#include "core/Generic.h"
#include "framework/chart_window.h"
#include "framework/enter_navigation.h"
#include "framework/guard.h"
#include "framework/session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace gi;

WarehouseList::WarehouseList(TChartWindow* window, int row, int column, std::function<void()> chosen)
    : m_chosen(std::move(chosen)) {
    QGridLayout* grid = window->inputGrid();
    m_list = new QComboBox(grid->parentWidget());
    m_list->setObjectName(QStringLiteral("todos_os_almoxarifados"));
    m_list->setStyleSheet(window->companies()->styleSheet());
    m_list->setMinimumWidth(300);
    auto* label = new QLabel(QStringLiteral("Almoxarifado:"), grid->parentWidget());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(m_list);
    // Each column pair takes two grid columns: pair 2 puts the label in column 4 and the list in
    // columns 5 to 7.
    grid->addWidget(label, row, column * 2);
    grid->addWidget(m_list, row, column * 2 + 1, 1, 3, Qt::AlignLeft);
    installEnterNavigation(m_list);
    // The activated signal comes from the user's choice only, so the selection made by fill() does
    // not trigger the reaction.
    QObject::connect(m_list, &QComboBox::activated, window,
                     [this] { runGuarded([this] { todos_os_almoxarifadosClick(); }); });
}

void WarehouseList::fill() {
    const QComboBox* main = Session::current()->warehouses();
    m_list->clear();
    for (int i = 0; i < main->count(); ++i)
        m_list->addItem(main->itemText(i));
    // Without a matching code the list stays unselected instead of showing its first entry.
    m_list->setCurrentIndex(-1);
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->itemText(i).left(3) == Generic::warehouseCode.value())
            m_list->setCurrentIndex(i);
}

void WarehouseList::todos_os_almoxarifadosClick() {
    // Set before the callback, so that the window's reaction already sees the new warehouse.
    Generic::warehouseCode = m_list->currentText().left(3);
    m_chosen();
}

void WarehouseList::restoreWarehouseCode() const {
    // With nothing selected the program's code is left as it is.
    if (m_list->currentIndex() >= 0)
        Generic::warehouseCode = m_list->currentText().left(3);
}

// Skips the three-character code and the one character after it; empty when nothing is selected.
QString WarehouseList::warehouseName() const {
    return m_list->currentText().mid(4, 40);
}
