/*
 * Charts the money moved per revenue or expense account over a span of days and opens the
 * movements of the account whose bar is clicked. The two date fields and the revenue/expense
 * choice feed both the title and the statement when the chart is built, and each row of the result
 * becomes one point labelled with its account code. That code ties the rest together: the legend
 * looks up its description, and a click passes it through the hidden `conta` field to the detail
 * window. `FormActivate` gives the legend's query its connection, so it has to run before a legend
 * is drawn.
 */
#include "u_Fin_g_PgtoConta.h"

#include "core/Generic.h"
#include "core/db/connection.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "framework/session.h"
#include "framework/whole_characters.h"
#include "indicators/finance/u_Fin_c_PgtoConta.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace gi;

namespace {
// an account code (CPGCONTA.C_CO, CPGCAIXA.M_CON) has four characters
constexpr int kAccountLength = 4;
} // namespace

TFin_g_PgtoConta::TFin_g_PgtoConta(QWidget* owner) : TChartWindow(owner, {.detail = &windowOf<TFin_c_PgtoConta>}) {
    setObjectName(QStringLiteral("Fin_g_PgtoConta"));
    setWindowTitle(QStringLiteral("Gráfico do Movimento Financeiro por Conta"));
    metasButton()->setEnabled(false);
    m_per1 = addField<TDataEdit>(QStringLiteral("Per1"), QStringLiteral("Período Inicial:"), 1, 0, 90);
    m_per2 = addField<TDataEdit>(QStringLiteral("Per2"), QStringLiteral("Período Final:"), 1, 1, 90);
    // Both dates share one handler because the build button depends on the two together, whichever
    // is left last.
    for (TDataEdit* field : {m_per1, m_per2})
        connect(field, &TEntryField::exited, this, [this] { runGuarded([this] { Per1Exit(); }); });

    QWidget* inputs = inputGrid()->parentWidget();
    m_receita = new QRadioButton(QStringLiteral("Receitas"), inputs);
    m_receita->setObjectName(QStringLiteral("receita"));
    m_receita->setChecked(true);
    m_despesa = new QRadioButton(QStringLiteral("Despesas"), inputs);
    m_despesa->setObjectName(QStringLiteral("despesa"));
    inputGrid()->addWidget(m_receita, 2, 1);
    inputGrid()->addWidget(m_despesa, 2, 3);
    wireInput(m_receita);
    wireInput(m_despesa);
    m_detalhes = addCheckBox(QStringLiteral("detalhes"), QStringLiteral("Mostrar Legenda"), 2, 2);
    connectClick(m_detalhes, this, &TFin_g_PgtoConta::detalhesClick);

    // Never shown to the user: it holds the clicked account for `conta()`.
    m_conta = new QLineEdit(chartView());
    m_conta->setObjectName(QStringLiteral("conta"));
    // the account's length, as every code field has: a long text typed into it (export --set) stops there
    m_conta->setMaxLength(kAccountLength);
    keepWholeCharacters(m_conta);
    m_conta->hide();

    Chart& chart = chartView()->chart();
    chart.series(1).setValueFormat(QStringLiteral("#,##0.00"));
    chart.setOnGetLegendText(
        [this](LegendStyle /*style*/, int /*index*/, QString& text) { Chart1GetLegendText(text); });
}

void TFin_g_PgtoConta::FormActivate() {
    TChartWindow::FormActivate();
    m_query2.setConnection(&Session::current()->db());
    clearPeriodFields();
    ClearChart();
    m_per1->setFocus();
}

void TFin_g_PgtoConta::Per1Exit() {
    // A blank date keeps its separators, so trimmed it reads "/  /" and not an empty string.
    m_montar->setEnabled(m_per1->Text().trimmed() != u"/  /" && m_per2->Text().trimmed() != u"/  /");
}

PgtoConta::Filter TFin_g_PgtoConta::filter() const {
    // Radio buttons under one parent exclude each other in Qt, so `receita` unchecked means
    // `despesa` is chosen.
    return {m_receita->isChecked() ? PgtoConta::Accounts::Revenue : PgtoConta::Accounts::Expenses};
}

QStringList TFin_g_PgtoConta::titleLines() const {
    return PgtoConta::titleLines(m_per1->Text(), m_per2->Text(), filter());
}

void TFin_g_PgtoConta::montarClick() {
    ClearChart();
    Chart& chart = chartView()->chart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);

    m_query1.Open(PgtoConta::chartStatement(Generic::companyCode, firstDay(), lastDay(), filter()));
    for (; !m_query1.Eof(); m_query1.Next()) {
        // one colour per account, the same in the line, bar, horizontal bar and area views
        const std::uint32_t colour = ChartColours::random(255);
        const QString account = m_query1.FieldByName(QStringLiteral("M_CON")).AsString();
        // The amount is read by position, so it depends on the column order of `chartStatement`.
        // The label stays the bare code, since a click reads it back as the account.
        addValuePoint(m_query1.Fields(2).AsFloat(), account, colour, account);
    }
    m_query1.Close();
    tipo1Click();
}

// On entry `text` is the account code of the legend entry. The lookup has its own query, apart
// from the one the build reads.
void TFin_g_PgtoConta::Chart1GetLegendText(QString& text) {
    QString description;
    try {
        m_query2.Close();
        // `Add` appends a line, so without the clear the previous entry's statement would stay in
        // front of this one.
        m_query2.SQL().Clear();
        m_query2.SQL().Add(PgtoConta::legendStatement(text));
        m_query2.Open();
        description = m_query2.FieldByName(QStringLiteral("C_DE")).AsString();
        m_query2.Close();
    } catch (const DatabaseError&) {
        // the legend is drawn while painting, where no message may be shown: the code stands alone
        m_query2.Close();
    }
    text += u' ' + description;
}

void TFin_g_PgtoConta::detalhesClick() {
    chartView()->chart().setLegendVisible(m_detalhes->isChecked());
}

void TFin_g_PgtoConta::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    drillDown(chartView()->chart().series(seriesIndex).XLabel(valueIndex));
}

void TFin_g_PgtoConta::drillDown(const QString& account) {
    // The account is stored before the modal window opens, so that `conta()` already names the
    // clicked bar.
    m_conta->setText(account);
    openModal(detailWindow());
}

QDate TFin_g_PgtoConta::firstDay() const {
    // The date is parsed from the field on each call, so it follows what is typed now, even after
    // the chart was built.
    return PeriodList::entryDate(m_per1->Text());
}

QDate TFin_g_PgtoConta::lastDay() const {
    return PeriodList::entryDate(m_per2->Text());
}

QString TFin_g_PgtoConta::conta() const {
    return m_conta->text();
}

void TFin_g_PgtoConta::clearPeriodFields() {
    m_per1->setFieldText(TDataEdit::kEmpty);
    m_per2->setFieldText(TDataEdit::kEmpty);
}

QWidget* TFin_g_PgtoConta::firstPeriodField() const {
    return m_per1;
}
