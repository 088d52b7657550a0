/*
 * Follows breakdown occurrences from the monthly chart to the daily chart and on to the records of
 * one day, with the same vehicle range at each level. The main test types the range, builds two
 * months and clicks February; the step for the daily window clicks the 5th, which opens the
 * records inside the first modal call. Both steps must therefore be registered before the first
 * click. The other tests cover a reversed period and the vehicle lookups of the two charts.
 */
#include "framework/entry_field.h"
#include "indicator_checks.h"
#include "indicators/fleet/u_Fro_g2_OcorrPane.h"
#include "indicators/fleet/u_Fro_g_OcorrPane.h"

#include <QComboBox>

using namespace gi;

using namespace IndicatorChecks;

// Breakdown occurrences on breakdown_occurrences.sql: company 001 has three on 05/02 (vehicles 000101, 000102,
// 000103), one on 06/02 (000102) and one on 01/03 (000103). Goals: monthly 5 to 1 (line 3, 1), daily 1. Lower is
// better: a count on its goal line is green, one more red.
class TestOcorrPane : public IndicatorSuite {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(startOn({"shell.sql", "goals.sql", "catalogues.sql", "breakdown_occurrences.sql"})); }
    void cleanupTestCase() { m_principal.reset(); }

    // The monthly counts and the records of a day take each end of the vehicle range on its own; the daily counts
    // take the range only with both ends, so with one end a day may count more than its records.
    void rangeThroughMonthDayAndRecords_data() {
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QList<double>>("months");
        QTest::addColumn<QList<std::uint32_t>>("monthColours");
        QTest::addColumn<QString>("rangeTitle");
        QTest::addColumn<QList<double>>("fifthAndSixth");
        QTest::addColumn<QList<std::uint32_t>>("dayColours");
        QTest::addColumn<QStringList>("vehicles");
        const std::uint32_t good = ChartColours::kGood, bad = ChartColours::kBad;
        // Two months between goals 5 and 1 give a step of 2, so the line is 3 for February and 1
        // for March. February has 3 + 1 = 4 and is red, March has 1 and is green.
        QTest::newRow("all vehicles") << ""
                                      << "" << QList<double>{4, 1} << QList<std::uint32_t>{bad, good} << ""
                                      << QList<double>{3, 1} << QList<std::uint32_t>{bad, good}
                                      << QStringList{"000101", "000102", "000103"};
        // February drops vehicle 000101 and falls to 3, which is on the line and so green. The 5th
        // still counts 3 although two records are listed, because the daily count ignores a range
        // with one end.
        QTest::newRow("only the first end")
            << "000102"
            << "" << QList<double>{3, 1} << QList<std::uint32_t>{good, good} << "Do Veículo 000102 ao "
            << QList<double>{3, 1} << QList<std::uint32_t>{bad, good} << QStringList{"000102", "000103"};
        // The title line depends on the first end: with that one empty, no range is shown even
        // though the last end does filter the months. March falls to 0 because its one record
        // belongs to 000103.
        QTest::newRow("only the last end")
            << ""
            << "000102" << QList<double>{3, 0} << QList<std::uint32_t>{good, good} << "" << QList<double>{3, 1}
            << QList<std::uint32_t>{bad, good} << QStringList{"000101", "000102"};
        // With both ends set the day is filtered too: the 5th drops from 3 to 1, on the daily
        // goal, and so turns from red to green.
        QTest::newRow("both ends") << "000102"
                                   << "000102" << QList<double>{2, 0} << QList<std::uint32_t>{good, good}
                                   << "Do Veículo 000102 ao 000102" << QList<double>{1, 1}
                                   << QList<std::uint32_t>{good, good} << QStringList{"000102"};
    }
    void rangeThroughMonthDayAndRecords() {
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QList<double>, months);
        QFETCH(QList<std::uint32_t>, monthColours);
        QFETCH(QString, rangeTitle);
        QFETCH(QList<double>, fifthAndSixth);
        QFETCH(QList<std::uint32_t>, dayColours);
        QFETCH(QStringList, vehicles);
        auto w = openWindow<TFro_g2_OcorrPane>();
        type(w.get(), u"L1"_qs, L1);
        type(w.get(), u"L2"_qs, L2);
        // The range is typed before the build, so these counts already carry it.
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        QCOMPARE(values(w.get()), months);
        QCOMPARE(colours(w.get()), monthColours);
        QStringList expected{u"VIACAO PRIMEIRA"_qs, u"OCORRÊNCIAS DO PANE"_qs, u"No período de 02/2024 a 03/2024"_qs};
        if (!rangeTitle.isEmpty())
            expected << rangeTitle;
        QCOMPARE(titles(w.get()), expected);

        ModalScript script;
        QList<double> days;
        QList<std::uint32_t> shades;
        QStringList range;
        QString caption;
        QList<QStringList> listed;
        script.steps[u"TFro_g_OcorrPane"_qs] = [&](QDialog* d) {
            auto* daily = static_cast<TFro_g_OcorrPane*>(d);
            // The lookup gives null when there is no such control; the daily chart must not offer
            // a choice of weekdays. If this fails, the lambda ends before its click and the record
            // window is missing from the opened list too.
            QVERIFY(!child<QComboBox>(daily, u"Dias"_qs));
            days = values(daily);
            shades = colours(daily);
            range = {child<QLineEdit>(daily, u"L1"_qs)->text(), child<QLineEdit>(daily, u"L2"_qs)->text()};
            // Point 0 is the goal, so point 5 is the 5th of the month. The call returns after the
            // record window's step has run.
            daily->Chart1ClickSeries(1, 5);
        };
        script.steps[u"TFro_c_OcorrPane"_qs] = [&](QDialog* d) {
            caption = d->windowTitle();
            listed = gridRows(static_cast<TGridWindow*>(d));
        };
        // Point 1 is February, the first month after the goal point.
        w->Chart1ClickSeries(1, 1);
        QCOMPARE(script.opened, QStringList({"TFro_g_OcorrPane", "TFro_c_OcorrPane"}));
        // The range reaches the daily window as typed, an empty end included.
        QCOMPARE(range, QStringList({L1, L2}));
        // February 2024 has 29 days, and days without an occurrence keep a point. The list leaves
        // the goals out, so index 4 is the 5th and index 5 the 6th.
        QCOMPARE(days.size(), 29);
        QCOMPARE(days.mid(4, 2), fifthAndSixth);
        QCOMPARE(shades.mid(4, 2), dayColours);
        QCOMPARE(shades.at(0), ChartColours::kGood); // no occurrence, under the goal
        QCOMPARE(caption, u"Consulta das Ocorrências de Pane"_qs);
        QStringList listedVehicles;
        for (const QStringList& row : listed) {
            // The 6th also has a record of 000102, so a listing that took in more than the clicked
            // day would fail here.
            QCOMPARE(row.at(0), u"05/02/2024"_qs);
            listedVehicles << row.at(3);
        }
        // Sorted so that the check doesn't depend on the order in which the grid lists records of
        // the same day.
        listedVehicles.sort();
        QCOMPARE(listedVehicles, vehicles);
    }

    // A reversed period warns, empties the end month and leaves nothing to build.
    void reversedMonthsEmptyTheEndMonth() {
        auto w = openWindow<TFro_g2_OcorrPane>();
        // Must exist before the months are typed, because the warning comes while the second one
        // is entered.
        MessageRecorder messages;
        type(w.get(), u"d1"_qs, u"05/2024"_qs);
        type(w.get(), u"d2"_qs, u"03/2024"_qs);
        QCOMPARE(messages.texts(), QStringList{u"Competência Final menor que a Inicial."_qs});
        // An emptied month field still holds the separator of its mask, so its text is a slash
        // among blanks and not an empty string.
        QCOMPARE(w->d2()->Text().trimmed(), u"/"_qs);
        QVERIFY(!w->montarButton()->isEnabled());
    }

    void lookupsFillTheirWindowsVehicleFields_data() {
        // Declares the columns window, button, field and key, and the rows below must give their
        // values in that order. The four keys differ, so a button wired to the wrong field or
        // window is noticed.
        lookupColumns();
        QTest::newRow("monthly L1") << "TFro_g2_OcorrPane"
                                    << "BitBtn2"
                                    << "L1"
                                    << "J1";
        QTest::newRow("monthly L2") << "TFro_g2_OcorrPane"
                                    << "SpeedButton1"
                                    << "L2"
                                    << "J2";
        QTest::newRow("daily L1") << "TFro_g_OcorrPane"
                                  << "BitBtn2"
                                  << "L1"
                                  << "K1";
        QTest::newRow("daily L2") << "TFro_g_OcorrPane"
                                  << "SpeedButton1"
                                  << "L2"
                                  << "K2";
    }
    // Runs once per row above; 000110 is the vehicle code expected in the field after the pick.
    void lookupsFillTheirWindowsVehicleFields() { checkLookupFillsField(u"TT_con_veiculo"_qs, u"000110"_qs); }
};

QTEST_MAIN(TestOcorrPane)
#include "tst_ocorr_pane.moc"
