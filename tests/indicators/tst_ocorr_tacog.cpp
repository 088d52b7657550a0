/*
 * Checks the tachograph occurrence charts by month and by day, down to the records of a day.
 * Values here are sums of a quantity held in each record, not numbers of records, and more is
 * better. A click on a month opens the daily chart for that month with the vehicle range, and a
 * click on a day opens its records. Steps registered beforehand copy what each modal window shows
 * into local variables, which are checked after the outer click has returned.
 */
#include "framework/entry_field.h"
#include "indicator_checks.h"
#include "indicators/fleet/u_Fro_g2_OcorrTacog.h"
#include "indicators/fleet/u_Fro_g_OcorrTacog.h"

#include <QComboBox>

using namespace gi;

using namespace IndicatorChecks;

// Tachograph occurrences on tachograph_occurrences.sql: company 001 has in February 2 (000101) + 3 (000102) on the
// 5th and 1 (000103) on the 10th, in March 7 (000102) on the 1st. Goals: monthly 7 to 5 (line 6, 5), daily 1.
class TestOcorrTacog : public IndicatorSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "goals.sql", "catalogues.sql", "tachograph_occurrences.sql"}));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // Each end of the vehicle range applies on its own in the months, the days and the records of a day; the title
    // names the range from its first end. A month on its goal line is red, above it green.
    void rangeThroughMonthDayAndRecords_data() {
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QList<double>>("months");
        QTest::addColumn<QList<std::uint32_t>>("monthColours");
        QTest::addColumn<QString>("rangeTitle");
        QTest::addColumn<double>("fifth");
        QTest::addColumn<QList<QStringList>>("records");
        const std::uint32_t good = ChartColours::kGood, bad = ChartColours::kBad;
        // The last cell is the quantity. The two records add up to 2 + 3 = 5, the value of the 5th
        // without a range.
        const QStringList r101{"05/02/2024", "1", "000101", "000008", "2"};
        const QStringList r102{"05/02/2024", "2", "000102", "000007", "3"};
        // Goals 7 to 5 over two months give a step of 1 and a line of 6 and 5. February has 2 + 3
        // + 1 = 6, on the line and so red; March has 7 and is green.
        QTest::newRow("all vehicles") << ""
                                      << "" << QList<double>{6, 7} << QList<std::uint32_t>{bad, good} << "" << 5.0
                                      << QList<QStringList>{r102, r101};
        // February loses the 2 of vehicle 000101 and keeps 3 + 1 = 4. The day is filtered as well,
        // so the 5th falls from 5 to 3.
        QTest::newRow("only the first end") << "000102"
                                            << "" << QList<double>{4, 7} << QList<std::uint32_t>{bad, good}
                                            << "Do Veículo 000102 ao " << 3.0 << QList<QStringList>{r102};
        // Just the 2 of 000101 remain in February and nothing in March. Both are under the line,
        // which is red here because more is better.
        QTest::newRow("only the last end") << ""
                                           << "000101" << QList<double>{2, 0} << QList<std::uint32_t>{bad, bad} << ""
                                           << 2.0 << QList<QStringList>{r101};
        // Vehicle 000103 falls outside the range, so February loses its 1 from the 10th and shows
        // 5, while the 5th stays complete.
        QTest::newRow("both ends") << "000101"
                                   << "000102" << QList<double>{5, 7} << QList<std::uint32_t>{bad, good}
                                   << "Do Veículo 000101 ao 000102" << 5.0 << QList<QStringList>{r102, r101};
    }
    void rangeThroughMonthDayAndRecords() {
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QList<double>, months);
        QFETCH(QList<std::uint32_t>, monthColours);
        QFETCH(QString, rangeTitle);
        QFETCH(double, fifth);
        QFETCH(QList<QStringList>, records);
        auto w = openWindow<TFro_g2_OcorrTacog>();
        type(w.get(), u"L1"_qs, L1);
        type(w.get(), u"L2"_qs, L2);
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        QCOMPARE(values(w.get()), months);
        QCOMPARE(colours(w.get()), monthColours);
        QStringList expected{u"VIACAO PRIMEIRA"_qs, u"OCORRÊNCIAS DO TACóGRAFO"_qs,
                             u"No período de 02/2024 a 03/2024"_qs};
        if (!rangeTitle.isEmpty())
            expected << rangeTitle;
        QCOMPARE(titles(w.get()), expected);
        // The foot line stays the same whatever range is set; the range appears in the titles
        // alone.
        QCOMPARE(foot(w.get()), QStringList{u"Período"_qs});

        ModalScript script;
        QList<double> days;
        QStringList dayTitles;
        // Starts as true so that the later check also fails when the daily window's step never
        // ran.
        bool hasWeekdays = true;
        QList<QStringList> listed;
        QString caption;
        script.steps[u"TFro_g_OcorrTacog"_qs] = [&](QDialog* d) {
            auto* daily = static_cast<TFro_g_OcorrTacog*>(d);
            hasWeekdays = child<QComboBox>(daily, u"Dias"_qs) != nullptr;
            days = values(daily);
            dayTitles = titles(daily);
            // Opens the record window while the daily one is still in its own step, so the step
            // below must be registered before the click on the month.
            daily->Chart1ClickSeries(1, 5);
        };
        script.steps[u"TFro_c_OcorrTacog"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TGridWindow*>(d);
            caption = detail->windowTitle();
            listed = gridRows(detail);
        };
        w->Chart1ClickSeries(1, 1);
        // The exact list proves the order of opening and that neither window opened twice.
        QCOMPARE(script.opened, QStringList({"TFro_g_OcorrTacog", "TFro_c_OcorrTacog"}));
        QVERIFY(!hasWeekdays);
        // One value per day of February 2024 and none for the goals, so index 4 is the 5th.
        QCOMPARE(days.size(), 29);
        QCOMPARE(days.at(4), fifth);
        // The daily chart's title names the first and last day of the clicked month, where the
        // monthly chart's title names months.
        QCOMPARE(dayTitles.at(2), u"No período de 01/02/2024 a 29/02/2024"_qs);
        QCOMPARE(caption, u"Consulta das Ocorrências do Tacógrafo"_qs);
        // the records of a day share company and date, the whole order key
        std::sort(listed.begin(), listed.end());
        // The expected rows need the same sorting, since the data above gives r102 before r101.
        std::sort(records.begin(), records.end());
        QCOMPARE(listed, records);
    }

    // Every day of the month has a point against the daily goal of 1: a day on the goal is red, above it green.
    void dailyColoursAtTheGoal() {
        auto w = openWindow<TFro_g2_OcorrTacog>();
        // The same month at both ends makes point 1 the one month on the chart.
        build(w.get(), u"02/2024"_qs, u"02/2024"_qs);
        ModalScript script;
        QList<std::uint32_t> dayColours;
        QStringList goalLabels;
        script.steps[u"TFro_g_OcorrTacog"_qs] = [&](QDialog* d) {
            auto* daily = static_cast<TChartWindow*>(d);
            dayColours = colours(daily);
            // Labels include the goal points at both ends while the colours leave them out, so
            // index 0 of the colours is the 1st of the month and not a goal.
            goalLabels = {labels(daily).first(), labels(daily).last()};
        };
        w->Chart1ClickSeries(1, 1);
        QCOMPARE(goalLabels, QStringList({"Meta Atual", "Meta Futura"}));
        QCOMPARE(dayColours.at(4), ChartColours::kGood); // 5
        QCOMPARE(dayColours.at(9), ChartColours::kBad);  // 1, on the goal
        QCOMPARE(dayColours.at(0), ChartColours::kBad);  // 0
    }

    // A pie slice opens its own month, whichever series was shown before.
    void pieSliceOpensItsMonth() {
        auto w = openWindow<TFro_g2_OcorrTacog>();
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        ModalScript script;
        QString from, to;
        script.steps[u"TFro_g_OcorrTacog"_qs] = [&](QDialog* d) {
            from = static_cast<TFro_g_OcorrTacog*>(d)->Per1()->Text();
            to = static_cast<TFro_g_OcorrTacog*>(d)->Per2()->Text();
        };
        // Series 4 has no goal points, so index 1 is the second month, March. The same index in
        // series 1 would be February, which is how a mix-up of the two would show.
        w->Chart1ClickSeries(4, 1);
        QCOMPARE(from, u"01/03/2024"_qs);
        QCOMPARE(to, u"31/03/2024"_qs);
    }

    void lookupsFillTheirWindowsVehicleFields_data() {
        // The shared columns are window, button, field and key; each row below fills them in that
        // order.
        lookupColumns();
        QTest::newRow("monthly L1") << "TFro_g2_OcorrTacog"
                                    << "BitBtn2"
                                    << "L1"
                                    << "H1";
        QTest::newRow("monthly L2") << "TFro_g2_OcorrTacog"
                                    << "SpeedButton1"
                                    << "L2"
                                    << "H2";
        QTest::newRow("daily L1") << "TFro_g_OcorrTacog"
                                  << "BitBtn2"
                                  << "L1"
                                  << "I1";
        QTest::newRow("daily L2") << "TFro_g_OcorrTacog"
                                  << "SpeedButton1"
                                  << "L2"
                                  << "I2";
    }
    // The window class comes from the row, so one check serves the monthly and the daily chart.
    void lookupsFillTheirWindowsVehicleFields() { checkLookupFillsField(u"TT_con_veiculo"_qs, u"000110"_qs); }
};

QTEST_MAIN(TestOcorrTacog)
#include "tst_ocorr_tacog.moc"
