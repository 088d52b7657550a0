/*
 * Drives the monthly chart of executed services, the daily chart it opens and the listing behind a
 * day much as a user would: it fills the range fields, builds, clicks points and compares what is
 * shown. One test checks the ranges on a single month, one the goal line and its colours, one
 * follows the chain from month to day to listing, and the last covers the lookup buttons. The
 * suite starts once on the SQL scripts, so the expected counts hold only for the fixture described
 * above the class.
 */
#include "framework/entry_field.h"
#include "indicator_checks.h"
#include "indicators/fleet/u_Fro_c_ServExecutados.h"
#include "indicators/fleet/u_Fro_g2_ServExecutados.h"
#include "indicators/fleet/u_Fro_g_ServExecutados.h"

#include <QComboBox>

#include <algorithm>

using namespace gi;

using namespace IndicatorChecks;

// Services executed on services_executed.sql: company 001 in March has order 1001 on 05/03 (vehicle 000101, service
// 021, three services), 1006 on 05/03 without services, 1002 on 12/03 (000102, 024, one), 1003 on 20/03 (000103,
// 031, two); one service each on 29/02 and 01/04.
class TestServExecutados : public IndicatorSuite {
    Q_OBJECT
private slots:
    // A failed start ends the run here: Qt Test skips the test functions when initTestCase fails,
    // so none runs without its data.
    void initTestCase() { QVERIFY(startOn({"shell.sql", "goals.sql", "catalogues.sql", "services_executed.sql"})); }
    void cleanupTestCase() { m_principal.reset(); }

