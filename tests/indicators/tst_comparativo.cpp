/*
 * Drives the class comparison chart against a test database and checks its values, colours and
 * legend and the rules that enable its buttons. initTestCase starts the main window the tests rely
 * on; each test then opens a fresh chart window, ticks class boxes with check(), types months and
 * reads the chart back. Class k is box nat(k) but series k − 1, so the numbers shift by one
 * between boxes and chart. Boxes are toggled by mouse clicks, so the order of calls decides which
 * ones end up ticked.
 */
#include "app/u_principal.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/accounting/u_Ctb_g_Comparativo.h"
#include "indicators/registry.h"

#include <QCheckBox>

using namespace gi;

using namespace IndicatorChecks;

class TestComparativo : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TCtb_g_Comparativo> open() { return openWindow<TCtb_g_Comparativo>(); }
    // The click lands near the left edge, on the tick mark: the default point is the centre of the
    // widget, which in a box wider than its caption can fall where Qt does not count a hit.
    static void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Toggles rather than sets: naming a class a second time on the same window unticks it, which
    // classChecksGateTheLegendAndTheBuild uses to go back down to no class.
    static void check(TCtb_g_Comparativo* w, std::initializer_list<int> classes) {
        for (int k : classes)
            click(w->nat(k));
    }
    // Values go through fourDecimals because QCOMPARE compares the elements of a list with plain
    // ==, where the binary remainder of a sum such as 1001 + 80.2 + 45 could differ from 1126.2.
    static QList<double> points(const TChartWindow* w, int series) {
        QList<double> v;
        const Series& s = w->chartView()->chart().series(series);
        for (int i = 0; i < s.Count(); ++i)
            v << fourDecimals(s.YValue(i));
        return v;
    }

