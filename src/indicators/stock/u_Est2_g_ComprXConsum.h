#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/stock/compr_x_consum.h"

// Purchases against consumption of one warehouse per day, opened from a month of the monthly chart; a click on a
// day lists that day's entries or exits.
class TEst2_g_ComprXConsum : public ComprXConsum::TGroupsWindow<TDailyChartWindow>,
                             public OpenInstance<TEst2_g_ComprXConsum> {
    Q_OBJECT
public:
    explicit TEst2_g_ComprXConsum(QWidget* owner);

    void FormActivate() override;
    void montarClick() override;

protected:
    QStringList titleLines() const override;
    // The days come straight from the two dates: the period list stays empty.
    QStringList periodEntries() const override { return {}; }
    // The entries or the exits of the chosen day, after the group of the point clicked.
    QDialog* detailWindow() override;
};
