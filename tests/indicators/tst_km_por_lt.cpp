/*
 * Drives the km per litre windows from the monthly chart through the daily chart to the detail
 * grid and compares what they show with figures worked out from the loaded SQL files. Table-driven
 * tests type a vehicle range, build the period, and read values, colours and titles back. In the
 * drill-down test each opened window is handled by a scripted step that stores its findings in
 * locals, which are compared once the outer click has returned. The tests share one database and
 * main window, started before the first of them runs.
 */
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/fleet/u_For_c_KmPorLt.h"
#include "indicators/fleet/u_Fro_g2_KmPorLt.h"
#include "indicators/fleet/u_Fro_g_KmPorLt.h"
#include "indicators/registry.h"

#include <QComboBox>
#include <QTemporaryDir>

using namespace gi;

using namespace IndicatorChecks;

// Km per litre on fuel.sql. Company 001 on 03/02: vehicle 000101 300 km on 120 litres, 000102 300 km on none; on
// 15/02 000103 100 km on none: February 700 / 120 = 5.8333. March: 400.6 km on 99.6 litres, read as 401 and 100.
class TestKmPorLt : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TFro_g2_KmPorLt> openMonthly() { return openWindow<TFro_g2_KmPorLt>(); }

private slots:
    // When this check fails, QTest runs none of the test functions, so they can rely on the data
    // and the main window being there.
    void initTestCase() { QVERIFY(startOn({"shell.sql", "goals.sql", "catalogues.sql", "fuel.sql"})); }
    // The main window goes while the suite's other members still exist, whatever their order of
    // declaration.
    void cleanupTestCase() { m_principal.reset(); }

    // The vehicle range counts only with both ends. Higher is better and the goal line runs 5.8333, 4.0099: February
    // on the line is red, March 0.0001 above green.
    void monthlyKmPerLitre_data() {
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QList<double>>("kmPerLitre");
        QTest::addColumn<QList<std::uint32_t>>("expectedColours");
        QTest::addColumn<QString>("rangeTitle");
        const std::uint32_t good = ChartColours::kGood, bad = ChartColours::kBad;
        // March divides the rounded figures: 401 / 100 = 4.01, where 400.6 / 99.6 would give
        // 4.0221.
        const QList<double> all{5.8333, 4.01};
        QTest::newRow("all vehicles") << ""
                                      << "" << all << QList<std::uint32_t>{bad, good} << "";
        // With both ends given the filter works: February is 300 / 120 = 2.5 and March has nothing
        // for this vehicle, so 0; both lie below the goal line.
        QTest::newRow("vehicle 000101") << "000101"
                                        << "000101" << QList<double>{2.5, 0} << QList<std::uint32_t>{bad, bad}
                                        << "Do carro 000101 a 000101";
        // The title line hangs on the first end alone, the filter on both, so the line appears
        // with its second half empty over the values of all vehicles.
        QTest::newRow("only the first end") << "000102"
                                            << "" << all << QList<std::uint32_t>{bad, good} << "Do carro 000102 a ";
        QTest::newRow("only the last end") << ""
                                           << "000101" << all << QList<std::uint32_t>{bad, good} << "";
    }
    void monthlyKmPerLitre() {
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QList<double>, kmPerLitre);
        QFETCH(QList<std::uint32_t>, expectedColours);
        QFETCH(QString, rangeTitle);
        auto w = openMonthly();
        // The range must be in its fields before the build, whose result is read below.
        type(w.get(), u"L1"_qs, L1);
        type(w.get(), u"L2"_qs, L2);
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        // 700 / 120 is 5.83333..., so this matches 5.8333 only because the values arrive rounded
        // to four decimals.
        QCOMPARE(values(w.get()), kmPerLitre);
        QCOMPARE(colours(w.get()), expectedColours);
        QStringList expected{u"VIACAO PRIMEIRA"_qs, u"KM POR LITRO"_qs, u"No período de 02/2024 a 03/2024"_qs};
        // An empty rangeTitle means no fourth title at all; the lists are compared whole, so a
        // surplus blank line would fail.
        if (!rangeTitle.isEmpty())
            expected << rangeTitle;
        QCOMPARE(titles(w.get()), expected);
    }

    // The daily chart takes every day (no weekday list, days without supplies at 0) and each end of the range on
    // its own; the detail sums the day's supplies per vehicle.
    void dailyChartAndSupplies_data() {
        QTest::addColumn<QString>("L2");
        QTest::addColumn<double>("third");
        QTest::addColumn<QList<QStringList>>("rows");
        const QStringList first{"000101", "300.0", "120.0", "2.50"};
        // On 03/02 both vehicles count: (300 + 300) / 120 = 5.0. Vehicle 000102 took no litres, so
        // its own ratio is blank, yet its kilometres still raise the day's value.
        QTest::newRow("all vehicles") << "" << 5.0
                                      << QList<QStringList>{first, QStringList{"000102", "300.0", "0.0", ""}};
        // Only the last end is typed, and here it filters by itself: 300 / 120 = 2.5.
        QTest::newRow("up to vehicle 000101") << "000101" << 2.5 << QList<QStringList>{first};
    }
    void dailyChartAndSupplies() {
        QFETCH(QString, L2);
        QFETCH(double, third);
        QFETCH(QList<QStringList>, rows);
        auto w = openMonthly();
        type(w.get(), u"L2"_qs, L2);
        build(w.get(), u"02/2024"_qs, u"02/2024"_qs);

        ModalScript script;
        QList<double> daily;
        QStringList dailyTitles;
        // Starts as true so that the check below fails if the daily step never ran.
        bool hasWeekdays = true;
        QString caption;
        QList<QStringList> listed;
        double km = 0, litres = 0;
        script.steps[u"TFro_g_KmPorLt"_qs] = [&](QDialog* d) {
            auto* chart = static_cast<TFro_g_KmPorLt*>(d);
            hasWeekdays = child<QComboBox>(chart, u"Dias"_qs) != nullptr;
            daily = values(chart);
            dailyTitles = titles(chart);
            // Point 0 is the current goal, so point 3 is the third day, the one found at index 2
            // of the values.
            chart->Chart1ClickSeries(1, 3);
        };
        script.steps[u"TFor_c_KmPorLt"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TFor_c_KmPorLt*>(d);
            caption = detail->windowTitle();
            listed = gridRows(detail);
            // Kilometres and litres are summed apart, because the day's value is a ratio of sums
            // and not a mean of the vehicles' ratios.
            km = columnSum(detail, 1);
            litres = columnSum(detail, 2);
            detail->DBGrid1TitleClick(1);
            // Clicking the title of column 1 leaves the grid ordered by column 0.
            QCOMPARE(detail->orderedColumn(), 0);
        };
        // Both steps run inside this call; point 1 is February, the only month built.
        w->Chart1ClickSeries(1, 1);
        QVERIFY(!hasWeekdays);
        // February 2024 has 29 days, and each has its value even without supplies.
        QCOMPARE(daily.size(), 29);
        QCOMPARE(daily.at(2), third);
        // On 15/02 vehicle 000103 ran 100 km on no litres: a zero divisor gives 0.
        QCOMPARE(daily.at(14), 0.0);
        QCOMPARE(dailyTitles,
                 QStringList({"VIACAO PRIMEIRA", "KM POR LITRO", "No período de 01/02/2024 a 29/02/2024"}));
        QCOMPARE(caption, u"Consulta de Km por Litro em 03/02/2024"_qs);
        QCOMPARE(listed, rows);
        // Ties the grid to the chart: 600 / 120 = 5.0 for all vehicles, 300 / 120 = 2.5 for the
        // range.
        QCOMPARE(km / litres, third);
    }

    void lookupsFillTheirWindowsVehicleFields_data() {
        // The columns must exist before the first row is streamed into them. The last field
        // differs by window: D1 and D2 in the monthly one, E1 and E2 in the daily one.
        lookupColumns();
        QTest::newRow("monthly L1") << "TFro_g2_KmPorLt"
                                    << "BitBtn2"
                                    << "L1"
                                    << "D1";
        QTest::newRow("monthly L2") << "TFro_g2_KmPorLt"
                                    << "SpeedButton1"
                                    << "L2"
                                    << "D2";
        QTest::newRow("daily L1") << "TFro_g_KmPorLt"
                                  << "BitBtn2"
                                  << "L1"
                                  << "E1";
        QTest::newRow("daily L2") << "TFro_g_KmPorLt"
                                  << "SpeedButton1"
                                  << "L2"
                                  << "E2";
    }
    // Window, button and fields come from the current data row; only the lookup window and the
    // code to pick are the same for all rows.
    void lookupsFillTheirWindowsVehicleFields() { checkLookupFillsField(u"TT_con_veiculo"_qs, u"000110"_qs); }
};

QTEST_MAIN(TestKmPorLt)
#include "tst_km_por_lt.moc"
