#include "u_Flp_g_Dobras.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/radio_choices.h"
#include "framework/series_groups.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <optional>

using Generic::quoted;
using Generic::sqlDate;

namespace {
// Per kind of service (D_SER 0, 1, 2): its check box, caption, part of the title, and its series group's colour.
struct Kind {
    const char* name;
    const char* caption;
    const char* title;
    WinColor colour;
};
const Kind kKinds[3] = {{"dobras", "Dobras", "DOBRAS / ", ChartColours::kGoal},
                        {"folgas", "Folgas", "FOLGAS / ", ChartColours::kBad},
                        {"outros", "Outros", "OUTROS", ChartColours::kGood}};
constexpr int kPies[3] = {4, 9, 14};
} // namespace

TFlp_g_Dobras::TFlp_g_Dobras(QWidget* owner) : TMonthlyChartWindow(owner) {
    setObjectName(QStringLiteral("Flp_g_Dobras"));
    setWindowTitle(QStringLiteral("Gráfico das Dobras, Folgas e Outros"));
    findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);

    m_quantidade = addRadioChoices(this,
                                   {{QStringLiteral("Quantidade"), QStringLiteral("Quantidade")},
                                    {QStringLiteral("Valor"), QStringLiteral("Valor")}},
                                   1, 2)
                       .at(0);
    for (int kind = 0; kind < 3; ++kind) {
        m_kinds[kind] =
            addCheckBox(QString::fromLatin1(kKinds[kind].name), QString::fromLatin1(kKinds[kind].caption), 2, kind);
        m_kinds[kind]->setChecked(true);
    }

    Chart& chart = chartView()->chart();
    SeriesGroups::nameFirstGroup(chart, QString::fromLatin1(kKinds[0].caption), kKinds[0].colour);
    for (int kind = 1; kind < 3; ++kind)
        SeriesGroups::addGroup(chart, QString::fromLatin1(kKinds[kind].caption), kKinds[kind].colour);
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.00"));
    setAxisFormat(QStringLiteral("#,#0.#"));
}

QStringList TFlp_g_Dobras::titleLines() const {
    QString title = QStringLiteral("PAGAMENTO DE ");
    for (int kind = 0; kind < 3; ++kind)
        if (m_kinds[kind]->isChecked())
            title += QString::fromLatin1(kKinds[kind].title);
    return {title, QStringLiteral("No período de ") + d1()->Text() + QStringLiteral(" a ") + d2()->Text()};
}

void TFlp_g_Dobras::montarClick() {
    // only from months the month check accepted
    if (!m_montar->isEnabled())
        return;
    const QStringList entries = startBuild();
    Chart& chart = chartView()->chart();

    for (const QString& entry : entries) {
        m_query1.Close();
        m_query1.SQL().Clear();
        m_query1.SQL().Add(m_quantidade->isChecked()
                               ? QStringLiteral("Select D_EMP,D_SER,COUNT(*) FROM RECDOBRA NOHOLDLOCK")
                               : QStringLiteral("Select D_EMP,D_SER,SUM(D_VLR) FROM RECDOBRA NOHOLDLOCK"));
        m_query1.SQL().Add(QStringLiteral(" WHERE D_EMP=") + quoted(Generic::companyCode) +
                           QStringLiteral(" AND D_DAT>=") + sqlDate(firstDay(entry)) + QStringLiteral(" AND D_DAT<=") +
                           sqlDate(lastDay(entry)) + QStringLiteral(" GROUP BY D_EMP,D_SER"));
        m_query1.Open();
        std::array<std::optional<double>, 3> values;
        for (; !m_query1.Eof(); m_query1.Next()) {
            const int kind = m_query1.Fields(1).AsInteger();
            if (kind >= 0 && kind < 3) // other kinds are ignored
                values[static_cast<std::size_t>(kind)] = m_query1.Fields(2).AsFloat();
        }
        m_query1.Close();
        // a checked kind without services in the month gets a 0, so that the three groups stay aligned by month
        const QString label = pointLabel(entry);
        for (int kind = 0; kind < 3; ++kind)
            if (m_kinds[kind]->isChecked())
                SeriesGroups::addToLines(chart, kind, values[static_cast<std::size_t>(kind)].value_or(0), label,
                                         kKinds[kind].colour);
    }
    chart.setLegendVisible(true);
    tipo1Click();
}

void TFlp_g_Dobras::tipo1Click() {
    TMonthlyChartWindow::tipo1Click();
    Chart& chart = chartView()->chart();
    SeriesGroups::followFirstGroup(chart);
    // there is no pie: with the pie button down no series shows
    for (const int pie : kPies)
        chart.series(pie).setActive(false);
}

void TFlp_g_Dobras::ClearChart() {
    TMonthlyChartWindow::ClearChart();
    chartView()->chart().setLegendVisible(false);
}
