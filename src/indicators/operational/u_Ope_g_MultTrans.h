#pragma once

#include "framework/open_instance.h"
#include "indicators/operational/mult_trans.h"
#include "indicators/operational/records_chart.h"

// Traffic fines per month, for ranges of drivers and licence plates; a click on a month lists its fines.
class TOpe_g_MultTrans : public TRecordsChartWindow, public OpenInstance<TOpe_g_MultTrans> {
    Q_OBJECT
public:
    explicit TOpe_g_MultTrans(QWidget* owner);

    MultTrans::Filter filter() const { return {m_drivers.value(), m_plates.value()}; }

protected:
    QStringList titleLines() const override;
    RecordsSelection selection() const override { return MultTrans::selection(filter()); }

private:
    RangeFields m_drivers, m_plates;
};
