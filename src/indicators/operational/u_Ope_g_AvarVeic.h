#pragma once

#include "framework/open_instance.h"
#include "indicators/operational/records_chart.h"

// Vehicle damage records per month, for ranges of drivers and vehicles; a click on a month lists its records.
class TOpe_g_AvarVeic : public RecordsChartWindow, public OpenInstance<TOpe_g_AvarVeic> {
    Q_OBJECT
public:
    explicit TOpe_g_AvarVeic(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("OPE_05_M"); }
    bool goalsAsIntegers() const override { return true; }
    QStringList titleLines() const override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QDialog* detailWindow() override;
};
