#include "purchases_consumption.h"

#include "framework/entry_field.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_view.h"
#include "framework/chart_window.h"
#include "framework/con_material.h"
#include "framework/enter_navigation.h"
#include "framework/guard.h"
#include "framework/series_groups.h"
#include "framework/session.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using Generic::quoted;
using Generic::sqlDate;

namespace {
const QString kNoItem = QStringLiteral("-  -");

QString typeCondition(PurchasesConsumption::Group group) {
    if (group == PurchasesConsumption::Purchases)
        return QStringLiteral(" AND (M_TIP = ") + quoted(QStringLiteral("0")) + QStringLiteral(" OR M_TIP=") +
               quoted(QStringLiteral("1")) + QStringLiteral(" OR M_TIP=") + quoted(QStringLiteral("3")) +
               QStringLiteral(")");
    return QStringLiteral(" AND (M_TIP = ") + quoted(QStringLiteral("6")) + QStringLiteral(" OR M_TIP=") +
           quoted(QStringLiteral("8")) + QStringLiteral(" OR M_TIP=") + quoted(QStringLiteral("7")) +
           QStringLiteral(")");
}
} // namespace

PurchasesConsumption::PurchasesConsumption(TChartWindow* window, QWidget* firstPeriodField, const Keys& keys)
    : m_window(window), m_firstPeriodField(firstPeriodField) {
    m_window->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setEnabled(false);
    m_L1 = window->addField<QLineEdit>(QStringLiteral("L1"), QStringLiteral("Item Inicial:"), 2, 0, 90);
    m_L2 = window->addField<QLineEdit>(QStringLiteral("L2"), QStringLiteral("Item Final:"), 2, 1, 90);
    for (QLineEdit* field : {m_L1, m_L2}) {
        field->setInputMask(qtInputMask(QStringLiteral("99-99-9999;1; ")));
        field->clear();
    }
    const QString hint = QStringLiteral("Consulta Itens de Estoque");
    window->addLookupButton<TT_con_material>(m_L1, QStringLiteral("BitBtn2"), hint, keys.item1);
    window->addLookupButton<TT_con_material>(m_L2, QStringLiteral("SpeedButton1"), hint, keys.item2);

    QGridLayout* grid = window->inputGrid();
    m_warehouses = new QComboBox(grid->parentWidget());
    m_warehouses->setObjectName(QStringLiteral("todos_os_almoxarifados"));
    m_warehouses->setStyleSheet(window->companies()->styleSheet());
    m_warehouses->setMinimumWidth(300);
    auto* label = new QLabel(QStringLiteral("Almoxarifado:"), grid->parentWidget());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(m_warehouses);
    grid->addWidget(label, 3, 0);
    grid->addWidget(m_warehouses, 3, 1, 1, 3, Qt::AlignLeft);
    installEnterNavigation(m_warehouses);
    QObject::connect(m_warehouses, &QComboBox::activated, window,
                     [this] { runGuarded([this] { todos_os_almoxarifadosClick(); }); });

    Chart& chart = window->chartView()->chart();
    SeriesGroups::addSecondGroup(chart, QStringLiteral("Compras"), ChartColours::kGoal, QStringLiteral("Consumo"),
                                 ChartColours::kBad);
    for (int i = 0; i < chart.seriesCount(); ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.00"));
    chart.setAxisValueFormat(QStringLiteral("#,#0.#"));
}

void PurchasesConsumption::fillWarehouses() {
    const QComboBox* main = Session::current()->warehouses();
    m_warehouses->clear();
    for (int i = 0; i < main->count(); ++i)
        m_warehouses->addItem(main->itemText(i));
    m_warehouses->setCurrentIndex(-1);
    for (int i = 0; i < m_warehouses->count(); ++i)
        if (m_warehouses->itemText(i).left(3) == Generic::warehouseCode.value())
            m_warehouses->setCurrentIndex(i);
}

void PurchasesConsumption::todos_os_almoxarifadosClick() {
    Generic::warehouseCode = m_warehouses->currentText().left(3);
    m_window->ClearChart();
    m_firstPeriodField->setFocus();
}

void PurchasesConsumption::restoreWarehouseCode() const {
    if (m_warehouses->currentIndex() >= 0)
        Generic::warehouseCode = m_warehouses->currentText().left(3);
}

QString PurchasesConsumption::warehouseName() const {
    return m_warehouses->currentText().mid(4, 40);
}

QString PurchasesConsumption::item(const QLineEdit* field) const {
    return field->displayText();
}

bool PurchasesConsumption::materialRange() const {
    return item(m_L1).trimmed() != kNoItem && item(m_L2).trimmed() != kNoItem;
}

QStringList PurchasesConsumption::itemTitle() const {
    if (item(m_L1).trimmed() == kNoItem)
        return {};
    return {QStringLiteral("Do Item ") + item(m_L1) + QStringLiteral(" ao ") + item(m_L2)};
}

QString PurchasesConsumption::rangeCondition() const {
    return QStringLiteral(" AND M_MAT >= ") + quoted(item(m_L1)) + QStringLiteral(" AND M_MAT <= ") +
           quoted(item(m_L2));
}

double PurchasesConsumption::value(Query& query, Group group, const QDate& first, const QDate& last, bool daily) const {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(
        QStringLiteral("Select Sum(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP= ") +
        quoted(Generic::companyCode) + QStringLiteral(" AND M_ALM=") + quoted(Generic::warehouseCode) +
        (daily ? QStringLiteral(" AND M_DAT=") + sqlDate(first)
               : QStringLiteral(" AND M_DAT>=") + sqlDate(first) + QStringLiteral(" AND M_DAT<=") + sqlDate(last)));
    if (materialRange())
        query.SQL().Add(rangeCondition());
    query.SQL().Add(typeCondition(group));
    query.Open();
    const double sum = query.Fields(0).AsFloat();
    query.Close();
    return sum;
}

void PurchasesConsumption::addPoint(Chart& chart, Group group, double value, const QString& label) const {
    SeriesGroups::add(chart, group == Purchases, value, label,
                      group == Purchases ? ChartColours::kGoal : ChartColours::kBad);
}

PurchasesConsumption::Group PurchasesConsumption::groupOf(const Chart& chart, int seriesIndex) {
    return chart.series(seriesIndex).title() == u"Compras" ? Purchases : Consumption;
}

QStringList PurchasesConsumption::dayListing(const QDate& day, Group group) const {
    QStringList lines{QStringLiteral("Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP=") +
                      quoted(Generic::companyCode) + QStringLiteral(" AND M_ALM=") + quoted(Generic::warehouseCode) +
                      QStringLiteral(" AND M_DAT=") + sqlDate(day)};
    if (materialRange())
        lines << rangeCondition();
    lines << typeCondition(group) << QStringLiteral(" AND M_MAT=M_CO")
          << QStringLiteral(" ORDER BY M_EMP,M_ALM,M_DAT,M_MAT,M_DOC,M_TIP");
    return lines;
}

QString PurchasesConsumption::dayCaption(const QString& day, Group group) {
    return (group == Purchases ? QStringLiteral("Consulta das Entradas Efetuadas no dia ")
                               : QStringLiteral("Consulta das Saídas de Peças no dia ")) +
           day;
}
