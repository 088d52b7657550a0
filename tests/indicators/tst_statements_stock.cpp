/*
 * Checks the SQL, titles and captions of three stock indicators: ComprXConsum, ConsumoVeic and
 * PosiAtuEstq. Each data row describes a filter and the conditions it should produce; the test
 * then builds the chart and detail statements from that one filter and places the conditions
 * between a fixed head and a fixed tail. The movement types for entries and exits are shared
 * constants, so a change to either list shows in every statement that uses it. The rules for a
 * half-filled range differ between indicators, and the rows keep them apart.
 */
#include "core/Generic.h"
#include "indicators/stock/compr_x_consum.h"
#include "indicators/stock/consumo_veic.h"
#include "indicators/stock/posi_atu_estq.h"

#include <QTest>

using namespace gi;

namespace {
// The mask has the same ten positions as a full code such as 01-01-0001, so an unset field is not
// an empty string and must be recognised by its blanks and hyphens.
const QString kNoItem = QStringLiteral("  -  -    "); // an empty material field as it shows
// The parentheses keep the alternatives together: AND binds tighter than OR in SQL, so without
// them the later types would match whatever the company, warehouse or date.
const QString kEntries = QStringLiteral(" AND (M_TIP = '0' OR M_TIP='1' OR M_TIP='3')");
// The order 6, 8, 7 makes no difference to the result, but the statements are compared as text, so
// it has to stay.
const QString kExits = QStringLiteral(" AND (M_TIP = '6' OR M_TIP='8' OR M_TIP='7')");
} // namespace

