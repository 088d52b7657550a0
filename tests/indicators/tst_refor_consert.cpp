/*
 * Checks the chart that sets tyre retreads beside repairs, month by month, as counts or as costs,
 * and the detail window behind each group. The chart has ten series: 0 to 4 hold retreads and 5 to
 * 9 repairs, once for each of five chart types, so that series s and s + 5 are shown together. A
 * test picks counts or costs, then builds for a start and an end month, since the choice has to be
 * made before the build. The month fields decide whether the build button is enabled.
 */
#include "app/u_principal.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/registry.h"
#include "indicators/tyres/u_Pen_c_ReforConsert.h"
#include "indicators/tyres/u_Pen_g_ReforConsert.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace gi;

using namespace IndicatorChecks;

class TestReforConsert : public IndicatorSuite {
    Q_OBJECT
private:
    // The window belongs to the caller and goes away with the test, so the choice of counts or
    // costs and the typed months start anew in the next data row.
    std::unique_ptr<TPen_g_ReforConsert> open() { return openWindow<TPen_g_ReforConsert>(); }
    // Gives the raw values without rounding. An empty list means a series without points, which
    // differs from a month at 0.
    static QList<double> points(const TChartWindow* w, int series) {
        QList<double> v;
        const Series& s = w->chartView()->chart().series(series);
        for (int i = 0; i < s.Count(); ++i)
            v << s.YValue(i);
        return v;
    }
    static QList<std::uint32_t> pointColours(const TChartWindow* w, int series) {
        QList<std::uint32_t> c;
        const Series& s = w->chartView()->chart().series(series);
        for (int i = 0; i < s.Count(); ++i)
            c << s.ValueColor(i);
        return c;
    }

private slots:
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "tyres.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(5, 1), u"TPen_g_ReforConsert"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(5, 1)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    void countsOrCostsSideBySide_data() {
        QTest::addColumn<bool>("valor");
        QTest::addColumn<QList<double>>("retreads");
        QTest::addColumn<QList<double>>("repairs");
        QTest::addColumn<QString>("title");
        // A month without work keeps its point at 0, as May does for retreads and April for
        // repairs, so both groups have one point for each month.
        QTest::newRow("Quantidade") << false << QList<double>{3, 1, 0} << QList<double>{2, 0, 1}
                                    << "REFORMAS E CONSERTOS DE PNEUS (QUANTIDADES)";
        // 100.00 + 150.50 + 49.50 in March; February's repair and company 002 stay out
        QTest::newRow("Valor") << true << QList<double>{300, 80, 0} << QList<double>{37.25, 0, 40}
                               << "REFORMAS E CONSERTOS DE PNEUS (VALORES)";
    }
    void countsOrCostsSideBySide() {
        QFETCH(bool, valor);
        QFETCH(QList<double>, retreads);
        QFETCH(QList<double>, repairs);
        QFETCH(QString, title);
        MessageRecorder recorder;
        auto w = open();
        QVERIFY(!child<QPushButton>(w.get(), u"BitBtn1"_qs)->isEnabled());
        // Has to precede build, which draws the chart for whichever button is checked at that
        // moment. The offset hits the round mark, because a click at the widget's centre may miss
        // the clickable part.
        if (valor)
            QTest::mouseClick(child<QRadioButton>(w.get(), u"Valor"_qs), Qt::LeftButton, {}, QPoint(6, 8));
        build(w.get(), u"03/2024"_qs, u"05/2024"_qs);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        // Walks the pairs: s = 0 checks series 0 and 5, s = 4 checks series 4 and 9.
        for (int s = 0; s < 5; ++s) {
            QCOMPARE(points(w.get(), s), retreads);
            QCOMPARE(points(w.get(), s + 5), repairs);
        }
        // The round brackets matter: they make a list of three equal colours, while braces would
        // make a list of two numbers, 3 and the colour.
        QCOMPARE(pointColours(w.get(), 1), QList<std::uint32_t>(3, ChartColours::kGoal));
        QCOMPARE(pointColours(w.get(), 6), QList<std::uint32_t>(3, ChartColours::kGood));
        QCOMPARE(labels(w.get()), QStringList({"03/2024", "04/2024", "05/2024"}));
        QCOMPARE(titles(w.get()), QStringList({"VIACAO PRIMEIRA", title, "No período de 03/2024 a 05/2024"}));
        QCOMPARE(foot(w.get()), QStringList{"Período"});
        QVERIFY(w->chartView()->chart().legendVisible());
    }

    void chartTypeSwitchesBothGroupsAndClearingHidesTheLegend() {
        auto w = open();
        // Series 1 and 6 are the pair shown when the window opens, before anything is built.
        QCOMPARE(activeSeries(w.get()), QList<int>({1, 6}));
        build(w.get(), u"03/2024"_qs, u"03/2024"_qs);
        QTest::mouseClick(child<QToolButton>(w.get(), u"tipo5"_qs), Qt::LeftButton);
        // The fifth type is index 4 in each group, hence 4 and 4 + 5 = 9. A switch that moved one
        // group alone would leave two different kinds of chart on top of each other.
        QCOMPARE(activeSeries(w.get()), QList<int>({4, 9}));
        QCOMPARE(w->chartView()->chart().series(4).title(), u"Reformas"_qs);
        QCOMPARE(w->chartView()->chart().series(9).title(), u"Consertos"_qs);
        QVERIFY(w->chartView()->chart().legendVisible());
        auto* companies = w->companies();
        companies->setCurrentIndex(1);
        // setCurrentIndex called from code does not emit activated, so the user's choice is
        // completed by hand.
        emit companies->activated(1);
        QVERIFY(!w->chartView()->chart().legendVisible());
        QCOMPARE(points(w.get(), 9), QList<double>{});
        // After the company changes, the cursor waits in the end month, ready for the next build.
        QVERIFY(child<QWidget>(w.get(), u"d2"_qs)->hasFocus());
    }

    void clickedGroupChoosesTheGrid_data() {
        QTest::addColumn<bool>("valor");
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("tyres");
        QTest::addColumn<int>("valueColumn");
        // The grids have their value in different columns, 4 for repairs and 5 for retreads, so
        // the column belongs to the row of test data.
        QTest::newRow("repair bar, chart of values") << true << 6 << "Consulta de Consertos de Pneus"
                                                     << "DBGrid2" << QStringList({"00000002", "00000005"}) << 4;
        QTest::newRow("retread pie slice, chart of counts")
            << false << 4 << "Consulta de Reformas de Pneus"
            << "DBGrid1" << QStringList({"00000001", "00000002", "00000003"}) << 5;
    }
    void clickedGroupChoosesTheGrid() {
        QFETCH(bool, valor);
        QFETCH(int, series);
        QFETCH(QString, caption);
        QFETCH(QString, grid);
        QFETCH(QStringList, tyres);
        QFETCH(int, valueColumn);
        auto w = open();
        if (valor)
            QTest::mouseClick(child<QRadioButton>(w.get(), u"Valor"_qs), Qt::LeftButton, {}, QPoint(6, 8));
        build(w.get(), u"03/2024"_qs, u"04/2024"_qs);
        ModalScript script;
        QString shownCaption, gridName;
        QStringList shownTyres;
        double total = 0;
        // Runs on every opening of the detail window and appends to shownTyres, so the comparisons
        // must stand before the second click further down.
        script.steps[u"TPen_c_ReforConsert"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TPen_c_ReforConsert*>(d);
            shownCaption = detail->windowTitle();
            gridName = detail->grid()->objectName();
            for (const QStringList& row : gridRows(detail))
                shownTyres << row.at(0);
            total = columnSum(detail, valueColumn);
        };
        w->Chart1ClickSeries(series, 0); // 03/2024
        QCOMPARE(script.opened, QStringList{"TPen_c_ReforConsert"});
        QCOMPARE(shownCaption, caption);
        QCOMPARE(gridName, grid);
        QCOMPARE(shownTyres, tyres); // ordered by tyre
        // For repairs in March the list must add up to 37.25. In the chart of counts the bar holds
        // a number of tyres, so a sum of costs has nothing to be compared with.
        if (valor)                   // the listed costs add up to the clicked bar
            QCOMPARE(total, w->chartView()->chart().series(series).YValue(0));
        // the chart is as it was and can be clicked again
        QCOMPARE(points(w.get(), 1).size(), 2);
        // Now April. For the repair row its bar is 0, and the detail window opens all the same;
        // script.opened keeps growing, so two entries are expected.
        w->Chart1ClickSeries(series, 1);
        QCOMPARE(script.opened.size(), 2);
    }

    // An emptied or refused month disables the build, so that no blank month reaches the statements; an end month
    // before the start month is not checked.
    void monthFieldsGateTheBuild_data() {
        QTest::addColumn<QString>("d2");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("messages");
        // Emptying the field is not an error: the button is disabled without a message.
        QTest::newRow("emptied") << "" << false << QStringList{};
        QTest::newRow("month 13") << "13/2024" << false << QStringList{"Mês de Competência não existe"};
        QTest::newRow("two-digit year") << "05/24" << false << QStringList{"Indique o ano de Competência corretamente"};
        QTest::newRow("before the start") << "01/2024" << true << QStringList{};
    }
    void monthFieldsGateTheBuild() {
        QFETCH(QString, d2);
        QFETCH(bool, enabled);
        QFETCH(QStringList, messages);
        MessageRecorder recorder;
        auto w = open();
        // Both months are valid first and the button is seen enabled, so a disabled button
        // afterwards can come only from the second entry in d2.
        type(w.get(), u"d1"_qs, u"03/2024"_qs);
        type(w.get(), u"d2"_qs, u"05/2024"_qs);
        QVERIFY(w->montarButton()->isEnabled());
        type(w.get(), u"d2"_qs, d2);
        QCOMPARE(w->montarButton()->isEnabled(), enabled);
        QCOMPARE(recorder.texts(), messages);
        // On a disabled button the click does nothing, which the empty titles in the else branch
        // confirm.
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        if (enabled) { // a reversed period builds titles, foot and legend without points
            // Company, heading and period; the period line is written even when the range holds no
            // month.
            QCOMPARE(titles(w.get()).size(), 3);
            QCOMPARE(points(w.get(), 1), QList<double>{});
            QVERIFY(w->chartView()->chart().legendVisible());
        } else {
            QCOMPARE(titles(w.get()), QStringList{});
        }
    }
};

QTEST_MAIN(TestReforConsert)
#include "tst_refor_consert.moc"
