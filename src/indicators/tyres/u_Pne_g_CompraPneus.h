#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"

// The tyres bought per month, by the purchase dates of the tyre registry, against a goal of whole numbers (fewer is
// better); a click on a month lists the tyres bought in it.
class TPne_g_CompraPneus : public TMonthlyChartWindow, public OpenInstance<TPne_g_CompraPneus> {
    Q_OBJECT
public:
    explicit TPne_g_CompraPneus(QWidget* owner);

    void montarClick() override;
    void todas_as_empresasClick() override;

protected:
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    void drillDown(const QString& entry) override;
};