// The statements of the stock indicators, composed from the company, the warehouse, the period and what the user
// set alone. A company and a warehouse with a quote show that every value is spliced quoted; the database date
// format differs from the display one, so a date written the wrong way shows.
class TestStatementsStock : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Generic::resetGlobals();
        Generic::databaseDateFormat = QStringLiteral("yyyy-mm-dd");
    }

    // A month, a day and the movements of a day share the material and type conditions; the material range applies
    // only with both ends given, while the title lines name the first item alone.
    void purchasesConsumption_data() {
        // One conditions column serves three statements, because the month, the day and the detail
        // are expected to filter by exactly the same lines.
        QTest::addColumn<QString>("item1");
        QTest::addColumn<QString>("item2");
        QTest::addColumn<bool>("purchases");
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<QStringList>("itemTitle");
        QTest::addColumn<QString>("caption");
        QTest::newRow("every item, purchases") << kNoItem << kNoItem << true << QStringList{kEntries} << QStringList{}
                                               << "Consulta das Entradas Efetuadas no dia 05/03/2003";
        // Both ends of the range share one list element, unlike the vehicle indicator below, where
        // each bound is an element of its own.
        QTest::newRow("item range, consumption")
            << "01-01-0001"
            << "01-02-0450" << false << QStringList{" AND M_MAT >= '01-01-0001' AND M_MAT <= '01-02-0450'", kExits}
            << QStringList{"Do Item 01-01-0001 ao 01-02-0450"} << "Consulta das Saídas de Peças no dia 05/03/2003";
        // With one end missing, no M_MAT condition is written, yet the title still appears and
        // shows the empty mask as its second item.
        QTest::newRow("first item only") << "01-01-0001" << kNoItem << true << QStringList{kEntries}
                                         << QStringList{"Do Item 01-01-0001 ao   -  -    "}
                                         << "Consulta das Entradas Efetuadas no dia 05/03/2003";
        // Without a first item neither the statement nor the title mentions materials, although a
        // last item was given.
        QTest::newRow("last item only") << kNoItem << "01-02-0450" << false << QStringList{kExits} << QStringList{}
                                        << "Consulta das Saídas de Peças no dia 05/03/2003";
    }
    void purchasesConsumption() {
        QFETCH(QString, item1);
        QFETCH(QString, item2);
        QFETCH(bool, purchases);
        QFETCH(QStringList, conditions);
        QFETCH(QStringList, itemTitle);
        QFETCH(QString, caption);
        const ComprXConsum::Filter filter{item1, item2};
        // The flag becomes the enum here, so the table needs no column of a type unknown to Qt's
        // meta-type system.
        const MovementGroup group = purchases ? MovementGroup::Purchases : MovementGroup::Consumption;
        const QDate day(2003, 3, 5);
        // The company 0'1 and the warehouse A'1 must come out as '0''1' and 'A''1'. The month is
        // an inclusive range from the first to the last day.
        QCOMPARE(ComprXConsum::monthStatement("0'1", "A'1", QDate(2003, 3, 1), QDate(2003, 3, 31), filter, group),
                 QStringList{"Select Sum(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP= '0''1' AND M_ALM='A''1'"
                             " AND M_DAT>='2003-03-01' AND M_DAT<='2003-03-31'"} +
                     conditions);
        // The same sum as for the month, with the range replaced by one equality, so a day's
        // figure adds up the same movements as its month.
        QCOMPARE(ComprXConsum::dayStatement("0'1", "A'1", day, filter, group),
                 QStringList{"Select Sum(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP= '0''1' AND M_ALM='A''1'"
                             " AND M_DAT='2003-03-05'"} +
                     conditions);
        // The join to ESTMATER and the ordering follow the shared conditions. The head also
        // differs slightly from the sums: there is no blank after "M_EMP=".
        QCOMPARE(ComprXConsum::detailStatement("0'1", "A'1", day, filter, group),
                 QStringList{"Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP='0''1' AND M_ALM='A''1'"
                             " AND M_DAT='2003-03-05'"} +
                     conditions + QStringList({" AND M_MAT=M_CO", " ORDER BY M_EMP,M_ALM,M_DAT,M_MAT,M_DOC,M_TIP"}));
        QCOMPARE(ComprXConsum::titleLines({"01/03/2003", "31/03/2003", {}}, filter),
                 QStringList({"COMPRAS X CONSUMO DE PEÇAS", "No período de 01/03/2003 a 31/03/2003"}) + itemTitle);
        // The caption depends on the day and the movement group alone; the item range has no part
        // in it.
        QCOMPARE(ComprXConsum::detailCaption("05/03/2003", group), caption);
    }

    // The chart reads the charted warehouse within the vehicle range; the issues of a vehicle come from every
    // warehouse. Each optional bound gets its own line, spaced differently in the chart and in the detail.
    void consumptionPerVehicle_data() {
        QTest::addColumn<QString>("vehicle1");
        QTest::addColumn<QString>("vehicle2");
        QTest::addColumn<QString>("item1");
        QTest::addColumn<QString>("item2");
        // Two lists are needed because the chart filters by a range of vehicles while the detail
        // names one vehicle in its head, so vehicle bounds never appear in detailBounds.
        QTest::addColumn<QStringList>("chartBounds");
        QTest::addColumn<QStringList>("detailBounds");
        QTest::newRow("every vehicle and item") << ""
                                                << "" << kNoItem << kNoItem << QStringList{} << QStringList{};
        // The spacing is crossed: in the chart the vehicle operators have blanks and the material
        // ones do not, while in the detail the material operators have them.
        QTest::newRow("every bound") << "000102"
                                     << "000110"
                                     << "01-01-0001"
                                     << "01-01-0009"
                                     << QStringList{" AND M_CAR >= '000102'", " AND M_CAR <= '000110'",
                                                    " AND M_MAT>='01-01-0001'", " AND M_MAT<='01-01-0009'"}
                                     << QStringList{" AND M_MAT >= '01-01-0001'", " AND M_MAT <= '01-01-0009'"};
        // Each end works alone here: "01-01-0001" as the last item filters without a first one,
        // where the purchases chart would drop it. The blank first vehicle adds no condition.
        QTest::newRow("last ends only, blank first vehicle")
            << "   "
            << "000102" << kNoItem << "01-01-0001" << QStringList{" AND M_CAR <= '000102'", " AND M_MAT<='01-01-0001'"}
            << QStringList{" AND M_MAT <= '01-01-0001'"};
    }
    void consumptionPerVehicle() {
        QFETCH(QString, vehicle1);
        QFETCH(QString, vehicle2);
        QFETCH(QString, item1);
        QFETCH(QString, item2);
        QFETCH(QStringList, chartBounds);
        QFETCH(QStringList, detailBounds);
        // The filter keeps its days as the user sees them, 01/03/2003, and the statements must
        // turn them into 2003-03-01.
        const ConsumoVeic::Filter filter{vehicle1, vehicle2, "01/03/2003", "31/03/2003", item1, item2};
        // The warehouse restricts the rows, so M_ALM in the grouping and the ordering has one
        // value and the result is one sum per vehicle.
        QCOMPARE(ConsumoVeic::chartStatement("0'1", "A'1", filter),
                 QStringList{"Select M_EMP,M_CAR,SUM(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP='0''1'"
                             " AND M_ALM='A''1' AND M_DAT>='2003-03-01' AND M_DAT<='2003-03-31'"} +
                     chartBounds + QStringList({kExits, " GROUP BY M_EMP,M_ALM,M_CAR", " ORDER BY M_EMP,M_ALM,M_CAR"}));
        // The second argument is the vehicle, not a warehouse. As rows may come from several
        // warehouses, M_ALM in the ordering keeps those of each one together.
        QCOMPARE(ConsumoVeic::detailStatement("0'1", "0'0101", filter),
                 QStringList({"Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP='0''1' AND M_CAR = '0''0101'",
                              " AND M_DAT >= '2003-03-01'", " AND M_DAT <= '2003-03-31'"}) +
                     detailBounds +
                     QStringList({kExits, " AND M_MAT=M_CO", " ORDER BY M_EMP,M_ALM,M_CAR,M_DAT,M_DOC,M_TIP"}));
        // The vehicle line is written whatever the ends hold, so empty ends leave just the words
        // and blanks around them. The item range is not mentioned in the title.
        QCOMPARE(ConsumoVeic::titleLines(filter),
                 QStringList({"CONSUMO POR VEÍCULO", "Do Veículo " + vehicle1 + " ao " + vehicle2,
                              "No período de 01/03/2003 a 31/03/2003"}));
    }

    // The detail leaves out a day that was not typed.
    void vehicleIssuesWithoutDays() {
        // Days also have a mask, with slashes, and an untouched one removes its condition. The
        // empty vehicles do not matter, since the detail takes its vehicle as a separate argument.
        const ConsumoVeic::Filter filter{"", "", "  /  /    ", "  /  /    ", kNoItem, kNoItem};
        QCOMPARE(ConsumoVeic::detailStatement("001", "000101", filter),
                 QStringList({"Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP='001' AND M_CAR = '000101'",
                              kExits, " AND M_MAT=M_CO", " ORDER BY M_EMP,M_ALM,M_CAR,M_DAT,M_DOC,M_TIP"}));
        QCOMPARE(ConsumoVeic::detailCaption("000101"),
                 QStringLiteral("Consulta do Consumo de Material do Veículo 000101"));
    }

    // The groups, the balance of a group by quantity or value, and its items with a positive balance.
    void stockPosition_data() {
        QTest::addColumn<bool>("byQuantity");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("title");
        // The flag changes two things: the column summed, IE_SA for quantity or IE_SF for value,
        // and the last title line.
        QTest::newRow("quantity") << true << "Select Sum(IE_SA)"
                                  << "(Quantidade)";
        QTest::newRow("value") << false << "Select Sum(IE_SF)"
                               << "(Valor)";
    }
    void stockPosition() {
        QFETCH(bool, byQuantity);
        QFETCH(QString, sum);
        QFETCH(QString, title);
        const PosiAtuEstq::Filter filter{byQuantity};
        // No company is passed to these builders; the warehouse is the only key that selects the
        // stock rows.
        QCOMPARE(PosiAtuEstq::groupsStatement("A'1"),
                 QStringList({"Select IE_CO FROM ESTITEM NOHOLDLOCK WHERE IE_AL = 'A''1'", " ORDER BY IE_CO"}));
        // The group's code is widened to its full range of items: "01-02" becomes '01-02-0000' to
        // '01-02-9999'. Compared as text, this takes in any item whose last part is four digits.
        QCOMPARE(PosiAtuEstq::groupStatement("A'1", "01-02", filter),
                 QStringList({sum, " FROM ESTITEM NOHOLDLOCK WHERE IE_AL = 'A''1'", " AND IE_CO >='01-02-0000'",
                              " AND IE_CO <='01-02-9999'"}));
        // The filter is not passed: the items are kept by IE_SA > 0 even when the chart shows
        // values from IE_SF.
        QCOMPARE(PosiAtuEstq::detailStatement("A'1", "01-02"),
                 QStringList{"Select * FROM ESTITEM,ESTMATER NOHOLDLOCK WHERE IE_AL='A''1' AND IE_CO >='01-02-0000'"
                             " AND IE_CO <='01-02-9999' AND IE_SA > 0 AND IE_CO = M_CO"});
        // The warehouse's name is passed in ready to show and heads the title, above the
        // indicator's own name.
        QCOMPARE(PosiAtuEstq::titleLines("ALMOXARIFADO CENTRAL", filter),
                 QStringList({"ALMOXARIFADO CENTRAL", "POSIÇÃO ATUAL DO ESTOQUE", title}));
    }
};

QTEST_GUILESS_MAIN(TestStatementsStock)
#include "tst_statements_stock.moc"
