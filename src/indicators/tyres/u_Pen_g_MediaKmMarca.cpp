#include "u_Pen_g_MediaKmMarca.h"

#include "core/Generic.h"
#include "core/db/database_error.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "framework/session.h"
#include "indicators/tyres/u_Pen_c_MediaKmMarca.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

using Generic::quoted;
using Generic::sqlDate;

TPen_g_MediaKmMarca::TPen_g_MediaKmMarca(QWidget* owner) : TChartWindow(owner) {
    setObjectName(QStringLiteral("Pen_g_MediaKmMarca"));
    setWindowTitle(QStringLiteral("Gráfico das Médias de Km por Marca"));
    m_per1 = addField<TDataEdit>(QStringLiteral("Per1"), QStringLiteral("Período Inicial:"), 1, 0, 90);
    m_per2 = addField<TDataEdit>(QStringLiteral("Per2"), QStringLiteral("Período Final:"), 1, 1, 90);
    for (TDataEdit* field : {m_per1, m_per2})
        connect(field, &EntryField::exited, this, [this] { runGuarded([this] { Per2Exit(); }); });

    // "Legenda" sits in the button bar, before its closing stretch
    auto* toolbar = findChild<QFrame*>(QStringLiteral("Panel3"));
    auto* tools = static_cast<QHBoxLayout*>(toolbar->layout());
    m_detalhes = new QCheckBox(QStringLiteral("Legenda"), toolbar);
    m_detalhes->setObjectName(QStringLiteral("detalhes"));
    tools->insertWidget(tools->count() - 1, m_detalhes);
    wireInput(m_detalhes);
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
    m_montar->setEnabled(false);
    m_per1->setFocus();
}

void TPen_g_MediaKmMarca::Per2Exit() {
    m_montar->setEnabled(m_per1->Text().trimmed() != u"/  /" && m_per2->Text().trimmed() != u"/  /");
}

void TPen_g_MediaKmMarca::montarClick() {
    // only from a period whose two dates are filled
    if (!m_montar->isEnabled())
        return;
    m_query1.Close();
    TChartWindow::montarClick();
}

void TPen_g_MediaKmMarca::detalhesClick() {
    chartView()->chart().setLegendVisible(m_detalhes->isChecked());
}

void TPen_g_MediaKmMarca::Chart1GetLegendText(LegendStyle /*style*/, int /*index*/, QString& text) {
    // the legend is drawn outside any handler: a failed read leaves the entry as the statement found nothing
    QString description;
    try {
        m_legendQuery.Close();
        m_legendQuery.SQL().Clear();
        m_legendQuery.SQL().Add(QStringLiteral("Select * from PNEMARCA NOHOLDLOCK WHERE M_CO=") + quoted(text));
        m_legendQuery.Open();
        description = m_legendQuery.FieldByName(QStringLiteral("M_DE")).AsString();
        m_legendQuery.Close();
    } catch (const DatabaseError&) {
        m_legendQuery.Close();
    }
    text = text + u' ' + description;
}

QStringList TPen_g_MediaKmMarca::titleLines() const {
    return {QStringLiteral("MÉDIAS DE KM POR MARCA"),
            QStringLiteral("No período de ") + m_per1->Text() + QStringLiteral(" a ") + m_per2->Text()};
}

QStringList TPen_g_MediaKmMarca::retreadsOfPeriod(const QString& select) const {
    return {select + quoted(Generic::companyCode) + QStringLiteral(" AND MR_DAT >=") +
                sqlDate(PeriodList::entryDate(m_per1->Text())) + QStringLiteral(" AND MR_DAT <=") +
                sqlDate(PeriodList::entryDate(m_per2->Text())),
            QStringLiteral(" AND P_EM=MR_EMP AND P_NF=MR_PNE")};
}

QStringList TPen_g_MediaKmMarca::periodEntries() const {
    m_brands.Close();
    m_brands.SQL().Clear();
    m_brands.SQL().Add(QStringLiteral("Select DISTINCT P_MA FROM PNEMOVRE,PNEPNEU NOHOLDLOCK WHERE MR_EMP=") +
                       quoted(Generic::companyCode) + QStringLiteral(" AND MR_DAT>=") +
                       sqlDate(PeriodList::entryDate(m_per1->Text())) + QStringLiteral(" AND MR_DAT<=") +
                       sqlDate(PeriodList::entryDate(m_per2->Text())) +
                       QStringLiteral(" AND P_EM=MR_EMP AND P_NF=MR_PNE ORDER BY P_MA"));
    QStringList brands;
    for (m_brands.Open(); !m_brands.Eof(); m_brands.Next())
        brands << m_brands.FieldByName(QStringLiteral("P_MA")).AsString();
    m_brands.Close();
    return brands;
}

double TPen_g_MediaKmMarca::entryValue(const QString& brand) {
    m_query1.Close();
    m_query1.SQL().Clear();
    for (const QString& line : retreadsOfPeriod(
             QStringLiteral("Select SUM(MR_RO),COUNT(*) FROM PNEMOVRE, PNEPNEU NOHOLDLOCK WHERE MR_EMP= ")))
        m_query1.SQL().Add(line);
    m_query1.SQL().Add(QStringLiteral(" AND P_MA =") + quoted(brand));
    m_query1.Open();
    const double sum = m_query1.Fields(0).AsFloat();
    const qint64 count = m_query1.Fields(1).AsInteger();
    m_query1.Close();
    // a brand whose retreads ran no kilometres gets no point
    return sum > 0 && count > 0 ? sum / static_cast<double>(count) : 0;
}

void TPen_g_MediaKmMarca::drillDown(const QString& brand) {
    auto* detail = new TPen_c_MediaKmMarca(this);
    QStringList statement =
        retreadsOfPeriod(QStringLiteral("Select * FROM PNEMOVRE, PNEPNEU NOHOLDLOCK WHERE MR_EMP= "));
    statement << QStringLiteral(" AND P_MA =") + quoted(brand);
    detail->setStatement(statement);
    openModal(detail);
}

void TPen_g_MediaKmMarca::clearPeriodFields() {
    m_per1->setFieldText(TDataEdit::kEmpty);
    m_per2->setFieldText(TDataEdit::kEmpty);
}

QWidget* TPen_g_MediaKmMarca::firstPeriodField() const {
    return m_per1;
}
