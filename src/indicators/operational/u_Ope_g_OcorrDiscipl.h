#pragma once

#include "framework/open_instance.h"
#include "indicators/operational/ocorr_discipl.h"
#include "indicators/operational/records_chart.h"

class QComboBox;

// Disciplinary occurrences per month, for a range of infraction codes and one kind of punishment or all; a click on
// a month lists its occurrences.
class TOpe_g_OcorrDiscipl : public TRecordsChartWindow, public OpenInstance<TOpe_g_OcorrDiscipl> {
    Q_OBJECT
public:
    explicit TOpe_g_OcorrDiscipl(QWidget* owner);

    void FormActivate() override;
    OcorrDiscipl::Filter filter() const;

protected:
    QStringList titleLines() const override;
    RecordsSelection selection() const override { return OcorrDiscipl::selection(filter()); }

private:
    RangeFields m_infractions;
    QComboBox* m_punicao = nullptr;
};
