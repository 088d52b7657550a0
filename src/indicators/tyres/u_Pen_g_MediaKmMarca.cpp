/*
 * Charts one average per tyre brand over a typed period and lists a brand's retreads on request.
 * The overrides supply the base chart window with title lines, brand codes, values and the detail
 * list, all read from the same two date fields. Brands, values and legend texts each have a query
 * of their own, so reading one leaves the results of the others alone. FormActivate() must run
 * before a build, since it connects the brand and legend queries.
 */
#include "u_Pen_g_MediaKmMarca.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "framework/session.h"
#include "indicators/tyres/media_km_marca.h"
#include "indicators/tyres/u_Pen_c_MediaKmMarca.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

using namespace gi;

TPen_g_MediaKmMarca::TPen_g_MediaKmMarca(QWidget* owner)
    : TChartWindow(owner, {.goalKey = QStringLiteral("PNE_02_M"), .dropsEntriesWithoutValue = true}) {
    setObjectName(QStringLiteral("Pen_g_MediaKmMarca"));
    setWindowTitle(QStringLiteral("Gráfico das Médias de Km por Marca"));
    m_per1 = addField<TDataEdit>(QStringLiteral("Per1"), QStringLiteral("Período Inicial:"), 1, 0, 90);
    m_per2 = addField<TDataEdit>(QStringLiteral("Per2"), QStringLiteral("Período Final:"), 1, 1, 90);
    // Leaving either field checks both, so the dates can be typed in any order.
    for (TDataEdit* field : {m_per1, m_per2})
        connect(field, &TEntryField::exited, this, [this] { runGuarded([this] { Per2Exit(); }); });

    // "Legenda" sits in the button bar (the bar "&Montar Gráfico" is in), before its closing stretch
    QWidget* toolbar = montarButton()->parentWidget();
    // The cast is unchecked: the button bar must keep a QHBoxLayout.
    auto* tools = static_cast<QHBoxLayout*>(toolbar->layout());
    m_detalhes = new QCheckBox(QStringLiteral("Legenda"), toolbar);
    m_detalhes->setObjectName(QStringLiteral("detalhes"));
    // The stretch is the last item, so with 5 items the box goes in at index 4 and the stretch
    // moves to 5.
    tools->insertWidget(tools->count() - 1, m_detalhes);
    wireInput(m_detalhes);
    // clicked() is not emitted by setChecked(), so code that ticks the box must call
    // detalhesClick() itself.
    connect(m_detalhes, &QCheckBox::clicked, this, [this] { runGuarded([this] { detalhesClick(); }); });

    Chart& chart = chartView()->chart();
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.0"));
    chart.setLegendStyle(LegendStyle::Values);
    chart.setOnGetLegendText(
        [this](LegendStyle style, int index, QString& text) { Chart1GetLegendText(style, index, text); });
}

void TPen_g_MediaKmMarca::FormActivate() {
    TChartWindow::FormActivate();
    m_brands.setConnection(&Session::current()->db());
    m_legendQuery.setConnection(&Session::current()->db());
    clearPeriodFields();
    ClearChart();
    // The fields were just emptied, so the button waits for Per2Exit() to find two dates.
    m_montar->setEnabled(false);
    m_per1->setFocus();
}

void TPen_g_MediaKmMarca::Per2Exit() {
    // A date without digits still holds its slashes, and trimming removes just the outer blanks,
    // which leaves "/  /". This tests for filled fields, not for valid dates.
    m_montar->setEnabled(m_per1->Text().trimmed() != u"/  /" && m_per2->Text().trimmed() != u"/  /");
}

void TPen_g_MediaKmMarca::montarClick() {
    // only from a period whose two dates are filled
    if (!m_montar->isEnabled())
        return;
    // entryValue() reads through this query too, so the build starts with it closed.
    m_query1.Close();
    TChartWindow::montarClick();
}

void TPen_g_MediaKmMarca::detalhesClick() {
    chartView()->chart().setLegendVisible(m_detalhes->isChecked());
}

void TPen_g_MediaKmMarca::Chart1GetLegendText(LegendStyle /*style*/, int /*index*/, QString& text) {
    // The incoming text is the lookup key as well as the start of the result. A code without a
    // description keeps a trailing blank.
    text = text + u' ' + MediaKmMarca::description(m_legendQuery, text);
}

QDate TPen_g_MediaKmMarca::first() const {
    return PeriodList::entryDate(m_per1->Text());
}

QDate TPen_g_MediaKmMarca::last() const {
    return PeriodList::entryDate(m_per2->Text());
}

QStringList TPen_g_MediaKmMarca::titleLines() const {
    return MediaKmMarca::titleLines(m_per1->Text(), m_per2->Text());
}

QStringList TPen_g_MediaKmMarca::periodEntries() const {
    // This method is const but has to run a query, which is why m_brands is mutable.
    return MediaKmMarca::brands(m_brands, Generic::companyCode, first(), last());
}

double TPen_g_MediaKmMarca::entryValue(const QString& brand) {
    // a brand whose retreads ran no kilometres gets no point
    return MediaKmMarca::value(m_query1, Generic::companyCode, first(), last(), brand);
}

void TPen_g_MediaKmMarca::drillDown(const QString& brand) {
    auto* detail = new TPen_c_MediaKmMarca(this);
    detail->setStatement(MediaKmMarca::detailStatement(Generic::companyCode, first(), last(), brand));
    openModal(detail);
}

void TPen_g_MediaKmMarca::clearPeriodFields() {
    m_per1->setFieldText(TDataEdit::kEmpty);
    m_per2->setFieldText(TDataEdit::kEmpty);
}

QWidget* TPen_g_MediaKmMarca::firstPeriodField() const {
    return m_per1;
}
