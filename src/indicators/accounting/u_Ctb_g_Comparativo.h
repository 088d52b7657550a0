#pragma once

#include "core/chart/chart.h"
#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/accounting/comparativo.h"

class QCheckBox;

// The balances of up to six account classes month by month, side by side: the month's movement or the balance
// accumulated since the start of its year, drawn as magnitudes. No goals and no drill-down.
class TCtb_g_Comparativo : public TMonthlyChartWindow, public OpenInstance<TCtb_g_Comparativo> {
    Q_OBJECT
public:
    static constexpr int kClasses = Comparativo::kClasses;

    explicit TCtb_g_Comparativo(QWidget* owner);

    // The field and class check: on leaving `d1` or `d2`, and with `field` null on a click of a class box.
    void d1Exit(TMonthEdit* field) override;
    void montarClick() override;
    void tipo1Click() override;
    void detalhesClick();
    // A click opens nothing: no pointing hand over the bars.
    void Chart1ClickSeries(int /*seriesIndex*/, int /*valueIndex*/) override {}
    bool drillsDown(int /*seriesIndex*/, int /*valueIndex*/) const override { return false; }
    // Names each legend entry after the class of the series it stands for.
    void Chart1GetLegendText(gi::LegendStyle style, int index, QString& text) const;

    // The class box of class k (1 to 6).
    QCheckBox* nat(int k) const { return m_nat[k - 1]; }
    // What the user set: the classes checked and "Acumulado".
    Comparativo::Filter filter() const;

protected:
    QStringList titleLines() const override;
    // The build adds one value per month and class itself.
    double entryValue(const QString& /*entry*/) override { return 0; }

private:
    int checkedClasses() const;

    QCheckBox* m_nat[kClasses] = {};
    QCheckBox* m_acumulado = nullptr;
    QCheckBox* m_detalhes = nullptr;
};
