#include "u_Flp_g_PagtoPessoal.h"

#include "core/Generic.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "indicators/payroll/u_Flp_c_PagtoPessoal.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolTip>

using Generic::quoted;

namespace {
// The select line of each amount of `verbas`, in the order of its items.
const char* const kAmountSelects[] = {"SELECT F_EMP,F_ANO,F_MES,SUM(F_TPR)",
                                      "SELECT F_EMP,F_ANO,F_MES,SUM(F_TPR-F_TDE)",
                                      "SELECT F_EMP,F_ANO,F_MES,SUM(F_BIN+F_BIA)"};
} // namespace

TFlp_g_PagtoPessoal::TFlp_g_PagtoPessoal(QWidget* owner) : TMonthlyChartWindow(owner) {
    setObjectName(QStringLiteral("Flp_g_PagtoPessoal"));
    setWindowTitle(QStringLiteral("Gráfico de Pagamento de Pessoal por Período"));
    QPalette background = palette();
    background.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase)); // clInfoBk
    setPalette(background);
    setAutoFillBackground(true);
    findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);

    m_verbas = addField<QComboBox>(QStringLiteral("verbas"), QStringLiteral("Verbas:"), 1, 2, 150);
    m_verbas->addItems(
        {QStringLiteral("Total de Proventos"), QStringLiteral("Líquido recebido"), QStringLiteral("Base de INSS")});
    m_verbas->setCurrentIndex(-1);
    connect(m_verbas, &QComboBox::activated, this, [this] { runGuarded([this] { verbasClick(); }); });
    m_cc1 = addField<QComboBox>(QStringLiteral("cc1"), QStringLiteral("C/C Inicial:"), 2, 0, 230);
    m_cc2 = addField<QComboBox>(QStringLiteral("cc2"), QStringLiteral("C/C Final:"), 2, 1, 230);
}

void TFlp_g_PagtoPessoal::FormActivate() {
    TMonthlyChartWindow::FormActivate();
    m_cc1->clear();
    m_cc2->clear();
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("Select * FROM FOLCCUST NOHOLDLOCK ORDER BY C_CO"));
    m_query1.Open();
    for (; !m_query1.Eof(); m_query1.Next()) {
        const QString entry = m_query1.FieldByName(QStringLiteral("C_CO")).AsString() + QStringLiteral("  ") +
                              m_query1.FieldByName(QStringLiteral("C_DE")).AsString();
        m_cc1->addItem(entry);
        m_cc2->addItem(entry);
    }
    m_query1.Close();
    m_cc1->setCurrentIndex(-1);
    m_cc2->setCurrentIndex(-1);
    d1()->setFocus();
}

void TFlp_g_PagtoPessoal::d1Exit(MonthEdit* field) {
    TMonthlyChartWindow::d1Exit(field);
    if (m_verbas->currentIndex() < 0)
        m_montar->setEnabled(false);
}

void TFlp_g_PagtoPessoal::verbasClick() {
    d1Exit(d1());
}

QString TFlp_g_PagtoPessoal::costCentre(const QComboBox* list) {
    return list->currentIndex() >= 0 ? list->currentText().left(7) : QString();
}

QStringList TFlp_g_PagtoPessoal::titleLines() const {
    QStringList lines{QStringLiteral("PAGAMENTO DE PESSOAL"),
                      QStringLiteral("Período de ") + d1()->Text() + QStringLiteral(" a ") + d2()->Text()};
    const QString from = costCentre(m_cc1), to = costCentre(m_cc2);
    if (!from.isEmpty() && !to.isEmpty())
        lines << QStringLiteral("Do Centro de Custo ") + from + QStringLiteral(" ao ") + to;
    else if (!from.isEmpty())
        lines << QStringLiteral("A partir do Centro de Custo ") + from;
    else if (!to.isEmpty())
        lines << QStringLiteral("Até o Centro de Custo ") + to;
    return lines;
}

void TFlp_g_PagtoPessoal::montarClick() {
    // only from months the month check accepted, with an amount chosen
    if (!m_montar->isEnabled() || m_verbas->currentIndex() < 0)
        return;
    const QStringList entries = startBuild();
    Chart& chart = chartView()->chart();

    const QString from = costCentre(m_cc1), to = costCentre(m_cc2);
    for (const QString& entry : entries) {
        m_query1.Close();
        m_query1.SQL().Clear();
        m_query1.SQL().Add(QString::fromLatin1(kAmountSelects[m_verbas->currentIndex()]));
        m_query1.SQL().Add(QStringLiteral(" FROM FOLMOVIM NOHOLDLOCK WHERE F_EMP = ") + quoted(Generic::companyCode));
        m_query1.SQL().Add(QStringLiteral(" AND F_ANO=") + quoted(entry.mid(6, 4)) + QStringLiteral(" AND F_MES=") +
                           quoted(entry.mid(3, 2)));
        if (!from.isEmpty())
            m_query1.SQL().Add(QStringLiteral(" AND F_CCU>=") + quoted(from));
        if (!to.isEmpty())
            m_query1.SQL().Add(QStringLiteral(" AND F_CCU<=") + quoted(to));
        m_query1.SQL().Add(QStringLiteral(" GROUP BY F_EMP,F_ANO,F_MES"));
        m_query1.SQL().Add(QStringLiteral(" ORDER BY F_EMP,F_ANO,F_MES"));
        // one colour per month, the same in the line, bar, horizontal bar and area views
        const std::uint32_t colour = ChartColours::random(255);
        m_query1.Open();
        for (; !m_query1.Eof(); m_query1.Next()) {
            const double value = m_query1.Fields(3).AsFloat();
            const QString label = m_query1.Fields(2).AsString() + QStringLiteral("/") + m_query1.Fields(1).AsString();
            for (int i = 0; i < 4; ++i)
                chart.series(i).Add(value, label, colour);
            chart.series(4).Add(value, label, ChartColours::random());
        }
        m_query1.Close();
    }
    tipo1Click();
}

bool TFlp_g_PagtoPessoal::drillsDown(int seriesIndex, int valueIndex) const {
    return chartView()->chart().series(seriesIndex).XLabel(valueIndex).size() == 7; // "mm/yyyy"
}

void TFlp_g_PagtoPessoal::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    const QString label = chartView()->chart().series(seriesIndex).XLabel(valueIndex);
    if (label.size() != 7)
        return;
    auto* detail = new TFlp_c_PagtoPessoal(this);
    // clang-format off
    const QString select = QStringLiteral("SELECT F_EMP,F_ANO,F_MES,F_CCU,F_COD,FP_NOM,F_TPR,F_TPR-F_TDE AS LIQUIDO,F_BIN+F_BIA AS BASE FROM FOLMOVIM,FOLFUNCI NOHOLDLOCK WHERE");
    // clang-format on
    detail->setStatement({select, QStringLiteral(" F_EMP=") + quoted(Generic::companyCode),
                          QStringLiteral(" AND F_ANO=") + quoted(label.mid(3, 4)),
                          QStringLiteral(" AND F_MES=") + quoted(label.left(2)),
                          QStringLiteral(" AND F_EMP = FP_EMP AND F_COD = FP_COD "),
                          QStringLiteral(" ORDER BY F_EMP,F_ANO,F_MES,F_COD")});
    openModal(detail);
}
