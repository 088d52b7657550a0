/*
 * Drives the payment windows the way a user would: a monthly chart is built for a range of
 * accounts and months, a click on it opens the daily chart, and a click there opens the list of
 * payments. The tests open a fresh window on the database started once in initTestCase, type into
 * fields found by object name and compare what is drawn with worked figures. Nested windows are
 * inspected by steps registered under their class names before the click that opens them; the
 * steps copy what they see into locals, which are checked after the click.
 */
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/finance/u_Fin_c_PgtoEfetuado.h"
#include "indicators/finance/u_Fin_g2_PgtoEfetuado.h"
#include "indicators/finance/u_Fin_g_PgtoEfetuado.h"
#include "indicators/registry.h"

#include <QComboBox>
#include <QTemporaryDir>

using namespace gi;

using namespace IndicatorChecks;

// Payments on payments.sql. Company 001 paid in February 100 (account 5100) + 250.50 (6100) + 1,010.07 (8000), all
// on the 5th, and 9.50 (7200) on the 20th = 1,370.07; in March 30 (5100). Accounts 5000, 999T and 000T never count.
class TestPgtoEfetuado : public IndicatorSuite {
    Q_OBJECT
private:
    // The caller owns the window, so it is destroyed when the test function ends and no typed
    // account reaches the next data row.
    std::unique_ptr<TFin_g2_PgtoEfetuado> openMonthly() { return openWindow<TFin_g2_PgtoEfetuado>(); }

private slots:
    // A failure here makes Qt Test skip the test functions, so none runs without its data.
    void initTestCase() { QVERIFY(startOn({"shell.sql", "goals.sql", "catalogues.sql", "payments.sql"})); }
    void cleanupTestCase() { m_principal.reset(); }

