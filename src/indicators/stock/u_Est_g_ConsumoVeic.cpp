#include "u_Est_g_ConsumoVeic.h"

#include "core/Generic.h"
#include "core/fixed_point.h"
#include "framework/chart_view.h"
#include "framework/con_material.h"
#include "framework/con_veiculo.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "framework/series_groups.h"
#include "indicators/stock/purchases_consumption.h"
#include "indicators/stock/u_Est_c_ConsumoVeic.h"
#include "indicators/stock/warehouse_list.h"

#include <QPushButton>

using Generic::quoted;
using Generic::sqlDate;

namespace {
bool givenVehicle(const QLineEdit* field) {
    return !field->text().trimmed().isEmpty();
}
bool givenItem(const QLineEdit* field) {
    return field->displayText().trimmed() != u"-  -";
}
bool givenDate(const TDataEdit* field) {
    return field->Text().trimmed() != u"/  /";
}
QString dateOf(const TDataEdit* field) {
    return sqlDate(PeriodList::entryDate(field->Text()));
}
} // namespace

TEst_g_ConsumoVeic::TEst_g_ConsumoVeic(QWidget* owner) : TChartWindow(owner) {
    setObjectName(QStringLiteral("Est_g_ConsumoVeic"));
    setWindowTitle(QStringLiteral("Gráfico do Consumo por Veículo "));

    m_L1 = addPlainField(QStringLiteral("L1"), QStringLiteral("Veículo Inicial:"), 8, 1, 0);
    m_L2 = addPlainField(QStringLiteral("L2"), QStringLiteral("Veículo Final:"), 8, 1, 1);
    const QString vehicles = QStringLiteral("Consulta Veículos");
    addLookupButton<TT_con_veiculo>(m_L1, QStringLiteral("BitBtn2"), vehicles, QStringLiteral("L1"));
    addLookupButton<TT_con_veiculo>(m_L2, QStringLiteral("SpeedButton1"), vehicles, QStringLiteral("L2"));
    m_d1 = addField<TDataEdit>(QStringLiteral("d1"), QStringLiteral("Período Inicial:"), 2, 0, 90);
    m_d2 = addField<TDataEdit>(QStringLiteral("d2"), QStringLiteral("Período Final:"), 2, 1, 90);
    for (TDataEdit* field : {m_d1, m_d2})
        connect(field, &EntryField::exited, this, [this] { runGuarded([this] { L2Exit(); }); });
    m_mat1 = addField<QLineEdit>(QStringLiteral("mat1"), QStringLiteral("Item Inicial:"), 3, 0, 90);
    m_mat2 = addField<QLineEdit>(QStringLiteral("mat2"), QStringLiteral("Item Final:"), 3, 1, 90);
    for (QLineEdit* field : {m_mat1, m_mat2}) {
        field->setInputMask(qtInputMask(QStringLiteral("99-99-9999;1; ")));
        field->clear();
    }
    const QString items = QStringLiteral("Consulta Itens de Estoque");
    addLookupButton<TT_con_material>(m_mat1, QStringLiteral("SpeedButton2"), items, QStringLiteral("C1"));
    addLookupButton<TT_con_material>(m_mat2, QStringLiteral("SpeedButton3"), items, QStringLiteral("C2"));
    m_warehouses = std::make_unique<WarehouseList>(this, 1, 2, [this] {
        ClearChart();
        m_L1->setFocus();
    });

    Chart& chart = chartView()->chart();
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.00"));
    setAxisFormat(QStringLiteral("#,#0.#"));
}

TEst_g_ConsumoVeic::~TEst_g_ConsumoVeic() = default;

void TEst_g_ConsumoVeic::FormActivate() {
    TChartWindow::FormActivate();
    m_warehouses->fill();
    for (QLineEdit* field : {m_L1, m_L2, m_mat1, m_mat2})
        field->clear();
    clearPeriodFields();
    ClearChart();
    m_d1->setFocus();
    m_montar->setEnabled(false);
}

void TEst_g_ConsumoVeic::L2Exit() {
    m_montar->setEnabled(givenDate(m_d1) && givenDate(m_d2));
}

QStringList TEst_g_ConsumoVeic::titleLines() const {
    return {QStringLiteral("CONSUMO POR VEÍCULO"),
            QStringLiteral("Do Veículo ") + m_L1->text() + QStringLiteral(" ao ") + m_L2->text(),
            QStringLiteral("No período de ") + m_d1->Text() + QStringLiteral(" a ") + m_d2->Text()};
}

