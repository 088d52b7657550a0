/*
 * Checks the chart that sets monthly purchases against consumption, and the path from a month to
 * its days and on to the entries or exits of one day. Series 0 to 4 carry purchases and 5 to 9
 * consumption, the five of a group holding the same points. The warehouse code is shared state
 * outside the window, so open() sets it before a window is made. What happens in a dialog is
 * registered with ModalScript before the click that opens it, because the results are read as soon
 * as the click returns.
 */
#include "app/u_principal.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/registry.h"
#include "indicators/stock/u_Est2_g_ComprXConsum.h"
#include "indicators/stock/u_Est_c_ComprXConsum.h"
#include "indicators/stock/u_Est_g_ComprXConsum.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <cmath>

using namespace gi;

using namespace IndicatorChecks;

class TestComprConsum : public IndicatorSuite {
    Q_OBJECT
private:
    // warehouseChoice leaves B02 in the shared code; starting from A01 here keeps the expected
    // figures independent of the order in which the tests run.
    std::unique_ptr<TEst_g_ComprXConsum> open() {
        Generic::warehouseCode = u"A01"_qs;
        return openWindow<TEst_g_ComprXConsum>();
    }
    // The values of a series in cents: a server may hand back quantity × value with a last-digit error.
    static QList<double> points(const TChartWindow* w, int series) {
        QList<double> v;
        for (int i = 0; i < w->chartView()->chart().series(series).Count(); ++i)
            v << std::round(w->chartView()->chart().series(series).YValue(i) * 100) / 100;
        return v;
    }
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the signal is sent by hand; without it a handler connected to it would not run.
    static void chooseWarehouse(TChartWindow* w, int index) {
        auto* list = child<QComboBox>(w, u"todos_os_almoxarifados"_qs);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

private slots:
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "catalogues.sql", "stock.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(7, 1), u"TEst_g_ComprXConsum"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(7, 1)));
        // The daily window is opened from a bar and not through windowClassFor, so its
        // registration is checked on its own.
        QVERIFY(WindowRegistry::contains(u"TEst2_g_ComprXConsum"_qs));
    }
    void cleanupTestCase() { m_principal.reset(); }

