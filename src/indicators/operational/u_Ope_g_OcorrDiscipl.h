#pragma once

#include "framework/open_instance.h"
#include "indicators/operational/records_chart.h"

class QComboBox;

// Disciplinary occurrences per month, for a range of infraction codes and one kind of punishment or all; a click on
// a month lists its occurrences.
class TOpe_g_OcorrDiscipl : public RecordsChartWindow, public OpenInstance<TOpe_g_OcorrDiscipl> {
    Q_OBJECT
public:
    explicit TOpe_g_OcorrDiscipl(QWidget* owner);

    void FormActivate() override;

protected:
    QString goalKey() const override { return QStringLiteral("OPE_04_M"); }
    bool goalsAsIntegers() const override { return true; }
    QStringList titleLines() const override;
    QStringList choiceLines() const override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QDialog* detailWindow() override;

private:
    QLineEdit* m_L1 = nullptr;
    QLineEdit* m_L2 = nullptr;
    QComboBox* m_punicao = nullptr;
};
