#pragma once

#include "framework/open_instance.h"
#include "indicators/operational/records_chart.h"

class TTextEdit;

// Trips suppressed per month, summed, for ranges of vehicles, drivers and breakdown reasons; a click on a month
// lists its suppressions.
class TOpe_g_ViagSupr : public RecordsChartWindow, public OpenInstance<TOpe_g_ViagSupr> {
    Q_OBJECT
public:
    explicit TOpe_g_ViagSupr(QWidget* owner);

protected:
    QString goalKey() const override { return QStringLiteral("OPE_07_M"); }
    QStringList titleLines() const override;
    bool companyChoiceEmptiesBounds() const override { return true; }
    QDialog* detailWindow() override;

private:
    TTextEdit* m_L1 = nullptr;
    TTextEdit* m_L2 = nullptr;
};
