/*
 * Charts one month's value for each account class and opens the accounting entries of that month
 * on a click. Leaving the month field decides whether a build is possible. A build stores the
 * month and the chart of accounts in members, and a click takes both from there and not from the
 * field, so the detail keeps to the charted month even after another month is typed.
 */
#include "u_Ctb_g_ResultPeriodo.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "framework/monthly_chart_window.h"
#include "indicators/accounting/account_classes.h"
#include "indicators/accounting/result_periodo.h"
#include "indicators/accounting/u_Ctb_c_ResultPeriodo.h"

#include <QPushButton>

using namespace gi;

namespace {
// Classes 1 and 3 get the goal colour, the remaining classes the bad one; the value's sign plays
// no part.
std::uint32_t classColour(int r) {
    return r == 1 || r == 3 ? ChartColours::kGoal : ChartColours::kBad;
}
} // namespace

TCtb_g_ResultPeriodo::TCtb_g_ResultPeriodo(QWidget* owner) : TChartWindow(owner, {.footLine = QStringLiteral(" ")}) {
    setObjectName(QStringLiteral("Ctb_g_ResultPeriodo"));
    setWindowTitle(QStringLiteral("Gráfico do Resultado por Período"));
    metasButton()->setEnabled(false);
    m_d1 = addField<TMonthEdit>(QStringLiteral("d1"), QStringLiteral("Exercício:"), 1, 0, 70);
    connect(m_d1, &TEntryField::exited, this, [this] { runGuarded([this] { d1Exit(); }); });
}

void TCtb_g_ResultPeriodo::FormActivate() {
    TChartWindow::FormActivate();
    ClearChart();
    m_montar->setEnabled(false);
    m_d1->setFocus();
}

void TCtb_g_ResultPeriodo::d1Exit() {
    // an emptied or refused month must not leave an earlier month's build possible
    m_montar->setEnabled(false);
    if (acceptMonth(m_d1))
        m_montar->setEnabled(true);
}

QStringList TCtb_g_ResultPeriodo::titleLines() const {
    return ResultPeriodo::titleLines(m_d1->Text());
}

void TCtb_g_ResultPeriodo::montarClick() {
    // only from a month the month check accepted
    if (!m_montar->isEnabled())
        return;
    ClearChart();
    const QString exercicio = m_d1->Text();
    const QString company = Generic::companyCode;
    const AccountClasses::Company read = AccountClasses::readCompany(m_query1, company, ResultPeriodo::kClasses);
    m_chartOfAccounts = read.chartOfAccounts;

    Chart& chart = chartView()->chart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(footLine());
    // Set together with the chart, since every later click drills down by this month.
    m_builtMonth = exercicio;

    // Classes count from 1 but the names from 0, so class 1 takes names.at(0); the list needs
    // kClasses entries.
    for (int r = 1; r <= ResultPeriodo::kClasses; ++r) {
        const double value = ResultPeriodo::value(m_query1, company, m_chartOfAccounts, r, exercicio);
        const QString name = read.names.at(r - 1).left(20);
        for (int i = 0; i < 4; ++i)
            chart.series(i).Add(value, name, classColour(r));
        // Series 4 gets a colour drawn anew for each class, while series 0 to 3 share the class
        // colour.
        chart.series(4).Add(value, name, ChartColours::random());
    }
    m_query1.Close();
    tipo1Click();
}

void TCtb_g_ResultPeriodo::Chart1ClickSeries(int /*seriesIndex*/, int /*valueIndex*/) {
    // every point opens the whole month, whatever class it shows
    drillDown(m_builtMonth);
}

void TCtb_g_ResultPeriodo::drillDown(const QString& month) {
    // A month mask with no digits trims to "/", and before the first build the month is an empty
    // string; neither opens a window.
    if (month.trimmed() == u"/" || month.isEmpty())
        return;
    auto* detail = new TCtb_c_ResultPeriodo(this);
    detail->setStatement(ResultPeriodo::detailStatement(Generic::companyCode, month, m_chartOfAccounts));
    openModal(detail);
}

void TCtb_g_ResultPeriodo::clearPeriodFields() {
    m_d1->setText(TMonthEdit::kEmpty);
}

QWidget* TCtb_g_ResultPeriodo::firstPeriodField() const {
    return m_d1;
}
