#pragma once

#include "framework/chart_window.h"
#include "framework/open_instance.h"
#include "indicators/fleet/resum_frota.h"

class QCheckBox;
class QRadioButton;

// The company's active fleet counted per year of manufacture or per model year, optionally only the vehicles of the
// kinds of service checked. No period and no goals: the years come from the data. A click on a year lists the
// active vehicles of that year, whatever their kind.
class TFro_g_ResumFrota : public TChartWindow, public OpenInstance<TFro_g_ResumFrota> {
    Q_OBJECT
public:
    explicit TFro_g_ResumFrota(QWidget* owner);

    void FormActivate() override;
    void montarClick() override;
    void todas_as_empresasClick() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;

protected:
    QStringList titleLines() const override;
    // The active vehicles of one year of the chosen kinds.
    double entryValue(const QString& year) override;
    QStringList periodEntries() const override { return {}; }
    QString pointLabel(const QString& year) const override { return year; }
    void drillDown(const QString& year) override;
    void clearPeriodFields() override {}
    QWidget* firstPeriodField() const override;

private:
    // The year column and the kinds of service, as chosen.
    ResumFrota::Filter filter() const;
    // The years of the active vehicles, ascending, whatever their kind.
    QStringList years();

    QRadioButton* m_ano = nullptr;
    QRadioButton* m_modelo = nullptr;
    QCheckBox* m_t1 = nullptr;
    QCheckBox* m_t2 = nullptr;
    QCheckBox* m_t3 = nullptr;
};