    // The goal line runs 1,370.07, 29.99; lower is better, and a month on the line is green.
    void monthlyPaymentsByAccountRange_data() {
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QList<double>>("payments");
        QTest::addColumn<QList<std::uint32_t>>("expectedColours");
        QTest::addColumn<QString>("rangeTitle");
        const std::uint32_t good = ChartColours::kGood, bad = ChartColours::kBad;
        // February's 1,370.07 lies exactly on the goal and stays green, while March's 30 is above
        // 29.99 and turns red.
        QTest::newRow("all accounts") << ""
                                      << "" << QList<double>{1370.07, 30} << QList<std::uint32_t>{good, bad} << "";
        // Account 5100 falls out of the range: 1,370.07 - 100 = 1,270.07 in February, and March,
        // which has nothing but 5100, drops to 0. A month at 0 is below the goal and therefore
        // green.
        QTest::newRow("accounts 6000 to 9999")
            << "6000"
            << "9999" << QList<double>{1270.07, 0} << QList<std::uint32_t>{good, good} << "Da Conta 6000 a 9999";
        // With the second end empty the monthly chart does not filter: the 100 of account 5100 is
        // still inside 1,370.07, although the title names the typed end. The daily chart treats
        // the same input differently, see dailyChartAndPayments.
        QTest::newRow("only the first end")
            << "6000"
            << "" << QList<double>{1370.07, 30} << QList<std::uint32_t>{good, bad} << "Da Conta 6000 a ";
    }
    void monthlyPaymentsByAccountRange() {
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QList<double>, payments);
        QFETCH(QList<std::uint32_t>, expectedColours);
        QFETCH(QString, rangeTitle);
        auto w = openMonthly();
        type(w.get(), u"L1"_qs, L1);
        type(w.get(), u"L2"_qs, L2);
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        QCOMPARE(values(w.get()), payments);
        QCOMPARE(colours(w.get()), expectedColours);
        QStringList expected{u"VIACAO PRIMEIRA"_qs, u"PAGAMENTOS EFETUADOS NO PERÍODO DE 02/2024 a 03/2024"_qs};
        // The range line is the last title and is missing altogether when no account was typed, so
        // an empty rangeTitle means two titles, not a blank third one.
        if (!rangeTitle.isEmpty())
            expected << rangeTitle;
        QCOMPARE(titles(w.get()), expected);
        QCOMPARE(foot(w.get()), QStringList());
    }

    void accountsStartAt5000_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("7 is 0007") << "L1"
                                   << "7"
                                   << "" << QStringList{"Conta deverá ser superior a 5000"};
        QTest::newRow("4999") << "L2"
                              << "4999"
                              << "" << QStringList{"Conta deverá ser superior a 5000"};
        // The limit itself is accepted, although the message speaks of accounts above 5000.
        QTest::newRow("5000 passes") << "L2"
                                     << "5000"
                                     << "5000" << QStringList();
    }
    void accountsStartAt5000() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QStringList, messages);
        // Stands before the window so that a message raised while opening it would also be
        // recorded and fail the comparison.
        MessageRecorder recorder;
        auto w = openMonthly();
        type(w.get(), field, typed);
        QCOMPARE(recorder.texts(), messages);
        QCOMPARE(child<QLineEdit>(w.get(), field)->text(), kept);
        // A refused account is blanked and the cursor is put back in the same field. Accepted
        // input makes no promise about the focus, so it is not checked there.
        if (!messages.isEmpty())
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(w.get(), field));
    }

    // The daily chart has no goal and no weekday list: every day, all light red. With only `L1` given it filters
    // from that account up, and still leaves out 999T.
    void dailyChartAndPayments() {
        auto w = openMonthly();
        type(w.get(), u"L1"_qs, u"6000"_qs);
        build(w.get(), u"02/2024"_qs, u"02/2024"_qs);

        ModalScript script;
        QStringList dailyLabels, dailyTitles, dailyFoot, amounts;
        QList<double> dailyValues;
        QSet<std::uint32_t> dailyColours;
        // These start at the opposite of what is expected, and listed at an impossible sum, so
        // that a step that never runs fails the checks below instead of passing unnoticed.
        bool hasWeekdays = true, goalsEnabled = true;
        QString caption;
        double listed = -1;
        script.steps[u"TFin_g_PgtoEfetuado"_qs] = [&](QDialog* d) {
            auto* daily = static_cast<TFin_g_PgtoEfetuado*>(d);
            hasWeekdays = child<QComboBox>(daily, u"Dias"_qs) != nullptr;
            goalsEnabled = child<QPushButton>(daily, u"BitBtn1"_qs)->isEnabled();
            dailyLabels = labels(daily);
            for (int i = 0; i < bars(daily).Count(); ++i) {
                dailyValues << fourDecimals(bars(daily).YValue(i));
                dailyColours << bars(daily).ValueColor(i);
            }
            dailyTitles = titles(daily);
            dailyFoot = foot(daily);
            daily->Chart1ClickSeries(4, 4); // the 5th, on the pie
        };
        script.steps[u"TFin_c_PgtoEfetuado"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TFin_c_PgtoEfetuado*>(d);
            caption = detail->windowTitle();
            // Column 4 is read twice, here as formatted text in the order shown and below as a
            // sum, so both the format and the amounts are covered.
            for (const QStringList& row : gridRows(detail))
                amounts << row.at(4);
            listed = columnSum(detail, 4);
        };
        w->Chart1ClickSeries(1, 1);
        QVERIFY(!hasWeekdays);
        QVERIFY(!goalsEnabled);
        // February 2024 has 29 days, and days without payments keep their place; the index is
        // therefore the day less one.
        QCOMPARE(dailyLabels.size(), 29);
        QCOMPARE(dailyLabels.first(), u"01"_qs);
        // 250.50 + 1,010.07 on the 5th; the 100 of account 5100 is left out by the lower end 6000.
        QCOMPARE(dailyValues.at(4), 1260.57);
        QCOMPARE(dailyValues.at(19), 9.5);
        // A set with one member proves that the days share one colour, including those at zero.
        QCOMPARE(dailyColours, QSet<std::uint32_t>{ChartColours::kBad});
        QCOMPARE(dailyTitles,
                 QStringList({"VIACAO PRIMEIRA", "PAGAMENTOS EFETUADOS NO PERÍODO DE 01/02/2024 a 29/02/2024",
                              "Da Conta 6000 a "}));
        QCOMPARE(dailyFoot, QStringList());
        QCOMPARE(caption, u"Consulta de Pagamentos Efetuados em 05/02/2024"_qs);
        QCOMPARE(amounts, QStringList({"1,010.07", "250.50"})); // by bank
        // The list adds up to the bar of the clicked day, so the account filter has travelled from
        // the monthly window through the daily one to the list.
        QCOMPARE(listed, 1260.57);
    }

    // Both windows use the same button and field names, so the window class in the first column is
    // what tells the rows apart.
    void lookupsFillTheirWindowsAccountFields_data() {
        lookupColumns();
        QTest::newRow("monthly L1") << "TFin_g2_PgtoEfetuado"
                                    << "SpeedButton2"
                                    << "L1"
                                    << "A1";
        QTest::newRow("monthly L2") << "TFin_g2_PgtoEfetuado"
                                    << "SpeedButton3"
                                    << "L2"
                                    << "A2";
        QTest::newRow("daily L1") << "TFin_g_PgtoEfetuado"
                                  << "SpeedButton2"
                                  << "L1"
                                  << "B1";
        QTest::newRow("daily L2") << "TFin_g_PgtoEfetuado"
                                  << "SpeedButton3"
                                  << "L2"
                                  << "B2";
    }
    // 5000 is the lowest account the fields accept, so the looked-up value is not refused by the
    // check tested above.
    void lookupsFillTheirWindowsAccountFields() { checkLookupFillsField(u"TT_con_despesa"_qs, u"5000"_qs); }
};

QTEST_MAIN(TestPgtoEfetuado)
#include "tst_pgto_efetuado.moc"