    // Each end of each range applies on its own; a range's title line depends on its first end only.
    void marchCount_data() {
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QString>("S1");
        QTest::addColumn<QString>("S2");
        QTest::addColumn<double>("count");
        QTest::addColumn<QStringList>("rangeTitles");
        // All of March: 3 services of order 1001, 1 of 1002 and 2 of 1003 make 6. Order 1006 has
        // none and adds nothing, so services are counted here, not orders.
        QTest::newRow("no range") << ""
                                  << ""
                                  << ""
                                  << "" << 6.0 << QStringList();
        QTest::newRow("from vehicle") << "000102"
                                      << ""
                                      << ""
                                      << "" << 3.0 << QStringList{"Do Veículo 000102 ao "};
        QTest::newRow("up to vehicle") << ""
                                       << "000102"
                                       << ""
                                       << "" << 4.0 << QStringList();
        QTest::newRow("one vehicle") << "000102"
                                     << "000102"
                                     << ""
                                     << "" << 1.0 << QStringList{"Do Veículo 000102 ao 000102"};
        QTest::newRow("from service") << ""
                                      << ""
                                      << "024"
                                      << "" << 3.0 << QStringList{"Do Serviço 024 ao "};
        QTest::newRow("up to service") << ""
                                       << ""
                                       << ""
                                       << "024" << 4.0 << QStringList();
        QTest::newRow("one service") << ""
                                     << ""
                                     << "024"
                                     << "024" << 1.0 << QStringList{"Do Serviço 024 ao 024"};
        // Both ranges must hold together: the vehicles alone would give 3 + 1 = 4, and service 021
        // leaves the 3 of order 1001.
        QTest::newRow("both ranges") << "000101"
                                     << "000102"
                                     << "021"
                                     << "021" << 3.0
                                     << QStringList{"Do Veículo 000101 ao 000102", "Do Serviço 021 ao 021"};
        // An apostrophe must reach the database as part of the value; unescaped, it would end the
        // SQL literal early. No vehicle of the fixture lies at or above this bound, hence 0, and
        // the title shows the text as typed.
        QTest::newRow("quote in a bound") << "O'B"
                                          << ""
                                          << ""
                                          << "" << 0.0 << QStringList{"Do Veículo O'B ao "};
    }
    void marchCount() {
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QString, S1);
        QFETCH(QString, S2);
        QFETCH(double, count);
        QFETCH(QStringList, rangeTitles);
        auto w = openWindow<TFro_g2_ServExecutados>();
        type(w.get(), u"L1"_qs, L1);
        type(w.get(), u"L2"_qs, L2);
        type(w.get(), u"S1"_qs, S1);
        type(w.get(), u"S2"_qs, S2);
        build(w.get(), u"03/2024"_qs, u"03/2024"_qs);
        QCOMPARE(values(w.get()), QList<double>{count});
        QCOMPARE(titles(w.get()),
                 QStringList({"VIACAO PRIMEIRA", "SERVIÇOS EXECUTADOS", "No período de 03/2024 a 03/2024"}) +
                     rangeTitles);
    }

    // Whole goals 10 → 4 over three months: 8, 6, 4; March's 6 on its goal is red.
    void monthlyGoalLine() {
        auto w = openWindow<TFro_g2_ServExecutados>();
        build(w.get(), u"02/2024"_qs, u"04/2024"_qs);
        // The goal falls by (10 - 4) / 3 = 2 a month, so the last month already stands at the
        // future goal. A bar has to exceed its goal to be green: 1 against 8, 6 against 6 and 1
        // against 4 are all red.
        QCOMPARE(values(w.get()), QList<double>({1, 6, 1}));
        const std::uint32_t bad = ChartColours::kBad;
        QCOMPARE(colours(w.get()), QList<std::uint32_t>({bad, bad, bad}));
        // Five points for three months: point 0 is the current goal and point 4 the future one, so
        // a month's point number is its place in the period counted from 1. The clicks in
        // monthToDayToServices rely on this, while values() and colours() leave the goal points
        // out.
        QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "02/2024", "03/2024", "04/2024", "Meta Futura"}));
        QCOMPARE(bars(w.get()).YValue(0), 10.0);
        QCOMPARE(bars(w.get()).YValue(4), 4.0);
    }

    // March → its days with the service range carried over → the services of the clicked day, the same ones the
    // day's count counted. The daily goal 2.4 reads as 2: a day at 2 is red, at 3 green.
    void monthToDayToServices_data() {
        QTest::addColumn<QString>("S1");
        QTest::addColumn<QString>("S2");
        QTest::addColumn<QList<double>>("days"); // 05, 12 and 20/03
        QTest::addColumn<QList<std::uint32_t>>("dayColours");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QList<QStringList>>("rows");
        const std::uint32_t good = ChartColours::kGood, bad = ChartColours::kBad;
        QTest::newRow("all services") << ""
                                      << "" << QList<double>{3, 1, 2} << QList<std::uint32_t>{good, bad, bad} << 20
                                      << QList<QStringList>{{"1003", "000103", "000009", "031", "LAVAGEM"},
                                                            {"1003", "000103", "000009", "032", "LUBRIFICACAO"}};
        // The 20th keeps its 2 although one of its services is 032, beyond the range: the range is
        // matched against the order's own service, 031, and then both services count. On the 5th,
        // 021 lies below 024, which leaves 0.
        QTest::newRow("services 024 to 031")
            << "024"
            << "031" << QList<double>{0, 1, 2} << QList<std::uint32_t>{bad, bad, bad} << 12
            << QList<QStringList>{{"1002", "000102", "000005", "024", "REVISAO ANUAL"}};
    }
    void monthToDayToServices() {
        QFETCH(QString, S1);
        QFETCH(QString, S2);
        QFETCH(QList<double>, days);
        QFETCH(QList<std::uint32_t>, dayColours);
        QFETCH(int, clicked);
        QFETCH(QList<QStringList>, rows);
        auto w = openWindow<TFro_g2_ServExecutados>();
        type(w.get(), u"S1"_qs, S1);
        type(w.get(), u"S2"_qs, S2);
        build(w.get(), u"03/2024"_qs, u"03/2024"_qs);

        // Both steps must be in place before the month is clicked: that click opens the daily
        // chart, whose step clicks a day and so opens the listing while the chart's step is still
        // running.
        ModalScript script;
        QList<double> daily;
        QList<std::uint32_t> dailyColours;
        QStringList dailyTitles;
        // These start values fail the checks below, so a daily step that never ran cannot pass
        // unnoticed.
        double dailyGoal = -1;
        bool hasWeekdays = true;
        QString caption, sql;
        QList<QStringList> listed;
        script.steps[u"TFro_g_ServExecutados"_qs] = [&](QDialog* d) {
            auto* chart = static_cast<TFro_g_ServExecutados*>(d);
            hasWeekdays = child<QComboBox>(chart, u"Dias"_qs) != nullptr;
            daily = values(chart);
            dailyColours = colours(chart);
            dailyTitles = titles(chart);
            dailyGoal = bars(chart).YValue(0);
            // Point 0 holds the goal, so the point number is the day itself: 20 clicks 20/03.
            chart->Chart1ClickSeries(1, clicked);
        };
        script.steps[u"TFro_c_ServExecutados"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TFro_c_ServExecutados*>(d);
            caption = detail->windowTitle();
            sql = detail->listingSql();
            detail->DBGrid1TitleClick(1); // titles do not sort this listing
            // On failure QCOMPARE returns from this lambda only; the rows are then not collected,
            // and the test function goes on with an empty list.
            QCOMPARE(detail->listingSql(), sql);
            for (const QStringList& row : gridRows(detail))
                listed << row.mid(0, 5);
        };
        w->Chart1ClickSeries(1, 1);
        QCOMPARE(script.opened, QStringList({"TFro_g_ServExecutados", "TFro_c_ServExecutados"}));
        QVERIFY(!hasWeekdays);
        QCOMPARE(daily.size(), 31);
        // The daily values start at the first day, so day n sits at n - 1: indexes 4, 11 and 19
        // are the 5th, 12th and 20th.
        QCOMPARE(QList<double>({daily.at(4), daily.at(11), daily.at(19)}), days);
        QCOMPARE(QList<std::uint32_t>({dailyColours.at(4), dailyColours.at(11), dailyColours.at(19)}), dayColours);
        QCOMPARE(dailyGoal, 2.0);
        QStringList expectedTitles{"VIACAO PRIMEIRA", "SERVIÇOS EXECUTADOS", "No período de 01/03/2024 a 31/03/2024"};
        if (!S1.isEmpty())
            expectedTitles << u"Do Serviço "_qs + S1 + u" ao "_qs + S2;
        QCOMPARE(dailyTitles, expectedTitles);
        QCOMPARE(caption, u"Consulta dos Serviços Executados"_qs);
        QVERIFY2(sql.endsWith(u"\n AND M_OSE = E_OSE"_qs), qPrintable(sql));
        // The statement ends with the join condition and so has no ORDER BY; the rows may come in
        // any order and are sorted to match the expected lists.
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, rows);
        QCOMPARE(listed.size(), static_cast<qsizetype>(days.at(clicked == 12 ? 1 : 2)));
    }

    void lookupsFillTheirWindowsFields_data() {
        // The shared columns come first, because a row's values are taken in the order the columns
        // were added; the lookup and the picked code fill the last two.
        lookupColumns();
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("picked");
        const QString vehicles = u"TT_con_veiculo"_qs, services = u"TT_con_servico"_qs;
        QTest::newRow("monthly L1") << "TFro_g2_ServExecutados"
                                    << "BitBtn2"
                                    << "L1"
                                    << "F1" << vehicles << "000110";
        QTest::newRow("monthly L2") << "TFro_g2_ServExecutados"
                                    << "SpeedButton1"
                                    << "L2"
                                    << "F2" << vehicles << "000110";
        QTest::newRow("monthly S1") << "TFro_g2_ServExecutados"
                                    << "SpeedButton2"
                                    << "S1"
                                    << "A1" << services << "021";
        QTest::newRow("monthly S2") << "TFro_g2_ServExecutados"
                                    << "SpeedButton3"
                                    << "S2"
                                    << "A2" << services << "021";
        // The daily window repeats the monthly one's button and field names but not the fourth
        // value of each row, so each window needs its own four rows.
        QTest::newRow("daily L1") << "TFro_g_ServExecutados"
                                  << "BitBtn2"
                                  << "L1"
                                  << "G1" << vehicles << "000110";
        QTest::newRow("daily L2") << "TFro_g_ServExecutados"
                                  << "SpeedButton1"
                                  << "L2"
                                  << "G2" << vehicles << "000110";
        QTest::newRow("daily S1") << "TFro_g_ServExecutados"
                                  << "SpeedButton2"
                                  << "S1"
                                  << "B1" << services << "021";
        QTest::newRow("daily S2") << "TFro_g_ServExecutados"
                                  << "SpeedButton3"
                                  << "S2"
                                  << "B2" << services << "021";
    }
    void lookupsFillTheirWindowsFields() {
        QFETCH(QString, lookup);
        QFETCH(QString, picked);
        checkLookupFillsField(lookup, picked);
    }
};

QTEST_MAIN(TestServExecutados)
#include "tst_serv_executados.moc"