void TEst_g_ConsumoVeic::montarClick() {
    // only from dates the period check accepted
    if (!m_montar->isEnabled())
        return;
    ClearChart();
    Chart& chart = chartView()->chart();
    chart.title().Add(companyName());
    for (const QString& line : titleLines())
        chart.title().Add(line);
    chart.foot().Add(footLine());

    const Goal goal = readGoal(m_query1, goalKey(), false);
    SeriesGroups::addToLines(chart, 0, FixedPoint::toDouble(goal.current), QStringLiteral("Meta Atual"),
                             ChartColours::kGoal);

    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("Select M_EMP,M_CAR,SUM(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP=") +
                       quoted(Generic::companyCode) + QStringLiteral(" AND M_ALM=") + quoted(Generic::warehouseCode) +
                       QStringLiteral(" AND M_DAT>=") + dateOf(m_d1) + QStringLiteral(" AND M_DAT<=") + dateOf(m_d2));
    if (givenVehicle(m_L1))
        m_query1.SQL().Add(QStringLiteral(" AND M_CAR >= ") + quoted(m_L1->text()));
    if (givenVehicle(m_L2))
        m_query1.SQL().Add(QStringLiteral(" AND M_CAR <= ") + quoted(m_L2->text()));
    if (givenItem(m_mat1))
        m_query1.SQL().Add(QStringLiteral(" AND M_MAT>=") + quoted(m_mat1->displayText()));
    if (givenItem(m_mat2))
        m_query1.SQL().Add(QStringLiteral(" AND M_MAT<=") + quoted(m_mat2->displayText()));
    m_query1.SQL().Add(PurchasesConsumption::typeCondition(PurchasesConsumption::Consumption));
    m_query1.SQL().Add(QStringLiteral(" GROUP BY M_EMP,M_ALM,M_CAR"));
    m_query1.SQL().Add(QStringLiteral(" ORDER BY M_EMP,M_ALM,M_CAR"));
    m_query1.Open();
    // issues without a vehicle get no bar and do not count for the goal step
    QList<std::pair<QString, double>> vehicles;
    for (; !m_query1.Eof(); m_query1.Next())
        if (!m_query1.Fields(1).AsString().trimmed().isEmpty())
            vehicles.append({m_query1.Fields(1).AsString(), m_query1.Fields(2).AsFloat()});
    m_query1.Close();

    const GoalLine line(goal, vehicles.size());
    std::vector<std::optional<double>> goals{FixedPoint::toDouble(goal.current)};
    qsizetype k = 1;
    for (const auto& [vehicle, value] : vehicles) {
        // the good side of the goal line is drawn steel blue
        const std::uint32_t colour = line.colour(k, value, ColourRule::AtOrBelow) == ChartColours::kGood
                                         ? ChartColours::kGoal
                                         : ChartColours::kBad;
        SeriesGroups::add(chart, true, value, vehicle, colour);
        goals.emplace_back(FixedPoint::toDouble(line.at(k)));
        ++k;
    }
    SeriesGroups::addToLines(chart, 0, FixedPoint::toDouble(goal.future), QStringLiteral("Meta Futura"),
                             ChartColours::kGoal);
    goals.emplace_back(FixedPoint::toDouble(goal.future));
    chart.setGoalLine(std::move(goals));
    tipo1Click();
}

void TEst_g_ConsumoVeic::Chart1ClickSeries(int seriesIndex, int valueIndex) {
    const QString label = chartView()->chart().series(seriesIndex).XLabel(valueIndex);
    if (label.left(4) == u"Meta")
        return;
    drillDown(label);
}

void TEst_g_ConsumoVeic::drillDown(const QString& vehicle) {
    auto* detail = new TEst_c_ConsumoVeic(this);
    // every warehouse's issues to the vehicle, not only the charted warehouse's
    QStringList lines{QStringLiteral("Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP=") +
                      quoted(Generic::companyCode) + QStringLiteral(" AND M_CAR = ") + quoted(vehicle)};
    if (givenDate(m_d1))
        lines << QStringLiteral(" AND M_DAT >= ") + dateOf(m_d1);
    if (givenDate(m_d2))
        lines << QStringLiteral(" AND M_DAT <= ") + dateOf(m_d2);
    if (givenItem(m_mat1))
        lines << QStringLiteral(" AND M_MAT >= ") + quoted(m_mat1->displayText());
    if (givenItem(m_mat2))
        lines << QStringLiteral(" AND M_MAT <= ") + quoted(m_mat2->displayText());
    lines << PurchasesConsumption::typeCondition(PurchasesConsumption::Consumption) << QStringLiteral(" AND M_MAT=M_CO")
          << QStringLiteral(" ORDER BY M_EMP,M_ALM,M_CAR,M_DAT,M_DOC,M_TIP");
    detail->setStatement(lines);
    detail->setCaption(QStringLiteral("Consulta do Consumo de Material do Veículo ") + vehicle);
    openModal(detail);
}

void TEst_g_ConsumoVeic::clearPeriodFields() {
    m_d1->setFieldText(TDataEdit::kEmpty);
    m_d2->setFieldText(TDataEdit::kEmpty);
}

QWidget* TEst_g_ConsumoVeic::firstPeriodField() const {
    return m_d1;
}

void TEst_g_ConsumoVeic::restoreSharedCodes() {
    TChartWindow::restoreSharedCodes();
    m_warehouses->restoreWarehouseCode();
}
