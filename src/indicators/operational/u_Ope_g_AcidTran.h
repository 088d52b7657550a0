#pragma once

#include "framework/open_instance.h"
#include "indicators/operational/acid_tran.h"
#include "indicators/operational/records_chart.h"

class QComboBox;

// Traffic accidents per month, of one situation and one responsibility or of all; a click on a month lists its
// accidents.
class TOpe_g_AcidTran : public TRecordsChartWindow, public OpenInstance<TOpe_g_AcidTran> {
    Q_OBJECT
public:
    explicit TOpe_g_AcidTran(QWidget* owner);

    void FormActivate() override;
    AcidTran::Filter filter() const;

protected:
    QStringList titleLines() const override;
    RecordsSelection selection() const override { return AcidTran::selection(filter()); }

private:
    QComboBox* m_sit = nullptr;
    QComboBox* m_res = nullptr;
};
