#include "u_Ctb_g_ResultPeriodo.h"

#include "core/Generic.h"
#include "core/fixed_point.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "framework/monthly_chart_window.h"
#include "indicators/accounting/account_classes.h"
#include "indicators/accounting/u_Ctb_c_ResultPeriodo.h"

#include <QPushButton>

using Generic::quoted;

namespace {
constexpr int kClasses = 5;

std::uint32_t classColour(int r) {
    return r == 1 || r == 3 ? ChartColours::kGoal : ChartColours::kBad;
}
} // namespace

TCtb_g_ResultPeriodo::TCtb_g_ResultPeriodo(QWidget* owner) : TChartWindow(owner) {
    setObjectName(QStringLiteral("Ctb_g_ResultPeriodo"));
    setWindowTitle(QStringLiteral("Gráfico do Resultado por Período"));
    findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);
    m_d1 = addField<MonthEdit>(QStringLiteral("d1"), QStringLiteral("Exercício:"), 1, 0, 70);
    connect(m_d1, &EntryField::exited, this, [this] { runGuarded([this] { d1Exit(); }); });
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
    return {QStringLiteral("RESULTADO CONTÁBIL DO PERÍODO"), QStringLiteral("EXERCÍCIO ") + m_d1->Text()};
}

void TCtb_g_ResultPeriodo::montarClick() {
    // only from a month the month check accepted
    if (!m_montar->isEnabled())
        return;
    ClearChart();
    const QString exercicio = m_d1->Text();
    const QString company = Generic::companyCode;

    QStringList names;
    for (const QString& name : AccountClasses::names(m_query1, company, kClasses))
        names << name.left(20);
    m_chartOfAccounts = AccountClasses::chartOfAccounts(m_query1, company);
    Generic::chartOfAccountsCode = m_chartOfAccounts;

    Chart& chart = chartView()->chart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(QStringLiteral(" "));
    m_builtMonth = exercicio;

    const QString year = exercicio.mid(3, 4);
    const int month = exercicio.left(2).trimmed().toInt();
    for (int r = 1; r <= kClasses; ++r) {
        const double value = FixedPoint::toDouble(
            AccountClasses::read(m_query1, company, m_chartOfAccounts, r, year, month).accumulated);
        const QString& name = names.at(r - 1);
        for (int i = 0; i < 4; ++i)
            chart.series(i).Add(value, name, classColour(r));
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
    if (month.trimmed() == u"/" || month.isEmpty())
        return;
    auto* detail = new TCtb_c_ResultPeriodo(this);
    detail->setStatement(
        {QStringLiteral(" Select L_DAT,L_CON,C_DE,L_HIS,L_D_C,L_VAL "), QStringLiteral(" FROM CTBLANC2,CTBCONTA"),
         QStringLiteral(" WHERE L_EMP = ") + quoted(Generic::companyCode),
         QStringLiteral(" AND L_mes =") + month.left(2), QStringLiteral(" AND L_Ano =") + month.mid(3, 4),
         QStringLiteral(" AND L_con = C_CO"),
         // an account code exists once per chart of accounts: only the company's chart
         QStringLiteral(" AND C_PC=") + quoted(m_chartOfAccounts), QStringLiteral(" ORDER BY L_DAT,L_CON,L_D_C")});
    openModal(detail);
}

void TCtb_g_ResultPeriodo::clearPeriodFields() {
    m_d1->setText(MonthEdit::kEmpty);
}

QWidget* TCtb_g_ResultPeriodo::firstPeriodField() const {
    return m_d1;
}
