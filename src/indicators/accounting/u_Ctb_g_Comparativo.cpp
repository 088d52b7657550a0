/*
 * Draws up to six account classes as bar series side by side, one point per month. The check
 * boxes, the series and the colours share one index, where k stands for class k + 1. Leaving a
 * month field or clicking a class goes through d1Exit(), which decides whether the chart may be
 * built. montarClick() then reads the balances and fills the series, and tipo1Click() applies
 * visibility and style without querying again.
 */
#include "u_Ctb_g_Comparativo.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "framework/session.h"
#include "indicators/accounting/account_classes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace gi;

namespace {
// The three tables are parallel and in class order, so an entry moved in one must move in the
// others.
const char* const kCaptions[TCtb_g_Comparativo::kClasses] = {"ATIVO",   "PASSIVO", "RECEITA",
                                                             "DESPESA", "CUSTO",   "RESULTADO"};
const char* const kTitles[TCtb_g_Comparativo::kClasses] = {"Ativo",   "Passivo", "Receita",
                                                           "Despesa", "Custo",   "Resultado"};
constexpr WinColor kColours[TCtb_g_Comparativo::kClasses] = {
    ChartColours::kGoal, ChartColours::kBad, ChartColours::kGood, ChartColours::kBad, 12615808, 16711808};
} // namespace

TCtb_g_Comparativo::TCtb_g_Comparativo(QWidget* owner)
    : TMonthlyChartWindow(owner, {.footLine = QStringLiteral(" "), .checksMonthOrder = false}) {
    setObjectName(QStringLiteral("Ctb_g_Comparativo"));
    setWindowTitle(QStringLiteral("Gráfico Comparativo entre Contas Contábeis"));
    metasButton()->setEnabled(false);
    labelOf(d1())->setText(QStringLiteral("Competência Inicial:"));
    labelOf(d2())->setText(QStringLiteral("Competência Final:"));

    auto* natureza = new QGroupBox(QStringLiteral(" Natureza "), inputGrid()->parentWidget());
    natureza->setObjectName(QStringLiteral("GroupBox2"));
    auto* boxes = new QGridLayout(natureza);
    boxes->setContentsMargins(6, 2, 6, 2);
    boxes->setVerticalSpacing(0);
    for (int k = 0; k < kClasses; ++k) {
        m_nat[k] = new QCheckBox(QString::fromLatin1(kCaptions[k]), natureza);
        m_nat[k]->setObjectName(QStringLiteral("nat%1").arg(k + 1));
        // Two rows of three: the fifth box, k = 4, lands in row 1, column 1.
        boxes->addWidget(m_nat[k], k / 3, k % 3);
        wireInput(m_nat[k]);
        // No month field is being left here, so null is passed and only the buttons and the legend
        // are brought up to date.
        connect(m_nat[k], &QCheckBox::clicked, this, [this] { runGuarded([this] { d1Exit(nullptr); }); });
    }
    inputGrid()->addWidget(natureza, 0, 4, 2, 2);
    m_acumulado = addCheckBox(QStringLiteral("acumulado"), QStringLiteral("Acumulado"), 2, 0);
    m_detalhes = addCheckBox(QStringLiteral("detalhes"), QStringLiteral("Mostrar Legenda"), 2, 1);
    m_detalhes->setEnabled(false);
    connect(m_detalhes, &QCheckBox::clicked, this, [this] { runGuarded([this] { detalhesClick(); }); });

    // one bar series per class, whatever the chart-type buttons say
    Chart& chart = chartView()->chart();
    // Later code addresses series by class index, so the chart must hold exactly these six, in
    // this order. They stay inactive until tipo1Click() shows the checked ones.
    chart.removeAllSeries();
    for (int k = 0; k < kClasses; ++k) {
        Series& series = chart.addSeries(SeriesKind::Bar, QString::fromLatin1(kTitles[k]));
        series.setSeriesColor(kColours[k]);
        series.setValueFormat(QStringLiteral("#,##0.00"));
        series.setActive(false);
    }
    chart.setLegendStyle(LegendStyle::Series);
    chart.setOnGetLegendText(
        [this](LegendStyle style, int index, QString& text) { Chart1GetLegendText(style, index, text); });
}

