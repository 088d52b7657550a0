#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/payroll/dobras.h"

class QCheckBox;
class QRadioButton;

// Double shifts, days off worked and other extra services per month, counted or summed, as three groups of series
// side by side; no goal and no drill-down.
class TFlp_g_Dobras : public TMonthlyChartWindow, public OpenInstance<TFlp_g_Dobras> {
    Q_OBJECT
public:
    explicit TFlp_g_Dobras(QWidget* owner);

    void montarClick() override;
    void tipo1Click() override;
    void ClearChart() override;
    // A click opens nothing: no pointing hand over the bars.
    void Chart1ClickSeries(int /*seriesIndex*/, int /*valueIndex*/) override {}
    bool drillsDown(int /*seriesIndex*/, int /*valueIndex*/) const override { return false; }

protected:
    QStringList titleLines() const override;
    // No goals: the build adds the months' values of the checked kinds itself.
    double entryValue(const QString& /*entry*/) override { return 0; }

private:
    Dobras::Filter filter() const;

    QRadioButton* m_quantidade = nullptr;
    QCheckBox* m_kinds[Dobras::kKinds] = {}; // dobras, folgas, outros: the kinds D_SER 0, 1 and 2
};
