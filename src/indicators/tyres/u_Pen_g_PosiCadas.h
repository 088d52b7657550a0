#pragma once

#include "framework/chart_window.h"
#include "framework/open_instance.h"

// The company's tyres now, counted by condition (in stock, running, at the retreader, scrapped, sold); a click on a
// condition lists its tyres. No period and no goals.
class TPen_g_PosiCadas : public TChartWindow, public OpenInstance<TPen_g_PosiCadas> {
    Q_OBJECT
public:
    explicit TPen_g_PosiCadas(QWidget* owner);

    void FormActivate() override;
    void montarClick() override;
    void todas_as_empresasClick() override;
    // Empties the series and the foot line; the title lines stay until the next build.
    void ClearChart() override;

protected:
    QStringList titleLines() const override;
    // The build adds one value per condition itself.
    double entryValue(const QString& /*entry*/) override { return 0; }
    QStringList periodEntries() const override { return {}; }
    QString pointLabel(const QString& condition) const override;
    // Lists the tyres of a condition code ("0" to "4").
    void drillDown(const QString& condition) override;
    void clearPeriodFields() override {}
    QWidget* firstPeriodField() const override { return m_companies; }
};