Comparativo::Filter TCtb_g_Comparativo::filter() const {
    Comparativo::Filter value;
    for (int k = 0; k < kClasses; ++k)
        value.classes[k] = m_nat[k]->isChecked();
    value.accumulated = m_acumulado->isChecked();
    return value;
}

int TCtb_g_Comparativo::checkedClasses() const {
    int checked = 0;
    for (const QCheckBox* box : m_nat)
        checked += box->isChecked() ? 1 : 0;
    return checked;
}

// Re-evaluates what the current input allows. A null field skips the month check.
void TCtb_g_Comparativo::d1Exit(TMonthEdit* field) {
    // Disabled first, so that the early return for a refused month leaves building blocked.
    m_montar->setEnabled(false);
    if (checkedClasses() > 1) {
        m_detalhes->setEnabled(true);
    } else {
        // setChecked() does not emit clicked, so detalhesClick() will not run and the legend has
        // to be hidden explicitly. With fewer than two classes there is nothing to tell apart.
        m_detalhes->setChecked(false);
        m_detalhes->setEnabled(false);
        chartView()->chart().setLegendVisible(false);
    }
    if (field && !acceptMonth(field))
        return;
    // An untouched month field holds just the mask's slash once trimmed.
    const bool filled = d1()->Text().trimmed() != u"/" && d2()->Text().trimmed() != u"/";
    m_montar->setEnabled(filled && checkedClasses() > 0);
}

void TCtb_g_Comparativo::detalhesClick() {
    chartView()->chart().setLegendVisible(m_detalhes->isChecked());
}

QStringList TCtb_g_Comparativo::titleLines() const {
    return Comparativo::titleLines(d1()->Text(), d2()->Text());
}

void TCtb_g_Comparativo::montarClick() {
    // only from accepted months and at least one class
    if (!m_montar->isEnabled())
        return;
    ClearChart();
    const QStringList entries = periodEntries();
    Session::current()->meses()->addItems(entries);
    const QString company = Generic::companyCode;
    // readCompany() adds one name for each class asked for, even an empty one, so at(k) below is
    // within range. The names replace the box captions, and the legend takes its texts from there.
    const AccountClasses::Company read = AccountClasses::readCompany(m_query1, company, kClasses);
    for (int k = 0; k < kClasses; ++k)
        m_nat[k]->setText(read.names.at(k));

    Chart& chart = chartView()->chart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(footLine());

    const Comparativo::Filter chosen = filter();
    for (const QString& entry : entries) {
        for (int k = 0; k < kClasses; ++k) {
            if (!chosen.classes[k])
                continue;
            // Each point is a query of its own: 12 months with 3 classes checked make 36 reads.
            // Classes left out get no points, but their series keep their place.
            chart.series(k).Add(Comparativo::value(m_query1, company, read.chartOfAccounts, k + 1, entry, chosen),
                                pointLabel(entry), kColours[k]);
        }
    }
    m_query1.Close();
    // The new points become visible here, since this call activates the series of the checked
    // classes.
    tipo1Click();
}

void TCtb_g_Comparativo::tipo1Click() {
    Chart& chart = chartView()->chart();
    const bool marks = legendaButton()->isChecked();
    for (int k = 0; k < kClasses; ++k) {
        chart.series(k).setActive(m_nat[k]->isChecked());
        chart.series(k).setMarksVisible(marks);
    }
    chart.setOrthogonal(!chartTypeButton(4)->isChecked());
    chart.setView3D(v3dButton()->isChecked());
}

void TCtb_g_Comparativo::Chart1GetLegendText(LegendStyle /*style*/, int index, QString& text) const {
    // the entry stands for the index-th series shown, whose class is its position among the six
    const Chart& chart = chartView()->chart();
    int shown = -1;
    for (int k = 0; k < chart.seriesCount(); ++k) {
        // The order of the two tests matters: an inactive series must not advance the count. With
        // classes 1, 3 and 5 shown, index 1 skips k = 1 and stops at k = 2, class 3.
        if (!chart.series(k).Active() || ++shown != index)
            continue;
        // A class unchecked while its series is still shown keeps the text the chart supplied.
        if (m_nat[k]->isChecked())
            text = m_nat[k]->text();
        return;
    }
}
