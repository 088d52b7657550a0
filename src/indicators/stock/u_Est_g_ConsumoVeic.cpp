/*
 * Draws one bar per vehicle with the value of the material issued to it, between a bar for the
 * current goal and one for the future goal. Leaving a date field decides whether the build button
 * is enabled, and the build refuses to run while it is not. Titles, bars and detail list all take
 * their limits from filter(), which reads the fields anew at each call. The warehouse comes from
 * the program-wide code that the warehouse list sets, so that code has to be restored after other
 * windows have changed it.
 */
#include "u_Est_g_ConsumoVeic.h"

#include "core/Generic.h"
#include "core/fixed_point.h"
#include "framework/chart_view.h"
#include "framework/con_veiculo.h"
#include "framework/entry_field.h"
#include "framework/guard.h"
#include "framework/series_groups.h"
#include "indicators/stock/u_Est_c_ConsumoVeic.h"
#include "indicators/stock/warehouse_list.h"

using namespace gi;

namespace {
// Compares with the two slashes left of an unfilled mask once its outer blanks are trimmed. Other
// text counts as given; whether it is a real date is not tested here.
bool givenDate(const TDataEdit* field) {
    return field->Text().trimmed() != u"/  /";
}
} // namespace

TEst_g_ConsumoVeic::TEst_g_ConsumoVeic(QWidget* owner)
    : TChartWindow(owner, {.goalKey = QStringLiteral("EST_02_D"),
                           .colourRule = ColourRule::AtOrBelow,
                           .footLine = QStringLiteral("Veículos")}) {
    setObjectName(QStringLiteral("Est_g_ConsumoVeic"));
    setWindowTitle(QStringLiteral("Gráfico do Consumo por Veículo "));

    m_L1 = addPlainField(QStringLiteral("L1"), QStringLiteral("Veículo Inicial:"), 8, 1, 0);
    m_L2 = addPlainField(QStringLiteral("L2"), QStringLiteral("Veículo Final:"), 8, 1, 1);
    const QString vehicles = QStringLiteral("Consulta Veículos");
    addLookupButton<TT_con_veiculo>(m_L1, QStringLiteral("BitBtn2"), vehicles, QStringLiteral("L1"));
    addLookupButton<TT_con_veiculo>(m_L2, QStringLiteral("SpeedButton1"), vehicles, QStringLiteral("L2"));
    carriesRanges(m_L1, m_L2);
    m_d1 = addField<TDataEdit>(QStringLiteral("d1"), QStringLiteral("Período Inicial:"), 2, 0, 90);
    m_d2 = addField<TDataEdit>(QStringLiteral("d2"), QStringLiteral("Período Final:"), 2, 1, 90);
    // Leaving either field runs the check on both, so the order in which the dates are typed does
    // not matter.
    for (TDataEdit* field : {m_d1, m_d2})
        connect(field, &TEntryField::exited, this, [this] { runGuarded([this] { L2Exit(); }); });
    m_items = MaterialRange::add(this, 3,
                                 {QStringLiteral("mat1"), QStringLiteral("mat2"), QStringLiteral("SpeedButton2"),
                                  QStringLiteral("SpeedButton3"), QStringLiteral("C1"), QStringLiteral("C2")});
    // Bars drawn for the previous warehouse would no longer match the selection, so a new choice
    // clears them.
    m_warehouses = std::make_unique<WarehouseList>(this, 1, 2, [this] {
        ClearChart();
        m_L1->setFocus();
    });

    Chart& chart = chartView()->chart();
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.00"));
    setAxisFormat(QStringLiteral("#,#0.#"));
}

// Defined here because the header only declares WarehouseList, and unique_ptr needs the complete
// type to delete it.
TEst_g_ConsumoVeic::~TEst_g_ConsumoVeic() = default;

void TEst_g_ConsumoVeic::FormActivate() {
    TChartWindow::FormActivate();
    m_warehouses->fill();
    for (QLineEdit* field : {m_L1, m_L2, m_items.first, m_items.last})
        field->clear();
    clearPeriodFields();
    ClearChart();
    m_d1->setFocus();
    // Both dates have just been emptied, so building waits until L2Exit finds them filled.
    m_montar->setEnabled(false);
}

void TEst_g_ConsumoVeic::L2Exit() {
    m_montar->setEnabled(givenDate(m_d1) && givenDate(m_d2));
}

// For the materials displayText keeps the blanks of an input mask, which text would drop.
ConsumoVeic::Filter TEst_g_ConsumoVeic::filter() const {
    return {m_L1->text(),
            m_L2->text(),
            m_d1->Text(),
            m_d2->Text(),
            m_items.first->displayText(),
            m_items.last->displayText()};
}

QStringList TEst_g_ConsumoVeic::titleLines() const {
    return ConsumoVeic::titleLines(filter());
}

void TEst_g_ConsumoVeic::montarClick() {
    // only from dates the period check accepted
    if (!m_montar->isEnabled())
        return;
    startBuild();
    Chart& chart = chartView()->chart();

    const Goal goal = readGoal(m_query1, traits().goalKey, traits().goalsAsIntegers);
    // The current goal is the first point and the future goal the last. Both labels start with
    // "Meta", by which Chart1ClickSeries tells them from vehicles.
    SeriesGroups::addToLines(chart, 0, FixedPoint::toDouble(goal.current), QStringLiteral("Meta Atual"),
                             ChartColours::kGoal);

    const QList<ConsumoVeic::VehicleValue> vehicles =
        ConsumoVeic::vehicleValues(m_query1, Generic::companyCode, Generic::warehouseCode, filter());
    const GoalLine line(goal, vehicles.size());
    // Holds one goal value per point, in the order of the points. With three vehicles there are
    // five: the current goal, line.at(1) to line.at(3), and the future goal. A point added without
    // its goal would shift the line against the bars.
    std::vector<std::optional<double>> goals{FixedPoint::toDouble(goal.current)};
    // Vehicles count from 1 because the current goal occupies position 0.
    qsizetype k = 1;
    for (const auto& [vehicle, value] : vehicles) {
        // the good side of the goal line is drawn steel blue
        const std::uint32_t colour = line.colour(k, value, traits().colourRule) == ChartColours::kGood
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
    // The two goal bars have no issues to list.
    if (label.left(4) == u"Meta")
        return;
    drillDown(label);
}

// The statement receives no warehouse code, unlike the one behind the bars, so the list can add up
// to more than the bar clicked.
void TEst_g_ConsumoVeic::drillDown(const QString& vehicle) {
    auto* detail = new TEst_c_ConsumoVeic(this);
    detail->setStatement(ConsumoVeic::detailStatement(Generic::companyCode, vehicle, filter()));
    detail->setCaption(ConsumoVeic::detailCaption(vehicle));
    openModal(detail);
}

void TEst_g_ConsumoVeic::clearPeriodFields() {
    m_d1->setFieldText(TDataEdit::kEmpty);
    m_d2->setFieldText(TDataEdit::kEmpty);
}

QWidget* TEst_g_ConsumoVeic::firstPeriodField() const {
    return m_d1;
}

// The base class puts back its own codes first; the warehouse is known only to this window's list.
void TEst_g_ConsumoVeic::restoreSharedCodes() {
    TChartWindow::restoreSharedCodes();
    m_warehouses->restoreWarehouseCode();
}
