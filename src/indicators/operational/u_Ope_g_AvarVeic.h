#pragma once

#include "framework/open_instance.h"
#include "indicators/operational/avar_veic.h"
#include "indicators/operational/records_chart.h"

// Vehicle damage records per month, for ranges of drivers and vehicles; a click on a month lists its records.
class TOpe_g_AvarVeic : public TRecordsChartWindow, public OpenInstance<TOpe_g_AvarVeic> {
    Q_OBJECT
public:
    explicit TOpe_g_AvarVeic(QWidget* owner);

    AvarVeic::Filter filter() const { return {m_drivers.value(), m_vehicles.value()}; }

protected:
    QStringList titleLines() const override;
    RecordsSelection selection() const override { return AvarVeic::selection(filter()); }

private:
    RangeFields m_drivers, m_vehicles;
};
