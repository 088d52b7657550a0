#pragma once

#include <QString>

#include <functional>

class QComboBox;
class TChartWindow;

// The warehouse list `todos_os_almoxarifados` of the stock charts: a copy of the main window's warehouses with the
// program's warehouse selected. Choosing an entry makes it the program's warehouse (every later window, the item
// lookup included, works on it) and then runs the window's reaction to the choice.
class WarehouseList {
public:
    // Places the list with its label "Almoxarifado:" at (row, column pair) of the window's inputs.
    WarehouseList(TChartWindow* window, int row, int column, std::function<void()> chosen);

    // Activation: the main window's warehouses, with the current warehouse selected.
    void fill();
    // Puts back the warehouse this window works on, after a window it opened may have chosen another.
    void restoreWarehouseCode() const;
    // The chosen warehouse's name (characters 5 to 44 of its entry).
    QString warehouseName() const;
    QComboBox* combo() const { return m_list; }

    // The choice of an entry.
    void todos_os_almoxarifadosClick();

private:
    QComboBox* m_list = nullptr;
    std::function<void()> m_chosen;
};
