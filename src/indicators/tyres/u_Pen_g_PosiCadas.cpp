/*
 * Charts how many of the company's tyres stand in each condition at the moment of the build, with
 * no period to type. One grouped statement yields all the points, so montarClick() replaces the
 * base build and adds them itself. Each point carries its condition code, from which drillDown()
 * composes the list and its caption. The title is shown before the first build and is carried over
 * whenever ClearChart() runs.
 */
#include "u_Pen_g_PosiCadas.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "indicators/tyres/posi_cadas.h"
#include "indicators/tyres/u_Pen_c_PosiCadas.h"

#include <QComboBox>
#include <QPushButton>

using namespace gi;

TPen_g_PosiCadas::TPen_g_PosiCadas(QWidget* owner) : TChartWindow(owner, {.footLine = QStringLiteral("Condições")}) {
    setObjectName(QStringLiteral("Pen_g_PosiCadas"));
    setWindowTitle(QStringLiteral("Gráfico da Posição do Cadastro de Pneus"));
    metasButton()->setEnabled(false);
    // the registry as it is now: nothing to type before a build
    m_montar->setEnabled(true);
    Chart& chart = chartView()->chart();
    for (int i = 0; i < 2; ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.#"));
    // the title the chart shows until its first build
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.setTitleBeforeBuild(true);
}

void TPen_g_PosiCadas::FormActivate() {
    TChartWindow::FormActivate();
    ClearChart();
}

void TPen_g_PosiCadas::ClearChart() {
    Chart& chart = chartView()->chart();
    // Copied before the base call empties the chart; read afterwards, the title would be gone.
    const QStringList title = chart.title().lines();
    TChartWindow::ClearChart();
    for (const QString& line : title)
        chart.title().Add(line);
    chart.setTitleBeforeBuild(true);
}

void TPen_g_PosiCadas::todas_as_empresasClick() {
    TChartWindow::todas_as_empresasClick();
    // With no period to wait for, a change of the company choice leaves the build available.
    m_montar->setEnabled(true);
}

QStringList TPen_g_PosiCadas::titleLines() const {
    return PosiCadas::titleLines();
}

QString TPen_g_PosiCadas::pointLabel(const QString& condition) const {
    return PosiCadas::conditionLabel(condition);
}

void TPen_g_PosiCadas::montarClick() {
    Chart& chart = chartView()->chart();
    // The base version is called on purpose: this class's own ClearChart() would put the old title
    // back, and the lines added below would then appear twice.
    TChartWindow::ClearChart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(footLine());

    for (m_query1.Open(PosiCadas::countStatement(Generic::companyCode)); !m_query1.Eof(); m_query1.Next()) {
        const QString code = m_query1.FieldByName(QStringLiteral("P_CO")).AsString();
        // other codes are counted by the statement but not drawn
        const QString label = pointLabel(code);
        // A code such as "7" has no label; continue still runs the loop's Next(), so the reading
        // goes on.
        if (label.isEmpty())
            continue;
        // The label is for display and the code is the entry: a row with "1" and 40 gives a point
        // of 40 labelled RODANDO that drills down with "1".
        addValuePoint(static_cast<double>(m_query1.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger()), label,
                      ChartColours::kGood, code);
    }
    m_query1.Close();
    tipo1Click();
}

void TPen_g_PosiCadas::drillDown(const QString& condition) {
    auto* detail = new TPen_c_PosiCadas(this);
    detail->setStatement(PosiCadas::detailStatement(Generic::companyCode, condition));
    detail->setCaption(PosiCadas::detailCaption(condition));
    openModal(detail);
}
