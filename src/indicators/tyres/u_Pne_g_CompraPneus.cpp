/*
 * Charts the tyres bought per month against a goal and lists a month's purchases on request. The
 * monthly base window runs the build, and this class supplies titles, values and the list.
 * entryValue() and drillDown() derive the same first and last day from an entry, so the list
 * covers the days the point stands for.
 */
#include "u_Pne_g_CompraPneus.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/tyres/compra_pneus.h"
#include "indicators/tyres/u_Pne_c_CompraPneus.h"

#include <QPushButton>

using namespace gi;

TPne_g_CompraPneus::TPne_g_CompraPneus(QWidget* owner)
    : TMonthlyChartWindow(owner, {.goalKey = QStringLiteral("PNE_03_M"),
                                  .goalsAsIntegers = true,
                                  .colourRule = ColourRule::AtOrBelow,
                                  .emptiesEndMonthWhenReversed = true}) {
    setObjectName(QStringLiteral("Pne_g_CompraPneus"));
    setWindowTitle(QStringLiteral("Gráfico de Compra de Pneus (Mensal)"));
}

void TPne_g_CompraPneus::montarClick() {
    // only from months the month check accepted: an emptied or refused month disables the button
    if (m_montar->isEnabled())
        TMonthlyChartWindow::montarClick();
}

void TPne_g_CompraPneus::todas_as_empresasClick() {
    // Taken before the base call and the clearing, which may move the focus. It is null when no
    // widget of the window has the focus, and then nothing is restored.
    QWidget* focused = focusWidget();
    TMonthlyChartWindow::todas_as_empresasClick();
    // another company needs its months typed again; the focus stays where it was
    clearPeriodFields();
    if (focused)
        focused->setFocus();
}

QStringList TPne_g_CompraPneus::titleLines() const {
    return CompraPneus::titleLines(d1()->Text(), d2()->Text());
}

double TPne_g_CompraPneus::entryValue(const QString& entry) {
    return CompraPneus::value(m_query1, Generic::companyCode, firstDay(entry), lastDay(entry));
}

void TPne_g_CompraPneus::drillDown(const QString& entry) {
    auto* detail = new TPne_c_CompraPneus(this);
    detail->setStatement(CompraPneus::detailStatement(Generic::companyCode, firstDay(entry), lastDay(entry)));
    openModal(detail);
}