private slots:
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "accounting.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(6, 2), u"TCtb_g_Comparativo"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(6, 2)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // From 11/2002 to 02/2003 the months of 2002 read the balances of 2002 and those of 2003 the balances of 2003.
    // Class 1: 2002 opens at 7 with 7 of debits a month; 2003 opens at 1000.60 (counted as 1001) with 100.25 − 20.05
    // in January and 50 − 5 in February. Class 2 has no row in 2002 and is a credit balance in 2003, drawn as its
    // magnitude: −500 − 300.01 in January, − 0.01 in February.
    void classesMonthByMonth_data() {
        QTest::addColumn<bool>("acumulado");
        QTest::addColumn<QList<double>>("class1");
        QTest::addColumn<QList<double>>("class2");
        // November 2002 is the opening 7 plus eleven months of 7, so 7 + 77 = 84; January 2003
        // restarts from its own opening, 1001 + 80.2 = 1081.2, instead of continuing from 91.
        QTest::newRow("Acumulado") << true << QList<double>{84, 91, 1081.2, 1126.2}
                                   << QList<double>{0, 0, 800.01, 800.02};
        // Without the box the opening balances drop out and January 2003 is just debits less
        // credits, 100.25 − 20.05 = 80.2.
        QTest::newRow("month's movement")
            << false << QList<double>{7, 7, 80.2, 45} << QList<double>{0, 0, 300.01, 0.01};
    }
    void classesMonthByMonth() {
        QFETCH(bool, acumulado);
        QFETCH(QList<double>, class1);
        QFETCH(QList<double>, class2);
        MessageRecorder recorder;
        auto w = open();
        QVERIFY(!child<QPushButton>(w.get(), u"BitBtn1"_qs)->isEnabled());
        check(w.get(), {1, 2});
        if (acumulado)
            click(child<QCheckBox>(w.get(), u"acumulado"_qs));
        for (int pass = 0; pass < 2; ++pass) { // a second build draws the same bars
            build(w.get(), u"11/2002"_qs, u"02/2003"_qs);
            QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
            QCOMPARE(points(w.get(), 0), class1);
            QCOMPARE(points(w.get(), 1), class2);
        }
        QCOMPARE(pointLabels(w.get(), 0), QStringList({"11/2002", "12/2002", "01/2003", "02/2003"}));
        // Unticked classes keep their series, empty and inactive, so the index of a series does
        // not depend on which boxes are ticked.
        for (int k = 2; k < TCtb_g_Comparativo::kClasses; ++k)
            QCOMPARE(w->chartView()->chart().series(k).Count(), 0);
        const Chart& chart = w->chartView()->chart();
        QCOMPARE(chart.series(0).ValueColor(2), ChartColours::kGoal);
        QCOMPARE(chart.series(1).ValueColor(2), ChartColours::kBad);
        for (int k = 0; k < TCtb_g_Comparativo::kClasses; ++k) {
            QCOMPARE(chart.series(k).kind(), SeriesKind::Bar);
            QCOMPARE(chart.series(k).Active(), k < 2);
        }
        QCOMPARE(titles(w.get()), QStringList({"VIACAO PRIMEIRA", "COMPARATIVO ENTRE CONTAS CONTÁBEIS",
                                               "Competência: 11/2002 a 02/2003"}));
        QCOMPARE(foot(w.get()), QStringList{" "});
        QCOMPARE(Generic::chartOfAccountsCode.value(), u"001"_qs);
        // a click on a bar opens nothing, and the bars do not offer one
        ModalScript script;
        w->Chart1ClickSeries(0, 1);
        QCOMPARE(script.opened, QStringList{});
        QVERIFY(!w->drillsDown(0, 1));
    }

    // With class 2 unchecked, the legend names classes 1 and 3 after their own boxes, which a build captioned with
    // the company's class names.
    void legendNamesEachSeriesAfterItsClass() {
        auto w = open();
        check(w.get(), {1, 3});
        build(w.get(), u"01/2003"_qs, u"03/2003"_qs);
        QCOMPARE(w->nat(3)->text(), u"RECEITAS OPERACIONAIS BRUTAS"_qs);
        QCOMPARE(w->nat(6)->text(), u"RESULTADO"_qs);
        auto* detalhes = child<QCheckBox>(w.get(), u"detalhes"_qs);
        // The legend box is ticked after the build, so the legend has to appear on the chart
        // already drawn.
        click(detalhes);
        const Chart& chart = w->chartView()->chart();
        QVERIFY(chart.legendVisible());
        QCOMPARE(chart.legendText(LegendStyle::Series, 0, chart.series(0).title()), u"ATIVO"_qs);
        // Class 3 is still series 2 although it comes second in the legend, at index 1; a title
        // taken by the legend index would be that of the unticked class 2.
        QCOMPARE(chart.legendText(LegendStyle::Series, 1, chart.series(2).title()), u"RECEITAS OPERACIONAIS BRUTAS"_qs);
    }

    // "Mostrar Legenda" needs two classes; "&Montar Gráfico" needs both months and a class.
    void classChecksGateTheLegendAndTheBuild() {
        auto w = open();
        auto* detalhes = child<QCheckBox>(w.get(), u"detalhes"_qs);
        QCOMPARE(detalhes->text(), u"Mostrar Legenda"_qs);
        QVERIFY(!detalhes->isEnabled());
        // Both months are typed first, so from here on only the number of ticked classes moves the
        // two gates: one class enables the build, two enable the legend.
        type(w.get(), u"d1"_qs, u"01/2003"_qs);
        type(w.get(), u"d2"_qs, u"03/2003"_qs);
        QVERIFY(!w->montarButton()->isEnabled());
        check(w.get(), {1});
        QVERIFY(w->montarButton()->isEnabled());
        QVERIFY(!detalhes->isEnabled());
        check(w.get(), {2});
        QVERIFY(detalhes->isEnabled());
        click(detalhes);
        QVERIFY(w->chartView()->chart().legendVisible());
        check(w.get(), {1}); // unchecked: one class left
        QVERIFY(!detalhes->isEnabled());
        // Falling below two classes has to untick the box as well as disable it, otherwise the
        // legend would stay on with no way to turn it off.
        QVERIFY(!detalhes->isChecked());
        QVERIFY(!w->chartView()->chart().legendVisible());
        check(w.get(), {2}); // none left
        QVERIFY(!w->montarButton()->isEnabled());
    }

    void monthCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("month 13") << "13/2003"
                                  << "  /    " << QStringList{"Mês de Competência não existe"};
        QTest::newRow("two-digit year") << "03/03"
                                        << "  /    " << QStringList{"Indique o ano de Competência corretamente"};
        // A month alone is completed with the current year, so the expected text is worked out
        // from today's date.
        QTest::newRow("month only") << "03"
                                    << "03/" + QString::number(QDate::currentDate().year()) << QStringList{};
    }
    void monthCheck() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        MessageRecorder recorder;
        auto w = open();
        // With a class ticked and d1 valid, d2 is the last condition of the build, so the button
        // is enabled exactly when the typed month drew no message.
        check(w.get(), {1});
        type(w.get(), u"d1"_qs, u"01/2003"_qs);
        type(w.get(), u"d2"_qs, typed);
        QCOMPARE(w->d2()->Text(), shown);
        QCOMPARE(recorder.texts(), messages);
        QCOMPARE(w->montarButton()->isEnabled(), messages.isEmpty());
    }
};

QTEST_MAIN(TestComparativo)
#include "tst_comparativo.moc"