    void monthlyPurchasesAndConsumption_data() {
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QList<double>>("purchases");
        QTest::addColumn<QList<double>>("consumption");
        QTest::addColumn<QString>("itemLine");
        // March: entries 2 × 10.50 + 1 × 100 + 4 × 5, exits 3 × 10.50 + 0.5 × 40 + 1 × 12; type 5 in neither
        QTest::newRow("all items") << ""
                                   << "" << QList<double>{141, 7, 0} << QList<double>{63.5, 0, 0} << "";
        // For this item March keeps 21 + 20 = 41 of the entries and 31.50 + 12 = 43.5 of the
        // exits; the entry of 100 and the exit of 20 belong to other items.
        QTest::newRow("item range") << "01-01-0001"
                                    << "01-01-0001" << QList<double>{41, 7, 0} << QList<double>{43.5, 0, 0}
                                    << "Do Item 01-01-0001 ao 01-01-0001";
        // With the last item blank the range does not filter, so the figures equal those of all
        // items, yet the heading still prints the line, with an empty mask for the missing end.
        QTest::newRow("first item only") << "01-01-0001"
                                         << "" << QList<double>{141, 7, 0} << QList<double>{63.5, 0, 0}
                                         << "Do Item 01-01-0001 ao   -  -    ";
    }
    void monthlyPurchasesAndConsumption() {
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QList<double>, purchases);
        QFETCH(QList<double>, consumption);
        QFETCH(QString, itemLine);
        MessageRecorder recorder;
        auto w = open();
        QCOMPARE(child<QComboBox>(w.get(), u"todos_os_almoxarifados"_qs)->currentText(),
                 u"A01 ALMOXARIFADO CENTRAL"_qs);
        type(w.get(), u"L1"_qs, L1);
        type(w.get(), u"L2"_qs, L2);
        build(w.get(), u"03/2003"_qs, u"05/2003"_qs);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        for (int s = 0; s < 5; ++s) {
            QCOMPARE(points(w.get(), s), purchases);
            QCOMPARE(points(w.get(), s + 5), consumption);
        }
        QCOMPARE(w->chartView()->chart().series(6).ValueColor(0), ChartColours::kBad);
        QCOMPARE(w->chartView()->chart().series(1).ValueColor(0), ChartColours::kGoal);
        QStringList expected{"VIACAO PRIMEIRA", "ALMOXARIFADO CENTRAL", "COMPRAS X CONSUMO DE PEÇAS",
                             "No período de 03/2003 a 05/2003"};
        // The item line is expected only when an item was typed; with both fields blank the
        // headings end at the period.
        if (!itemLine.isEmpty())
            expected << itemLine;
        QCOMPARE(titles(w.get()), expected);
        QVERIFY(w->chartView()->chart().legendVisible());
    }

    void endMonthBeforeStartIsEmptied() {
        MessageRecorder recorder;
        auto w = open();
        // d1 goes in first, so that leaving d2 has a start month to compare with; the refusal
        // empties d2 and leaves d1 out of the check.
        type(w.get(), u"d1"_qs, u"05/2003"_qs);
        type(w.get(), u"d2"_qs, u"03/2003"_qs);
        QCOMPARE(recorder.texts(), QStringList{"Competência Final menor que a Inicial."});
        QCOMPARE(w->d2()->Text(), u"  /    "_qs);
        QVERIFY(!w->montarButton()->isEnabled());
    }

    // Month → its days, built at once over the whole month → the entries or exits of a day, whose totals add up to
    // the clicked bar.
    void dayOfAMonth_data() {
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<double>("total");
        // On 5 March the exits are 3 × 10.50 = 31.50 and 0.5 × 40 = 20.00, together 51.5; the
        // other 12 of the month's 63.5 fall on another day.
        QTest::newRow("consumption bar") << 6 << "Consulta das Saídas de Peças no dia 05/03/2003"
                                         << QStringList({"31.50", "20.00"}) << 51.5;
        QTest::newRow("purchases pie slice")
            << 4 << "Consulta das Entradas Efetuadas no dia 05/03/2003" << QStringList({"21.00", "100.00"}) << 121.0;
    }
    void dayOfAMonth() {
        QFETCH(int, series);
        QFETCH(QString, caption);
        QFETCH(QStringList, totals);
        QFETCH(double, total);
        auto w = open();
        build(w.get(), u"03/2003"_qs, u"04/2003"_qs);
        ModalScript script;
        QString period, shownCaption;
        QStringList dayLabels, shownTotals;
        bool montarEnabled = true;
        double clicked = 0, listed = 0;
        // This step runs while the daily window is still open, inside that window's own step, so
        // both must be registered before the first click. Results are copied to locals and checked
        // at the end, because a QCOMPARE that fails inside a lambda returns from the lambda alone
        // and the test runs on.
        script.steps[u"TEst_c_ComprXConsum"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TEst_c_ComprXConsum*>(d);
            shownCaption = detail->windowTitle();
            for (const QStringList& row : gridRows(detail))
                shownTotals << row.at(4);
            listed = columnSum(detail, 4);
        };
        script.steps[u"TEst2_g_ComprXConsum"_qs] = [&](QDialog* d) {
            auto* daily = static_cast<TEst2_g_ComprXConsum*>(d);
            period = daily->Per1()->Text() + u' ' + daily->Per2()->Text();
            montarEnabled = daily->montarButton()->isEnabled();
            dayLabels = labels(daily);
            QCOMPARE(titles(daily), QStringList({"VIACAO PRIMEIRA", "COMPRAS X CONSUMO DE PEÇAS",
                                                 "No período de 01/03/2003 a 31/03/2003"}));
            // Points count from 0, so index 4 is day 05; the bar is read here to be compared later
            // with the sum of the rows listed for that day.
            clicked = daily->chartView()->chart().series(series).YValue(4);
            daily->Chart1ClickSeries(series, 4); // day 05
        };
        w->Chart1ClickSeries(6, 0); // either group opens the days of 03/2003
        QCOMPARE(script.opened, QStringList({"TEst2_g_ComprXConsum", "TEst_c_ComprXConsum"}));
        QCOMPARE(period, u"01/03/2003 31/03/2003"_qs);
        QVERIFY(!montarEnabled); // built at once, without the period check
        // March gives 31 labels, so days without movement keep their place on the axis and a day
        // stays one above its index.
        QCOMPARE(dayLabels.size(), 31);
        QCOMPARE(dayLabels.first(), u"01"_qs);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownTotals, totals);
        QCOMPARE(listed, total);
        QCOMPARE(clicked, total);
    }

    // The warehouse code is the program's; a window that gets the control back puts its own warehouse back.
    void warehouseChoice() {
        auto w = open();
        build(w.get(), u"03/2003"_qs, u"03/2003"_qs);
        chooseWarehouse(w.get(), 1); // B02
        QCOMPARE(Generic::warehouseCode.value(), u"B02"_qs);
        QCOMPARE(points(w.get(), 1), QList<double>{}); // cleared
        QVERIFY(!w->chartView()->chart().legendVisible());
        // The months survive the change of warehouse, so pressing the button is enough to rebuild,
        // now with the 10 that B02 bought in March.
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(points(w.get(), 1), QList<double>{10});

        ModalScript script;
        QString dailyWarehouse;
        script.steps[u"TEst2_g_ComprXConsum"_qs] = [&](QDialog* d) {
            auto* daily = static_cast<TEst2_g_ComprXConsum*>(d);
            dailyWarehouse = child<QComboBox>(daily, u"todos_os_almoxarifados"_qs)->currentText();
            chooseWarehouse(daily, 0); // A01, in the daily window only
        };
        w->Chart1ClickSeries(1, 0);
        QCOMPARE(dailyWarehouse, u"B02 ALMOXARIFADO OFICINA"_qs);
        QCOMPARE(Generic::warehouseCode.value(), u"B02"_qs);
        // The rebuild reads the shared code again: had the daily window's A01 been left there,
        // March would show 141 instead of 10.
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(points(w.get(), 1), QList<double>{10});
    }
};

QTEST_MAIN(TestComprConsum)
#include "tst_compr_consum.moc"
