#pragma once

#include "framework/chart_traits.h"
#include "framework/chart_view.h"
#include "framework/series_groups.h"
#include "indicators/stock/material_range.h"
#include "indicators/stock/stock_movements.h"
#include "indicators/stock/warehouse_list.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
namespace gi {
class Query;
} // namespace gi
class TChartWindow;

// Purchases against consumption of one warehouse, per month and per day, optionally for a range of materials: the
// statements of the values and of the movements of a day, and the inputs both charts share.
namespace ComprXConsum {

// The material range as the item fields show it: an empty field reads "-  -" when trimmed.
struct Filter {
    QString item1, item2;
};

// The range applies only when both ends are given.
bool materialRange(const Filter& filter);
// "Do Item …" when the first item is given, whether or not the range applies.
QStringList itemTitle(const Filter& filter);
// The title lines of both charts after the company name (the monthly one puts the warehouse before them).
QStringList titleLines(const PeriodShown& period, const Filter& filter);

// The value of a group's movements from `first` to `last` of a month, and of one day.
QStringList monthStatement(const QString& company, const QString& warehouse, const QDate& first, const QDate& last,
                           const Filter& filter, MovementGroup group);
QStringList dayStatement(const QString& company, const QString& warehouse, const QDate& day, const Filter& filter,
                         MovementGroup group);

// The movements of a group on one day with their materials, and the caption of their list (`day` as shown).
QStringList detailStatement(const QString& company, const QString& warehouse, const QDate& day, const Filter& filter,
                            MovementGroup group);
QString detailCaption(const QString& day, MovementGroup group);

// What the monthly and the daily chart show besides their period: the warehouse list, the material range with its
// lookups, and the two groups of series ("Compras", "Consumo"). The material range carries over from a month to its
// days, and a monthly window starts with it empty.
class Inputs {
public:
    struct Keys {
        QString item1, item2; // request keys of the material lookups
    };
    // `firstPeriodField` takes the focus after a warehouse choice.
    Inputs(TChartWindow* window, QWidget* firstPeriodField, const Keys& keys);

    Filter value() const;

    // Activation: the main window's warehouses, with the current warehouse selected.
    void fillWarehouses() { m_warehouses->fill(); }
    // Puts back the warehouse this window works on, after a window it opened may have chosen another.
    void restoreWarehouseCode() const { m_warehouses->restoreWarehouseCode(); }
    QString warehouseName() const { return m_warehouses->warehouseName(); }

    // Adds the purchases and then the consumption of one period, each valued by its statement (a sum over no rows
    // reads as 0).
    static void addPeriod(gi::Chart& chart, gi::Query& query, const QString& label,
                          const std::function<QStringList(MovementGroup)>& statement);
    // The group of a series: "Compras" or, any other, "Consumo".
    static MovementGroup groupOf(const gi::Chart& chart, int seriesIndex);

private:
    MaterialRange m_items; // `L1` and `L2`
    // made after the item fields, which come first in the Enter order
    std::unique_ptr<WarehouseList> m_warehouses;
};

// The monthly or the daily chart (`Base` is TMonthlyChartWindow or TDailyChartWindow) without what tells them
// apart, their periods: the inputs, the two groups of series with one point per period, which the window's build
// adds itself (no goals, so no entry values), and a click on a point of either group opening the point's period.
template <class Base> class TGroupsWindow : public Base {
public:
    TGroupsWindow(QWidget* owner, ChartTraits traits, const Inputs::Keys& keys)
        : Base(owner, std::move(traits)), m_inputs(this, this->firstPeriodField(), keys) {}

    // The chart-type buttons set the consumption group like the purchases.
    void tipo1Click() override {
        Base::tipo1Click();
        SeriesGroups::followFirstGroup(this->chartView()->chart());
    }
    void ClearChart() override {
        Base::ClearChart();
        this->chartView()->chart().setLegendVisible(false);
        m_entries.clear();
    }
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override {
        const QString entry = m_entries.value(valueIndex);
        if (entry.isEmpty())
            return;
        m_chosenSeries = seriesIndex;
        this->drillDown(entry);
    }

protected:
    double entryValue(const QString& /*entry*/) override { return 0; }
    void restoreSharedCodes() override {
        Base::restoreSharedCodes();
        m_inputs.restoreWarehouseCode();
    }

    // Adds the purchases and the consumption of the period of `entry`, under `label`.
    void addPeriod(const QString& entry, const QString& label,
                   const std::function<QStringList(MovementGroup)>& statement) {
        Inputs::addPeriod(this->chartView()->chart(), this->m_query1, label, statement);
        m_entries << entry;
    }
    // After the last period: the legend names both groups.
    void showPeriods() {
        this->chartView()->chart().setLegendVisible(true);
        tipo1Click();
    }

    // The group of the point last clicked.
    MovementGroup chosenGroup() const { return Inputs::groupOf(this->chartView()->chart(), m_chosenSeries); }

private:
    // made before the inputs, which call ClearChart, which empties them
    QStringList m_entries; // the period entry of each point
    int m_chosenSeries = 0;

protected:
    Inputs m_inputs;
};

} // namespace ComprXConsum
