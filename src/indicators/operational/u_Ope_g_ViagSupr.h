#pragma once

#include "framework/open_instance.h"
#include "indicators/operational/records_chart.h"
#include "indicators/operational/viag_supr.h"

// Trips suppressed per month, summed, for ranges of vehicles, drivers and breakdown reasons; a click on a month
// lists its suppressions.
class TOpe_g_ViagSupr : public TRecordsChartWindow, public OpenInstance<TOpe_g_ViagSupr> {
    Q_OBJECT
public:
    explicit TOpe_g_ViagSupr(QWidget* owner);

    ViagSupr::Filter filter() const;

protected:
    QStringList titleLines() const override;
    RecordsSelection selection() const override { return ViagSupr::selection(filter()); }

private:
    RangeFields m_vehicles, m_drivers, m_reasons;
};
