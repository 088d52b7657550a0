#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"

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

protected:
    // No goals: the build adds two values per month itself.
    QString goalKey() const override { return {}; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    double entryValue(const QString& /*entry*/) override { return 0; }
    bool checksMonthOrder() const override { return false; }

private:
    struct Table;
    static const Table kRetreads;
    static const Table kRepairs;
    // The count, or the summed cost, of one table's movements in an entry's month.
    double movements(const Table& table, const QString& entry);

    QRadioButton* m_quantidade = nullptr;
    QRadioButton* m_valor = nullptr;
};
