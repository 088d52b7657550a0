#pragma once

#include "framework/open_instance.h"
#include "indicators/operational/records_chart.h"

// Traffic fines per month, for ranges of drivers and licence plates; a click on a month lists its fines.
class TOpe_g_MultTrans : public RecordsChartWindow, public OpenInstance<TOpe_g_MultTrans> {
    Q_OBJECT
public:
    explicit TOpe_g_MultTrans(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("OPE_06_M"); }
    bool goalsAsIntegers() const override { return true; }
    QStringList titleLines() const override;
    QDialog* detailWindow() override;
};
