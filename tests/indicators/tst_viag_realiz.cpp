/*
 * Drives the realized-trips windows as a user would, from the monthly chart through the days of a
 * month to the trip sheets of one day. The database is loaded once in initTestCase and shared by
 * the tests, so a change made by one is still there for the next. Nested dialogs are handled by a
 * ModalScript that holds a step per window class; the steps store what they see in local
 * variables, which are compared after the click that opened the dialogs has returned.
 */
#include "core/db/sql_trace.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/operational/u_Ope_c_ViagRealiz.h"
#include "indicators/operational/u_Ope_g2_ViagRealiz.h"
#include "indicators/operational/u_Ope_g_ViagRealiz.h"
#include "indicators/registry.h"

#include <QTemporaryDir>

using namespace gi;

using namespace IndicatorChecks;

// Trips realized on trips.sql and trips_realized.sql. Company 001 made 18 trips in February (line 001: 10,
// line 002: 8) and 25.5 in March: 9 on the 1st, 4 on the 2nd, 6 on the 3rd, none on the 4th, and on the 5th 1.5
// (line 001), 1 (line 002) and 4 (line 003).
class TestViagRealiz : public IndicatorSuite {
    Q_OBJECT
private:
    // The caller owns the window, so it is destroyed when the test's variable goes out of scope.
    std::unique_ptr<TOpe_g2_ViagRealiz> openMonthly() { return openWindow<TOpe_g2_ViagRealiz>(); }

private slots:
    void initTestCase() {
        // A failure here makes Qt Test skip the test functions, so none of them runs on a
        // half-loaded database.
        QVERIFY(startOn({"shell.sql", "goals.sql", "trips.sql", "catalogues.sql", "trips_realized.sql"}));
    }
    void cleanupTestCase() { m_principal.reset(); }

