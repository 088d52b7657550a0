#pragma once

#include <QDate>
#include <QStringList>

class Chart;
class QComboBox;
class QLineEdit;
class QWidget;
class Query;
class TChartWindow;

// What the monthly and daily purchases-versus-consumption charts share: the warehouse list, the material range with
// its lookups, the two groups of series ("Compras", "Consumo") and the statements of one period.
class PurchasesConsumption {
public:
    enum Group { Purchases, Consumption };
    struct Keys {
        QString item1, item2; // request keys of the material lookups
    };
    // `firstPeriodField` takes the focus after a warehouse choice.
    PurchasesConsumption(TChartWindow* window, QWidget* firstPeriodField, const Keys& keys);

    // Activation: the main window's warehouses, with the current warehouse selected.
    void fillWarehouses();
    // A warehouse choice: it becomes the program's warehouse, and the chart is cleared.
    void todos_os_almoxarifadosClick();
    // Puts back the warehouse this window works on, after a window it opened may have chosen another.
    void restoreWarehouseCode() const;

    QString warehouseName() const;
    // The material range applies only when both ends are given.
    bool materialRange() const;
    // "Do Item …" when the first item is given.
    QStringList itemTitle() const;

    // The value of a group's movements from `first` to `last` (one day when `daily`).
    double value(Query& query, Group group, const QDate& first, const QDate& last, bool daily) const;
    void addPoint(Chart& chart, Group group, double value, const QString& label) const;
    // The group of a series: "Compras" or, any other, "Consumo".
    static Group groupOf(const Chart& chart, int seriesIndex);

    // The movements of one day in a group, for the detail window, and its caption.
    QStringList dayListing(const QDate& day, Group group) const;
    static QString dayCaption(const QString& day, Group group);

private:
    QString item(const QLineEdit* field) const;
    QString rangeCondition() const;

    TChartWindow* m_window;
    QWidget* m_firstPeriodField;
    QComboBox* m_warehouses = nullptr;
    QLineEdit* m_L1 = nullptr;
    QLineEdit* m_L2 = nullptr;
};
