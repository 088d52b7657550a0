#pragma once

#include "indicators/stock/warehouse_list.h"

#include <QDate>
#include <QStringList>

#include <memory>

class Chart;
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
    ~PurchasesConsumption();

    // Activation: the main window's warehouses, with the current warehouse selected.
    void fillWarehouses() { m_warehouses->fill(); }
    // Puts back the warehouse this window works on, after a window it opened may have chosen another.
    void restoreWarehouseCode() const { m_warehouses->restoreWarehouseCode(); }

    QString warehouseName() const { return m_warehouses->warehouseName(); }
    // The material range applies only when both ends are given.
    bool materialRange() const;
    // "Do Item …" when the first item is given.
    QStringList itemTitle() const;

    // The value of a group's movements from `first` to `last` (one day when `daily`).
    double value(Query& query, Group group, const QDate& first, const QDate& last, bool daily) const;
    void addPoint(Chart& chart, Group group, double value, const QString& label) const;
    // The group of a series: "Compras" or, any other, "Consumo".
    static Group groupOf(const Chart& chart, int seriesIndex);

    // The condition on the movement types of a group.
    static QString typeCondition(Group group);

    // The movements of one day in a group, for the detail window, and its caption.
    QStringList dayListing(const QDate& day, Group group) const;
    static QString dayCaption(const QString& day, Group group);

private:
    QString item(const QLineEdit* field) const;
    QString rangeCondition() const;

    QLineEdit* m_L1 = nullptr;
    QLineEdit* m_L2 = nullptr;
    // a warehouse choice clears the chart and puts the focus on the first period field
    std::unique_ptr<WarehouseList> m_warehouses;
};
