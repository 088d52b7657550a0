/*
 * Checks the date lists behind the charts, the goal line drawn over them and the random chart
 * colours. Goals are fixed-point integers in units of 0.0001; GoalLine spreads the way from
 * current to future goal over the points of the list, and colour() judges a value against the line
 * at one point. The random colours come from a generator with shared state, so their tests call
 * seedRandom() first to be repeatable, and startChart() before a set whose colours must all
 * differ. The tables in the _data slots feed the slots of the same name row by row.
 */
#include "core/Generic.h"
#include "core/fixed_point.h"
#include "core/formats.h"
#include "core/period_list.h"

#include <QTest>

#include <array>
#include <cmath>
#include <utility>

using namespace gi;

class TestPeriodList : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test slot, and in a table-driven one before each row, so no
    // row depends on globals that an earlier one changed.
    void init() { Generic::resetGlobals(); }

    void dailyList_data() {
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("working days") << int(PeriodList::WorkingDays)
                                      << QStringList{"01/03/2024", "04/03/2024", "05/03/2024",
                                                     "06/03/2024", "07/03/2024", "08/03/2024"};
        // 10/03/2024 is the last day of the range and a Sunday, so its presence shows that the end
        // date is included.
        QTest::newRow("sundays") << int(PeriodList::Sunday) << QStringList{"03/03/2024", "10/03/2024"};
        QTest::newRow("saturdays") << int(PeriodList::Saturday) << QStringList{"02/03/2024", "09/03/2024"};
        // Here 4 means Wednesday, as when counting from Sunday as 1. QDate::dayOfWeek() counts
        // from Monday and gives 3 for the same day, so the two numberings must not be mixed.
        QTest::newRow("wednesdays") << 4 << QStringList{"06/03/2024"};
        QTest::newRow("no choice") << -1 << QStringList();
    }
    void dailyList() {
        QFETCH(int, weekday);
        QFETCH(QStringList, expected);
        QCOMPARE(PeriodList::daily(QDate(2024, 3, 1), QDate(2024, 3, 10), weekday), expected);
    }

    void allDaysAndLabels() {
        const QStringList days = PeriodList::daily(QDate(2024, 2, 1), QDate(2024, 2, 29), PeriodList::AllDays);
        QCOMPARE(days.size(), 29);
        QCOMPARE(PeriodList::dailyLabel(days.last()), QStringLiteral("29"));
        QCOMPARE(PeriodList::entryDate(days.last()), QDate(2024, 2, 29));
    }

    void monthlyList() {
        const QStringList months = PeriodList::monthly(QStringLiteral("11/2023"), QStringLiteral("02/2024"));
        // A month is stored as its last day, which takes the leap year into account: 02/2024 gives
        // 29/02/2024. monthStart() and monthlyLabel() work back from that entry.
        QCOMPARE(months, QStringList({"30/11/2023", "31/12/2023", "31/01/2024", "29/02/2024"}));
        QCOMPARE(PeriodList::monthStart(months.last()), QDate(2024, 2, 1));
        QCOMPARE(PeriodList::entryDate(months.last()), QDate(2024, 2, 29));
        QCOMPARE(PeriodList::monthlyLabel(months.first()), QStringLiteral("11/2023"));
        // A range that runs backwards gives an empty list, not a reversed one; equal ends give one
        // month.
        QVERIFY(PeriodList::monthly(QStringLiteral("05/2024"), QStringLiteral("03/2024")).isEmpty());
        QCOMPARE(PeriodList::monthly(QStringLiteral("12/2023"), QStringLiteral("12/2023")), QStringList{"31/12/2023"});
        // a year below 1000 stays in its own century
        QCOMPARE(PeriodList::monthly(QStringLiteral("12/0042"), QStringLiteral("01/0043")),
                 QStringList({"31/12/0042", "31/01/0043"}));
    }

    // The line runs by the rounded step and never passes the future goal: at the last point it is the future goal,
    // and past it (a point beyond the list) it stays there.
    void goalLine_data() {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("future");
        QTest::addColumn<int>("entries");
        QTest::addColumn<qlonglong>("step");
        QTest::addColumn<QList<qlonglong>>("line");
        // In units of 0.0001 this is (1000000 - 800000) / 4 = 50000 for each step. The step is
        // subtracted, so it is positive for a falling goal and negative for a rising one.
        QTest::newRow("100 to 80 over 4")
            << 100.0 << 80.0 << 4 << 50000LL << QList<qlonglong>{950000, 900000, 850000, 800000};
        // three rounded steps end 0.0001 above 0
        QTest::newRow("10 to 0 over 3") << 10.0 << 0.0 << 3 << 33333LL << QList<qlonglong>{66667, 33334, 0};
        // twelve rounded steps would end 0.0004 below 0, on the wrong side of a month without accidents
        QTest::newRow("2 to 0 over 12") << 2.0 << 0.0 << 12 << 1667LL
                                        << QList<qlonglong>{18333, 16666, 14999, 13332, 11665, 9998,
                                                            8331,  6664,  4997,  3330,  1663,  0};
        // Three steps of 33333 reach 99999, one unit short, so the last point has to be set to the
        // goal and not just limited by it.
        QTest::newRow("rising goal") << 0.0 << 10.0 << 3 << -33333LL << QList<qlonglong>{33333, 66666, 100000};
        QTest::newRow("rising to 0 from below")
            << -2.0 << 0.0 << 12 << -1667LL
            << QList<qlonglong>{-18333, -16666, -14999, -13332, -11665, -9998, -8331, -6664, -4997, -3330, -1663, 0};
        QTest::newRow("negative goals") << -10.0 << -20.0 << 4 << 25000LL
                                        << QList<qlonglong>{-125000, -150000, -175000, -200000};
        // 3 units over 2 points make 1.5, which rounds to 2. The first point is 3 - 2 = 1; the
        // second would be -1 and is held at 0.
        QTest::newRow("half to even") << 0.0003 << 0.0 << 2 << 2LL << QList<qlonglong>{1, 0};
        // a step rounded up reaches the future goal before the last point and stays on it
        QTest::newRow("reached before the end") << 0.0003 << 0.0 << 5 << 1LL << QList<qlonglong>{2, 1, 0, 0, 0};
        QTest::newRow("equal goals") << 5.0 << 5.0 << 3 << 0LL << QList<qlonglong>{50000, 50000, 50000};
        QTest::newRow("one point") << 7.0 << 3.0 << 1 << 40000LL << QList<qlonglong>{30000};
        // With no entries the step is 0, so the constructor must not divide by the count.
        QTest::newRow("empty list") << 100.0 << 80.0 << 0 << 0LL << QList<qlonglong>();
        // the difference of the two goals needs the whole of 64 bits
        QTest::newRow("largest goals of opposite signs")
            << 399999999999999.0 << -399999999999999.0 << 1 << 7999999999999980000LL
            << QList<qlonglong>{-3999999999999990000LL};
    }
    void goalLine() {
        QFETCH(double, current);
        QFETCH(double, future);
        QFETCH(int, entries);
        QFETCH(qlonglong, step);
        QFETCH(QList<qlonglong>, line);
        // Both goals are converted before the step is worked out, so the line is computed in whole
        // units and shows no binary rounding.
        const Goal goal{FixedPoint::fromDouble(current), FixedPoint::fromDouble(future)};
        const GoalLine goalLine(goal, entries);
        QCOMPARE(static_cast<qlonglong>(goalLine.step()), step);
        // Points count from 1, and point 1 already lies one step away from the current goal; the
        // expected list counts from 0.
        for (int k = 1; k <= line.size(); ++k)
            QCOMPARE(static_cast<qlonglong>(goalLine.at(k)), line.at(k - 1));
        if (entries > 0) {
            QCOMPARE(goalLine.at(entries + 1), goal.future);
            QCOMPARE(goalLine.at(entries + 5), goal.future);
        }
    }

    // A value equal to the future goal is on it at the last point, whichever way the line runs.
    void lastPointOnTheFutureGoal_data() {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("future");
        QTest::addColumn<int>("rule");
        QTest::addColumn<uint>("colour");
        // Without the hold at the future goal, twelve steps of 1667 would end at 20000 - 20004 =
        // -4 units, and a month with 0 accidents would count as above the goal.
        QTest::newRow("no accidents, goal falling to 0")
            << 2.0 << 0.0 << int(ColourRule::AtOrBelow) << uint(ChartColours::kGood);
        // The same step would end at 59996 units here, just below the 60000 of the value 6, and
        // turn a goal that was met into kBad.
        QTest::newRow("6 accidents, goal falling to 6")
            << 8.0 << 6.0 << int(ColourRule::AtOrBelow) << uint(ChartColours::kGood);
        // Under Above a value has to exceed the line, so reaching 2 exactly is still kBad.
        QTest::newRow("passengers on a rising goal")
            << 0.0 << 2.0 << int(ColourRule::Above) << uint(ChartColours::kBad);
    }
    void lastPointOnTheFutureGoal() {
        QFETCH(double, current);
        QFETCH(double, future);
        QFETCH(int, rule);
        QFETCH(uint, colour);
        const GoalLine line({FixedPoint::fromDouble(current), FixedPoint::fromDouble(future)}, 12);
        QCOMPARE(uint(line.colour(12, future, static_cast<ColourRule>(rule))), colour);
    }

    void goalMasks_data() {
        QTest::addColumn<QString>("valueMask");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("goal");
        QTest::addColumn<QString>("text");
        // goalMask() fills the decimals up to four with optional places, which show a digit only
        // where there is one. A goal of 1.8333 keeps its decimals beside whole values, while 6
        // stays "6".
        QTest::newRow("whole goal, whole values") << "#,##0"
                                                  << "#,##0.####" << 6.0 << "6";
        QTest::newRow("goal with decimals") << "#,##0"
                                            << "#,##0.####" << 1.8333 << "1.8333";
        QTest::newRow("goal of 0") << "#,##0.###"
                                   << "#,##0.####" << 0.0 << "0";
        QTest::newRow("amounts keep their two decimals") << "#,##0.00"
                                                         << "#,##0.00##" << 1650000.0 << "1,650,000.00";
        QTest::newRow("amount goal with more decimals") << "#,##0.00"
                                                        << "#,##0.00##" << 12.125 << "12.125";
        // The new places go before the percent sign, and the number is not multiplied by 100.
        QTest::newRow("percentage") << "##0.0 %"
                                    << "##0.0### %" << 12.3456 << "12.3456 %";
        QTest::newRow("four decimals already") << "0.0000"
                                               << "0.0000" << 1.5 << "1.5000";
        // Both sections of the mask are widened. The negative goal uses the second one, where the
        // brackets stand in for the minus sign.
        QTest::newRow("sections") << ",0.00;(,0.00)"
                                  << ",0.00##;(,0.00##)" << -3.25 << "(3.25)";
    }
    void goalMasks() {
        QFETCH(QString, valueMask);
        QFETCH(QString, mask);
        QFETCH(double, goal);
        QFETCH(QString, text);
        QCOMPARE(goalMask(valueMask), mask);
        QCOMPARE(formatNumber(goal, goalMask(valueMask)), text);
    }

    void colourRules_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<double>("value");
        QTest::addColumn<uint>("colour");
        QTest::newRow("at or below, 90") << int(ColourRule::AtOrBelow) << 90.0 << uint(ChartColours::kGood);
        QTest::newRow("at or below, 91") << int(ColourRule::AtOrBelow) << 91.0 << uint(ChartColours::kBad);
        QTest::newRow("above, 90") << int(ColourRule::Above) << 90.0 << uint(ChartColours::kBad);
        QTest::newRow("above, 91") << int(ColourRule::Above) << 91.0 << uint(ChartColours::kGood);
    }
    void colourRules() {
        QFETCH(int, rule);
        QFETCH(double, value);
        QFETCH(uint, colour);
        // These braces hold units, not plain numbers: 1000000 is 100 and 800000 is 80. The step is
        // 50000, so point 2 is 1000000 - 2 * 50000 = 900000.
        const GoalLine goal({1000000, 800000}, 4); // the line is at 90 at the second point
        QCOMPARE(uint(goal.colour(2, value, static_cast<ColourRule>(rule))), colour);
    }

    void valuesOnTheGoalLineCountAsOnIt_data() {
        QTest::addColumn<double>("goal");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rule");
        QTest::addColumn<uint>("colour");
        // 0.1 + 0.2 is a hair above 0.3 in binary, 397.66 a hair below: both are on the line
        QTest::newRow("sum on the line, at or below")
            << 0.3 << 0.1 + 0.2 << int(ColourRule::AtOrBelow) << uint(ChartColours::kGood);
        QTest::newRow("sum on the line, above")
            << 0.3 << 0.1 + 0.2 << int(ColourRule::Above) << uint(ChartColours::kBad);
        QTest::newRow("amount on the line, above")
            << 397.66 << 397.66 << int(ColourRule::Above) << uint(ChartColours::kBad);
        // 35 / 6 is 5.83333..., about 0.00003 above the goal. Rounding the value to four decimals
        // would put it on the line, so the comparison has to forgive binary noise but still see a
        // difference smaller than one unit.
        QTest::newRow("a fraction of a unit above")
            << 5.8333 << 35.0 / 6.0 << int(ColourRule::Above) << uint(ChartColours::kGood);
    }
    void valuesOnTheGoalLineCountAsOnIt() {
        QFETCH(double, goal);
        QFETCH(double, value);
        QFETCH(int, rule);
        QFETCH(uint, colour);
        // Equal goals make a flat line, so its one point is the goal itself.
        const GoalLine line({FixedPoint::fromDouble(goal), FixedPoint::fromDouble(goal)}, 1);
        QCOMPARE(uint(line.colour(1, value, static_cast<ColourRule>(rule))), colour);
    }

    void randomColoursAreSeedableAndBelow255() {
        ChartColours::seedRandom(7);
        // Declarators are evaluated from left to right, so a is the first draw and b the second;
        // the replay below relies on that order.
        const auto a = ChartColours::random(), b = ChartColours::random();
        ChartColours::seedRandom(7);
        QCOMPARE(ChartColours::random(), a);
        QCOMPARE(ChartColours::random(), b);
        QVERIFY(a != b);
        for (int i = 0; i < 200; ++i) {
            const auto c = ChartColours::random();
            QVERIFY((c & 0xFF) < 255 && ((c >> 8) & 0xFF) < 255 && ((c >> 16) & 0xFF) < 255 && (c >> 24) == 0);
        }
    }

    // Pie slices and month bars in random colours must stay visible on the white chart, apart from its light grid
    // and dark outlines, and apart from the slice drawn before them, whatever the seed.
    void randomColoursStayReadable_data() {
        QTest::addColumn<uint>("channelMax");
        QTest::newRow("pie slices") << 254u;
        QTest::newRow("months and accounts") << 255u;
    }
    void randomColoursStayReadable() {
        QFETCH(uint, channelMax);
        // Red is in the lowest byte, then green, then blue, the reverse of the usual 0xRRGGBB
        // notation. The hexadecimal values in failure messages have to be read the same way.
        const auto rgb = [](std::uint32_t c) {
            return std::array<double, 3>{double(c & 0xFF), double((c >> 8) & 0xFF), double((c >> 16) & 0xFF)};
        };
        const auto apart = [&](std::uint32_t a, std::array<double, 3> b) {
            const auto x = rgb(a);
            return std::hypot(x[0] - b[0], x[1] - b[1], x[2] - b[2]);
        };
        const std::array<double, 3> white{255, 255, 255}, grid{225, 230, 238}, black{0, 0, 0};
        for (std::uint64_t seed = 0; seed < 300; ++seed) {
            ChartColours::seedRandom(seed);
            std::uint32_t before = 0, twoBefore = 0;
            for (int i = 0; i < 40; ++i) {
                const auto c = ChartColours::random(channelMax);
                const auto x = rgb(c);
                // The weights add up to 1, so the result runs from 0 to 255 as perceived
                // brightness. Pure blue gives 0.114 * 255 = 29 and is too dark for the limits
                // below, while pure red gives 76 and passes.
                const double light = 0.299 * x[0] + 0.587 * x[1] + 0.114 * x[2];
                QVERIFY2(light >= 55 && light <= 195, qPrintable(QString::number(c, 16)));
                QVERIFY2(apart(c, white) >= 80 && apart(c, grid) >= 45 && apart(c, black) >= 60,
                         qPrintable(QString::number(c, 16)));
                // bars and slices drawn alternately (a month's bar colour, then its slice's) stand apart too
                // (90 up to the rounding of hypot: a distance of exactly 90 may come out a hair under)
                if (i > 0)
                    QVERIFY2(apart(c, rgb(before)) >= 90 - 1e-9, qPrintable(QString::number(c, 16)));
                // The checks on earlier colours wait until those exist; the starting 0 would
                // otherwise be compared as if black had been drawn.
                if (i > 1)
                    QVERIFY2(apart(c, rgb(twoBefore)) >= 90 - 1e-9, qPrintable(QString::number(c, 16)));
                // std::exchange stores c in before and returns the old value, so both memories
                // move on by one colour. This has to come after the checks, or c would be compared
                // with itself.
                twoBefore = std::exchange(before, c);
            }
        }
    }

    // Every colour of one chart stands apart from every other of that chart, not only from its neighbours: the
    // accounts of a payments chart, the slices of a pie.
    void coloursOfOneChartStandApart_data() {
        QTest::addColumn<uint>("channelMax");
        QTest::addColumn<int>("colours");
        QTest::newRow("pie slices") << 254u << 12;
        QTest::newRow("accounts") << 255u << 14;
    }
    void coloursOfOneChartStandApart() {
        QFETCH(uint, channelMax);
        QFETCH(int, colours);
        for (std::uint64_t seed = 0; seed < 100; ++seed) {
            ChartColours::seedRandom(seed);
            // This draw leaves the generator with a colour in its history, so startChart() is
            // tested after earlier use and not on a fresh seed. The colour is not compared with
            // the new chart.
            ChartColours::random(channelMax); // a colour of the chart before
            ChartColours::startChart();
            QList<std::uint32_t> chart;
            for (int i = 0; i < colours; ++i)
                chart << ChartColours::random(channelMax);
            // Compares each pair once: 66 pairs for 12 slices, 91 for 14 accounts. Distance and
            // limit both come from ChartColours, so the test follows a change of
            // kMinNeighbourDistance, unlike the fixed 90 above.
            for (qsizetype a = 0; a < chart.size(); ++a)
                for (qsizetype b = a + 1; b < chart.size(); ++b)
                    QVERIFY2(
                        ChartColours::distance(chart[a], chart[b]) >= ChartColours::kMinNeighbourDistance,
                        qPrintable(
                            QStringLiteral("seed %1: %2 and %3").arg(seed).arg(chart[a], 6, 16).arg(chart[b], 6, 16)));
        }
    }
};

// Starts a QCoreApplication, so the colour tests need no display. The .moc include must stay
// below, as the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestPeriodList)
#include "tst_period_list.moc"
