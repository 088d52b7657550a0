/*
 * Charts one payroll amount per month and opens the payroll of a clicked month. Activating the
 * window loads the cost centres; choosing an amount or leaving a month field reruns the month
 * check, which governs the build button. A build queries each period entry and labels its points
 * with the month taken from the payroll rows. That label is what a click later stores in
 * m_chosenMonth and passes to the detail statement.
 */
#include "u_Flp_g_PagtoPessoal.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "indicators/payroll/u_Flp_c_PagtoPessoal.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolTip>

using namespace gi;

TFlp_g_PagtoPessoal::TFlp_g_PagtoPessoal(QWidget* owner)
    : TMonthlyChartWindow(owner, {.footLine = QStringLiteral("Períodos"), .checksMonthOrder = false}) {
    setObjectName(QStringLiteral("Flp_g_PagtoPessoal"));
    setWindowTitle(QStringLiteral("Gráfico de Pagamento de Pessoal por Período"));
    QPalette background = palette();
    background.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase)); // clInfoBk
    setPalette(background);
    setAutoFillBackground(true);
    metasButton()->setEnabled(false); // no goals

    m_verbas = addField<QComboBox>(QStringLiteral("verbas"), QStringLiteral("Verbas:"), 1, 2, 150);
    // The position of each item is the amount number used to index the select lines in
    // PagtoPessoal, so the two orders must agree.
    m_verbas->addItems(
        {QStringLiteral("Total de Proventos"), QStringLiteral("Líquido recebido"), QStringLiteral("Base de INSS")});
    m_verbas->setCurrentIndex(-1);
    // The activated signal comes only from the user's choice, so the setCurrentIndex(-1) above
    // does not set off the check.
    connect(m_verbas, &QComboBox::activated, this, [this] { runGuarded([this] { verbasClick(); }); });
    m_cc1 = addField<QComboBox>(QStringLiteral("cc1"), QStringLiteral("C/C Inicial:"), 2, 0, 230);
    m_cc2 = addField<QComboBox>(QStringLiteral("cc2"), QStringLiteral("C/C Final:"), 2, 1, 230);
}

void TFlp_g_PagtoPessoal::FormActivate() {
    TMonthlyChartWindow::FormActivate();
    // The lists are refilled at each activation; without clearing them first the entries would
    // pile up.
    m_cc1->clear();
    m_cc2->clear();
    const QStringList costCentres = PagtoPessoal::costCentres(m_query1);
    m_cc1->addItems(costCentres);
    m_cc2->addItems(costCentres);
    // Filling an empty combo box selects its first item, which would act as a chosen limit, so
    // both are set back to no choice.
    m_cc1->setCurrentIndex(-1);
    m_cc2->setCurrentIndex(-1);
    d1()->setFocus();
}

void TFlp_g_PagtoPessoal::d1Exit(TMonthEdit* field) {
    TMonthlyChartWindow::d1Exit(field);
    // Comes after the base check, which may have enabled the button; in the other order that check
    // could undo this.
    if (m_verbas->currentIndex() < 0)
        m_montar->setEnabled(false);
}

void TFlp_g_PagtoPessoal::verbasClick() {
    // Repeats the month check, so that the button can become available when the months were typed
    // before the amount was chosen.
    d1Exit(d1());
}

PagtoPessoal::Filter TFlp_g_PagtoPessoal::filter() const {
    // the cost centre code is the first seven characters of the entry chosen
    const auto costCentre = [](const QComboBox* list) {
        // With no entry chosen the code is empty, which the statement and the titles take as an
        // open end.
        return list->currentIndex() >= 0 ? list->currentText().left(7) : QString();
    };
    return {m_verbas->currentIndex(), costCentre(m_cc1), costCentre(m_cc2)};
}

QStringList TFlp_g_PagtoPessoal::titleLines() const {
    return PagtoPessoal::titleLines(d1()->Text(), d2()->Text(), filter());
}

void TFlp_g_PagtoPessoal::montarClick() {
    // only from months the month check accepted, with an amount chosen
    if (!m_montar->isEnabled() || m_verbas->currentIndex() < 0)
        return;
    const QStringList entries = startBuild();
    Chart& chart = chartView()->chart();

    const PagtoPessoal::Filter chosen = filter();
    for (const QString& entry : entries) {
        // A month without payroll rows returns an empty list and so leaves no point on the chart,
        // rather than a zero.
        const QList<PagtoPessoal::MonthValue> months =
            PagtoPessoal::monthValues(m_query1, Generic::companyCode, entry, chosen);
        // one colour per month, the same in the line, bar, horizontal bar and area views
        const std::uint32_t colour = ChartColours::random(255);
        for (const auto& [month, value] : months) {
            for (int i = 0; i < 4; ++i)
                chart.series(i).Add(value, month, colour);
            // Series 4 is the pie, where each month needs a colour of its own to tell the slices
            // apart.
            chart.series(4).Add(value, month, ChartColours::random());
        }
    }
    tipo1Click();
}

bool TFlp_g_PagtoPessoal::drillsDown(int seriesIndex, int valueIndex) const {
    // A label such as 03/2024 has seven characters, while a full period entry such as 01/03/2024
    // has ten and opens nothing.
    return chartView()->chart().series(seriesIndex).XLabel(valueIndex).size() == 7; // "mm/yyyy"
}

void TFlp_g_PagtoPessoal::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    // the points are labelled with the months that have payroll rows, not with period entries
    const QString label = chartView()->chart().series(seriesIndex).XLabel(valueIndex);
    if (label.size() != 7)
        return;
    // Must be set before detailWindow() is called, because that method builds its statement from
    // it.
    m_chosenMonth = label;
    openModal(detailWindow());
}

QDialog* TFlp_g_PagtoPessoal::detailWindow() {
    auto* detail = new TFlp_c_PagtoPessoal(this);
    detail->setStatement(PagtoPessoal::detailStatement(Generic::companyCode, m_chosenMonth));
    return detail;
}
