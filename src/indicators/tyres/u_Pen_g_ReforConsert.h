#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/tyres/refor_consert.h"

class QRadioButton;

// Tyre retreads and repairs per month, counted or summed, side by side; a click on a month lists the retreads or the
// repairs of that month.
class TPen_g_ReforConsert : public TMonthlyChartWindow, public OpenInstance<TPen_g_ReforConsert> {
    Q_OBJECT
public:
    explicit TPen_g_ReforConsert(QWidget* owner);

    void montarClick() override;
    void tipo1Click() override;
    void ClearChart() override;
    void todas_as_empresasClick() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;

    // What the user chose: counts or costs.
    ReforConsert::Filter filter() const;

protected:
    QStringList titleLines() const override;
    // No goals: the build adds two values per month itself.
    double entryValue(const QString& /*entry*/) override { return 0; }

private:
    QRadioButton* m_quantidade = nullptr;
};
