#include "u_Pen_g_PosiCadas.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "indicators/tyres/u_Pen_c_PosiCadas.h"

#include <QComboBox>
#include <QPushButton>

using Generic::quoted;

namespace {
// The conditions a tyre can be in, by their code "0" to "4".
const char* const kConditions[] = {"ESTOQUE", "RODANDO", "REFORMADOR", "SUCATA", "VENDIDO"};

int conditionIndex(const QString& code) {
    if (code.size() != 1 || code.at(0) < u'0' || code.at(0) > u'4')
        return -1;
    return code.at(0).unicode() - u'0';
}
} // namespace

TPen_g_PosiCadas::TPen_g_PosiCadas(QWidget* owner) : TChartWindow(owner) {
    setObjectName(QStringLiteral("Pen_g_PosiCadas"));
    setWindowTitle(QStringLiteral("Gráfico da Posição do Cadastro de Pneus"));
    findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);
    // the registry as it is now: nothing to type before a build
    m_montar->setEnabled(true);
    Chart& chart = chartView()->chart();
    for (int i = 0; i < 2; ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.#"));
    // the title the chart shows until its first build
    chart.title().Add(QStringLiteral("POSIÇÃO DO CADASTRO DE PNEUS"));
}

void TPen_g_PosiCadas::FormActivate() {
    TChartWindow::FormActivate();
    ClearChart();
}

void TPen_g_PosiCadas::ClearChart() {
    Chart& chart = chartView()->chart();
    const QStringList title = chart.title().lines();
    TChartWindow::ClearChart();
    for (const QString& line : title)
        chart.title().Add(line);
}

void TPen_g_PosiCadas::todas_as_empresasClick() {
    TChartWindow::todas_as_empresasClick();
    m_montar->setEnabled(true);
}

QStringList TPen_g_PosiCadas::titleLines() const {
    return {QStringLiteral("POSIÇÃO DO CADASTRO DE PNEUS")};
}

QString TPen_g_PosiCadas::pointLabel(const QString& condition) const {
    const int index = conditionIndex(condition);
    return index < 0 ? QString() : QString::fromLatin1(kConditions[index]);
}

QWidget* TPen_g_PosiCadas::firstPeriodField() const {
    return m_companies;
}

void TPen_g_PosiCadas::montarClick() {
    Chart& chart = chartView()->chart();
    TChartWindow::ClearChart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(footLine());

    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("SELECT P_CO, COUNT(*) AS QUANTIDADE FROM PNEPNEU NOHOLDLOCK"));
    m_query1.SQL().Add(QStringLiteral(" WHERE P_EM = ") + quoted(Generic::companyCode));
    m_query1.SQL().Add(QStringLiteral(" GROUP BY P_CO ORDER BY P_CO"));
    for (m_query1.Open(); !m_query1.Eof(); m_query1.Next()) {
        const QString code = m_query1.FieldByName(QStringLiteral("P_CO")).AsString();
        // other codes are counted by the statement but not drawn
        if (conditionIndex(code) < 0)
            continue;
        addValuePoint(static_cast<double>(m_query1.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger()),
                      pointLabel(code), ChartColours::kGood, code);
    }
    m_query1.Close();
    tipo1Click();
}

void TPen_g_PosiCadas::drillDown(const QString& condition) {
    auto* detail = new TPen_c_PosiCadas(this);
    detail->setStatement({QStringLiteral(" Select * FROM PNEPNEU "),
                          QStringLiteral(" WHERE P_EM = ") + quoted(Generic::companyCode),
                          QStringLiteral(" AND P_CO=") + quoted(condition)});
    detail->setCaption(QStringLiteral("Consulta Posição do Cadastro de Pneus [") + pointLabel(condition) +
                       QStringLiteral("]"));
    openModal(detail);
}