    void monthlyTripsByLineRange_data() {
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QList<double>>("trips");
        QTest::addColumn<QString>("rangeTitle");
        QTest::newRow("all lines") << ""
                                   << "" << QList<double>{18, 25.5} << "";
        QTest::newRow("line 001") << "001"
                                  << "001" << QList<double>{10, 14.5} << "Da linha 001 a 001";
        QTest::newRow("from line 002") << "002"
                                       << "" << QList<double>{8, 11} << "Da linha 002 a ";
    }
    void monthlyTripsByLineRange() {
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QList<double>, trips);
        QFETCH(QString, rangeTitle);
        auto w = openMonthly();
        type(w.get(), u"L1"_qs, L1);
        type(w.get(), u"L2"_qs, L2);
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        QCOMPARE(values(w.get()), trips);
        QStringList expected{u"VIACAO PRIMEIRA"_qs, u"VIAGENS REALIZADAS NO PERÍODO DE 02/2024 a 03/2024"_qs};
        // The range title is a line of its own, expected only when a limit was typed.
        if (!rangeTitle.isEmpty())
            expected << rangeTitle;
        QCOMPARE(titles(w.get()), expected);
        QCOMPARE(foot(w.get()), QStringList{u"Período"_qs});
    }

    // Lower is better; the goals carry fractions. Each build starts again at the first position of the line.
    void monthlyColoursAgainstTheGoalLine_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("future");
        QTest::addColumn<QList<std::uint32_t>>("expected");
        const std::uint32_t good = ChartColours::kGood, bad = ChartColours::kBad;
        // With two months, the line rises from the current to the future goal in two steps: 17.25
        // + 0.75 = 18 and then 18.75. The 18 trips of February lie on it and are good; the 25.5 of
        // March are above it and bad.
        QTest::newRow("line at 18 and 18.75") << "17.25"
                                              << "18.75" << QList<std::uint32_t>{good, bad};
        QTest::newRow("both on the line") << "10.5"
                                          << "25.5" << QList<std::uint32_t>{good, good};
        // The line passes through 17.9999 and 25.4999, so 18 and 25.5 are each 0.0001 too high.
        // Rounding before the comparison would turn both green.
        QTest::newRow("both just under") << "10.4999"
                                         << "25.4999" << QList<std::uint32_t>{bad, bad};
    }
    void monthlyColoursAgainstTheGoalLine() {
        QFETCH(QString, current);
        QFETCH(QString, future);
        QFETCH(QList<std::uint32_t>, expected);
        // The goals are written before the window is opened, and nothing here puts them back. The
        // later tests check no monthly colours, so they do not depend on the row that ran last.
        m_db->load(u"UPDATE METAS SET M_ATUAL=%1, M_FUTURA=%2 WHERE M_EMP='001' AND M_TIP='OPE_02_M';"_qs.arg(current,
                                                                                                              future));
        auto w = openMonthly();
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        QCOMPARE(colours(w.get()), expected);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(colours(w.get()), expected);
    }

    void endMonthBeforeStartIsEmptied() {
        // The recorder has to exist before the fields are typed, because the message comes when
        // the end month is entered and not when the chart is built.
        MessageRecorder recorder;
        auto w = openMonthly();
        type(w.get(), u"d1"_qs, u"05/2024"_qs);
        type(w.get(), u"d2"_qs, u"03/2024"_qs);
        QCOMPARE(recorder.texts(), QStringList{u"Competência Final menor que a Inicial."_qs});
        QCOMPARE(w->d2()->Text(), TMonthEdit::kEmpty);
        QVERIFY(!w->montarButton()->isEnabled());
    }

    // March with lines 001 to 002: 9, 4, 6 and (on the 5th) 2.5 trips; the 4th has none and gets no point, so
    // the 5th is compared with the 4th position of the line 10 − k × 1.875, which is 2.5 (at the 5th: 0.625).
    void dailyChartAndTripSheets() {
        auto w = openMonthly();
        type(w.get(), u"L1"_qs, u"001"_qs);
        type(w.get(), u"L2"_qs, u"002"_qs);
        build(w.get(), u"03/2024"_qs, u"03/2024"_qs);
        QCOMPARE(values(w.get()), QList<double>{21.5});

        ModalScript script;
        QStringList dailyLabels, dailyTitles;
        QList<double> dailyValues;
        QList<std::uint32_t> dailyColours;
        QString caption, sql, firstTitle;
        // Starts at a sum that no list can give, so the final comparison fails if the step for the
        // trip sheets never runs.
        double tripsListed = -1;
        script.steps[u"TOpe_g_ViagRealiz"_qs] = [&](QDialog* d) {
            auto* daily = static_cast<TOpe_g_ViagRealiz*>(d);
            dailyLabels = labels(daily);
            dailyValues = values(daily);
            dailyColours = colours(daily);
            dailyTitles = titles(daily);
            // The index counts positions on the axis, where 0 is "Meta Atual". Position 4 is
            // therefore the fourth day that has a point, the 5th, and not the 4th of the month.
            daily->Chart1ClickSeries(1, 4); // the 5th
        };
        script.steps[u"TOpe_c_ViagRealiz"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TOpe_c_ViagRealiz*>(d);
            caption = detail->windowTitle();
            sql = detail->listingSql();
            firstTitle = detail->rows().at(0).at(0);
            // A failed comparison here returns from the lambda only; tripsListed then keeps its
            // −1.
            QCOMPARE(detail->orderedColumn(), 2);
            tripsListed = columnSum(detail, 7);
        };
        // Position 1 is the first month. The steps must be in place by now, since both dialogs
        // open and close within this call.
        w->Chart1ClickSeries(1, 1);
        QCOMPARE(dailyLabels, QStringList({"Meta Atual", "01", "02", "03", "05", "Meta Futura"}));
        QCOMPARE(dailyValues, QList<double>({9, 4, 6, 2.5}));
        const std::uint32_t good = ChartColours::kGood, bad = ChartColours::kBad;
        // The line stands at 8.125, 6.25, 4.375 and 2.5, so 9 and 6 are above it, 4 is below, and
        // 2.5 is on it and counts as good.
        QCOMPARE(dailyColours, QList<std::uint32_t>({bad, good, bad, good}));
        QCOMPARE(dailyTitles,
                 QStringList({"VIACAO PRIMEIRA", "VIAGENS REALIZADAS NO PERÍODO DE 01/03/2024 a 31/03/2024",
                              "Dia da Semana ( Todos os dias )", "Da linha 001 a 002"}));
        QCOMPARE(caption, u"Consulta Viagens Realizadas em 05/03/2024"_qs);
        QCOMPARE(firstTitle, u"TURNO"_qs);
        // The line range typed in the monthly window must reach the statement of the trip sheets
        // through the daily window. The line breaks are part of the text searched for.
        QVERIFY(sql.contains(u"\n AND T_LIN >= '001'\n AND T_LIN <= '002'\n"_qs));
        QCOMPARE(tripsListed, 2.5);
    }

    void lookupsFillTheirWindowsLineFields_data() {
        // Declares the columns for these rows, so their values must follow its order. The two
        // windows use the same button and field names, which is why each row also gives the window
        // class.
        lookupColumns();
        QTest::newRow("monthly L1") << "TOpe_g2_ViagRealiz"
                                    << "BitBtn2"
                                    << "L1"
                                    << "B1";
        QTest::newRow("monthly L2") << "TOpe_g2_ViagRealiz"
                                    << "SpeedButton1"
                                    << "L2"
                                    << "B2";
        QTest::newRow("daily L1") << "TOpe_g_ViagRealiz"
                                  << "BitBtn2"
                                  << "L1"
                                  << "E1";
        QTest::newRow("daily L2") << "TOpe_g_ViagRealiz"
                                  << "SpeedButton1"
                                  << "L2"
                                  << "E2";
    }
    void lookupsFillTheirWindowsLineFields() { checkLookupFillsField(u"TT_con_linha"_qs, u"001"_qs); }
};

// Unlike the guiless main, this one creates a full application object, which widgets and simulated
// mouse clicks need.
QTEST_MAIN(TestViagRealiz)
#include "tst_viag_realiz.moc"
