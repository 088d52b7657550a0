#include "u_Ctb_g_ResultPeriodo.h"

#include "core/Generic.h"
#include "core/fixed_point.h"
#include "core/formats.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/field_exit.h"
#include "framework/guard.h"
#include "framework/messages.h"
#include "indicators/accounting/u_Ctb_c_ResultPeriodo.h"

#include <QPushButton>

#include <cmath>

using Generic::quoted;

namespace {
constexpr int kClasses = 5;

std::uint32_t classColour(int r) {
    return r == 1 || r == 3 ? ChartColours::kGoal : ChartColours::kBad;
}

// Adds an amount to a balance held in units of 1/10000, rounding the sum to the nearest unit.
std::int64_t addUnits(std::int64_t balance, double amount) {
    return static_cast<std::int64_t>(
        std::nearbyint(static_cast<double>(balance) + amount * static_cast<double>(FixedPoint::kScale)));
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
    const QString text = m_d1->Text();
    if (text.trimmed() == u"/")
        return;
    const QString month = Generic::ZeroPadLeft(text.left(2), 2);
    QString year = text.mid(3, 4).trimmed();
    if (month < u"01" || month > u"12") {
        Messages::show(QStringLiteral("Mês de Competência não existe"));
        m_d1->setText(MonthEdit::kEmpty);
        FieldExit::rejected(m_d1);
        return;
    }
    if (year.isEmpty()) {
        year = formatDate(QDate::currentDate(), Generic::displayDateFormat()).mid(6, 4);
        m_d1->setText(text.left(3) + year);
    }
    if (year.size() != 4) {
        Messages::show(QStringLiteral("Indique o ano de Competência corretamente"));
        m_d1->setText(MonthEdit::kEmpty);
        FieldExit::rejected(m_d1);
        return;
    }
    m_montar->setEnabled(true);
}

QStringList TCtb_g_ResultPeriodo::titleLines() const {
    return {QStringLiteral("RESULTADO CONTÁBIL DO PERÍODO"), QStringLiteral("EXERCÍCIO ") + m_d1->Text()};
}

std::int64_t TCtb_g_ResultPeriodo::classBalance(int r, const QString& year, int month) {
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("SELECT * FROM CTBSALD2,CTBCONTA NOHOLDLOCK WHERE S_EMP=") +
                       quoted(Generic::companyCode) + QStringLiteral(" AND S_ANO=") + year +
                       QStringLiteral(" AND C_PC=") + quoted(m_chartOfAccounts) + QStringLiteral(" AND C_CL=") +
                       quoted(QString::number(r) + QStringLiteral(".0.00.00.0000")) +
                       QStringLiteral(" AND C_CO=S_CON"));
    m_query1.Open();
    // the balance table's own columns come first: 3 + m the debits of month m, 15 + m its credits
    std::int64_t balance = m_query1.FieldByName(QStringLiteral("S_SANT")).AsInteger() * FixedPoint::kScale;
    for (int m = 1; m <= month; ++m) {
        balance = addUnits(balance, m_query1.Fields(3 + m).AsFloat());
        balance = addUnits(balance, -m_query1.Fields(15 + m).AsFloat());
    }
    m_query1.Close();
    return balance;
}

void TCtb_g_ResultPeriodo::montarClick() {
    // only from a month the month check accepted
    if (!m_montar->isEnabled())
        return;
    ClearChart();
    const QString exercicio = m_d1->Text();
    const QString company = Generic::companyCode;

    QStringList names;
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("SELECT * FROM CTBPARA2 NOHOLDLOCK WHERE C_COD = ") + quoted(company));
    m_query1.Open();
    for (int r = 1; r <= kClasses; ++r)
        names << m_query1.FieldByName(QStringLiteral("CTB_NAT%1").arg(r)).AsString().left(20);
    m_query1.Close();

    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("SELECT * FROM CTBEMPR2 NOHOLDLOCK WHERE E_CO =") + quoted(company));
    m_query1.Open();
    m_chartOfAccounts = m_query1.FieldByName(QStringLiteral("E_PCO")).AsString().left(3);
    m_query1.Close();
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
        const double value = FixedPoint::toDouble(classBalance(r, year, month));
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
