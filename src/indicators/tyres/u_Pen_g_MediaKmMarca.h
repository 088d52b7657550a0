#pragma once

#include "core/chart/chart.h"
#include "framework/chart_window.h"
#include "framework/open_instance.h"

class QCheckBox;

// The average kilometres the tyres of each brand ran before the retreads of a period, one point per brand against
// the goal line; a click on a brand lists its retreads.
class TPen_g_MediaKmMarca : public TChartWindow, public OpenInstance<TPen_g_MediaKmMarca> {
    Q_OBJECT
public:
    explicit TPen_g_MediaKmMarca(QWidget* owner);

    void FormActivate() override;
    // The period check, when `Per1` or `Per2` is left: "&Montar Gráfico" needs both dates.
    void Per2Exit();
    void montarClick() override;
    void detalhesClick();
    // Completes a legend entry (a brand code) with the brand's description.
    void Chart1GetLegendText(gi::LegendStyle style, int index, QString& text);

    TDataEdit* Per1() const { return m_per1; }
    TDataEdit* Per2() const { return m_per2; }

protected:
    QStringList titleLines() const override;
    double entryValue(const QString& brand) override;
    // The brands with retreads in the period, in code order.
    QStringList periodEntries() const override;
    QString pointLabel(const QString& brand) const override { return brand; }
    void drillDown(const QString& brand) override;
    void clearPeriodFields() override;
    QWidget* firstPeriodField() const override;

private:
    QDate first() const;
    QDate last() const;

    TDataEdit* m_per1 = nullptr;
    TDataEdit* m_per2 = nullptr;
    QCheckBox* m_detalhes = nullptr;
    mutable gi::Query m_brands;
    gi::Query m_legendQuery;
};
