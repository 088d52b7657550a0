#pragma once

#include "framework/chart_window.h"
#include "framework/open_instance.h"
#include "indicators/stock/consumo_veic.h"
#include "indicators/stock/material_range.h"

#include <memory>

class QLineEdit;
class WarehouseList;

// The value of the parts one warehouse issued to each vehicle over a period of days, one bar per vehicle against
// the consumption goal; a click on a vehicle lists its issues.
class TEst_g_ConsumoVeic : public TChartWindow, public OpenInstance<TEst_g_ConsumoVeic> {
    Q_OBJECT
public:
    explicit TEst_g_ConsumoVeic(QWidget* owner);
    ~TEst_g_ConsumoVeic() override;

    void FormActivate() override;
    // The period check on `d1` and `d2`: "&Montar Gráfico" is enabled exactly when both dates are filled.
    void L2Exit();
    void montarClick() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;

    TDataEdit* d1() const { return m_d1; }
    TDataEdit* d2() const { return m_d2; }

protected:
    QStringList titleLines() const override;
    // One point per vehicle, not per period entry: the build adds them itself.
    double entryValue(const QString& /*entry*/) override { return 0; }
    QStringList periodEntries() const override { return {}; }
    QString pointLabel(const QString& entry) const override { return entry; }
    void drillDown(const QString& vehicle) override;
    void clearPeriodFields() override;
    QWidget* firstPeriodField() const override;
    void restoreSharedCodes() override;

private:
    ConsumoVeic::Filter filter() const;

    QLineEdit* m_L1 = nullptr;
    QLineEdit* m_L2 = nullptr;
    TDataEdit* m_d1 = nullptr;
    TDataEdit* m_d2 = nullptr;
    MaterialRange m_items; // `mat1` and `mat2`
    std::unique_ptr<WarehouseList> m_warehouses;
};
