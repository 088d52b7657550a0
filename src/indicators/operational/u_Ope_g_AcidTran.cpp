/*
 * Sets up the monthly accidents chart with two selection lists, situation and responsibility.
 * Their positions become the filter, which selection() passes on to AcidTran to choose the
 * records.
 */
#include "u_Ope_g_AcidTran.h"

#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_AcidTran.h"

#include <QComboBox>

using namespace gi;

namespace {
// Shared by both lists; setCurrentText() finds an entry by its text, so the entry and the later
// selection must use the same string.
const QString kAll = QStringLiteral("<todos>");
} // namespace

TOpe_g_AcidTran::TOpe_g_AcidTran(QWidget* owner)
    : TRecordsChartWindow(owner, {.name = QStringLiteral("Ope_g_AcidTran"),
                                  .caption = QStringLiteral("Gráfico de Acidentes de Trânsito (Mensal)"),
                                  .goalKey = QStringLiteral("OPE_03_M"),
                                  .goalsAsIntegers = true,
                                  .colourRule = ColourRule::AtOrBelow,
                                  .emptiesEndMonthWhenReversed = true,
                                  .detail = &windowOf<TOpe_c_AcidTran>}) {
    // the driver bounds are offered with their lookups but narrow neither the chart nor the detail
    addDriverRange(2, QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("SpeedButton1"),
                   QStringLiteral("BitBtn2"));

    m_sit = addField<QComboBox>(QStringLiteral("sit"), QStringLiteral("Situação:"), 1, 2, 100);
    m_sit->addItems({QStringLiteral("Em aberto"), QStringLiteral("Encerrado"), kAll});
    m_res = addField<QComboBox>(QStringLiteral("res"), QStringLiteral("Responsabilidade:"), 2, 2, 100);
    m_res->addItems({QStringLiteral("Sim"), QStringLiteral("Não"), kAll});
    m_sit->setCurrentText(kAll);
    m_res->setCurrentText(kAll);
}

// Each activation puts both lists back to all entries, and does so before the base class runs, so
// its activation already meets the reset filter.
void TOpe_g_AcidTran::FormActivate() {
    m_sit->setCurrentText(kAll);
    m_res->setCurrentText(kAll);
    TRecordsChartWindow::FormActivate();
}

// Positions run from 0 to 2; "Encerrado" with "Sim" gives the values 1 and 0. Reordering the
// entries would change the meaning of the filter without any compile error.
AcidTran::Filter TOpe_g_AcidTran::filter() const {
    // the lists hold their entries in the order of the filter's values
    return {static_cast<AcidTran::Situation>(m_sit->currentIndex()),
            static_cast<AcidTran::Responsibility>(m_res->currentIndex())};
}

QStringList TOpe_g_AcidTran::titleLines() const {
    return {QStringLiteral("ACIDENTES DE TRÂNSITO"), periodLine()};
}
