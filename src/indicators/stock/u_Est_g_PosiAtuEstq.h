#pragma once

#include "framework/chart_window.h"
#include "framework/open_instance.h"
#include "indicators/stock/posi_atu_estq.h"

#include <memory>

class QListWidget;
class QRadioButton;
class WarehouseList;

// The present balance of one warehouse per stock group (the "99-99" of the material code), as quantity or as value;
// a click on a group lists its items that have a positive balance. The balance belongs to the warehouse, so the
// window has neither a company list nor a period.
class TEst_g_PosiAtuEstq : public TChartWindow, public OpenInstance<TEst_g_PosiAtuEstq> {
    Q_OBJECT
public:
    explicit TEst_g_PosiAtuEstq(QWidget* owner);
    ~TEst_g_PosiAtuEstq() override;

    void FormActivate() override;
    void montarClick() override;
    void ClearChart() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;

    // The window's own list of the stock groups of the chart (not the main window's period list).
    QListWidget* meses() const { return m_groups; }

protected:
    QStringList titleLines() const override;
    // One point per stock group, not per period entry: the build adds them itself.
    double entryValue(const QString& /*entry*/) override { return 0; }
    QStringList periodEntries() const override { return {}; }
    QString pointLabel(const QString& entry) const override { return entry; }
    void drillDown(const QString& group) override;
    void clearPeriodFields() override {}
    QWidget* firstPeriodField() const override;
    void restoreSharedCodes() override;

private:
    PosiAtuEstq::Filter filter() const;

    QRadioButton* m_quantidade = nullptr;
    QListWidget* m_groups = nullptr;
    std::unique_ptr<WarehouseList> m_warehouses;
};
