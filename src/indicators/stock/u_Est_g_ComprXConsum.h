#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/stock/compr_x_consum.h"

// Purchases against consumption of one warehouse per month; a click on a month opens its days.
class TEst_g_ComprXConsum : public ComprXConsum::TGroupsWindow<TMonthlyChartWindow>,
                            public OpenInstance<TEst_g_ComprXConsum> {
    Q_OBJECT
public:
    explicit TEst_g_ComprXConsum(QWidget* owner);

    void FormActivate() override;
    void montarClick() override;

protected:
    QStringList titleLines() const override;
};
