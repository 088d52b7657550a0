/*
 * Drives the payroll chart window that shows, month by month, the number or the sum of services of
 * three kinds, and compares what it draws with known figures. The database and the principal are
 * set up once for the suite; after that each test opens a window of its own, works its widgets and
 * reads the chart back. The expected chart holds three groups of five series, so a series is
 * addressed as group * 5 + kind, where kind 4 is the pie.
 */
#include "app/u_principal.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/payroll/u_Flp_g_Dobras.h"
#include "indicators/registry.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

using namespace gi;

using namespace IndicatorChecks;

class TestDobras : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TFlp_g_Dobras> open() { return openWindow<TFlp_g_Dobras>(); }
    // Rounds to two decimals because sums such as 250.5 or 55.25 are compared as doubles, and
    // added-up values may differ in their last bits. A series without points gives an empty list,
    // which is what the data rows expect for an unchecked kind.
    static QList<double> points(const TChartWindow* w, int series) {
        QList<double> v;
        const Series& s = w->chartView()->chart().series(series);
        for (int i = 0; i < s.Count(); ++i)
            v << std::round(s.YValue(i) * 100) / 100;
        return v;
    }

private slots:
    // Runs before the tests. When a check fails here, Qt Test skips them all, as they rely on the
    // database and principal set up by startOn.
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "extra_services.sql"}));
        // the second payroll entry of the menu opens this window; the third opens none
        QCOMPARE(TPrincipal::windowClassFor(8, 2), u"TFlp_g_Dobras"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(8, 2)));
        QVERIFY(TPrincipal::windowClassFor(8, 3).isEmpty());
    }
    void cleanupTestCase() { m_principal.reset(); }

    // Per month and kind, the count or the sum; a checked kind without services in a month gets a 0 there, so the
    // three groups stay aligned by month; an unchecked kind draws nothing and leaves the title.
    void servicesPerMonthAndKind_data() {
        QTest::addColumn<bool>("valor");
        QTest::addColumn<QStringList>("unchecked");
        QTest::addColumn<QList<double>>("dobras");
        QTest::addColumn<QList<double>>("folgas");
        QTest::addColumn<QList<double>>("outros");
        QTest::addColumn<QString>("title");
        QTest::newRow("count") << false << QStringList{} << QList<double>{2, 1, 0} << QList<double>{1, 0, 1}
                               << QList<double>{1, 2, 0} << "PAGAMENTO DE DOBRAS / FOLGAS / OUTROS";
        QTest::newRow("value") << true << QStringList{} << QList<double>{250.5, 120, 0} << QList<double>{80, 0, 70}
                               << QList<double>{40, 55.25, 0} << "PAGAMENTO DE DOBRAS / FOLGAS / OUTROS";
        QTest::newRow("count without folgas")
            << false << QStringList{"folgas"} << QList<double>{2, 1, 0} << QList<double>{} << QList<double>{1, 2, 0}
            << "PAGAMENTO DE DOBRAS / OUTROS";
        QTest::newRow("only dobras") << true << QStringList{"folgas", "outros"} << QList<double>{250.5, 120, 0}
                                     << QList<double>{} << QList<double>{} << "PAGAMENTO DE DOBRAS / ";
        QTest::newRow("only outros") << false << QStringList{"dobras", "folgas"} << QList<double>{} << QList<double>{}
                                     << QList<double>{1, 2, 0} << "PAGAMENTO DE OUTROS";
    }
    void servicesPerMonthAndKind() {
        QFETCH(bool, valor);
        QFETCH(QStringList, unchecked);
        QFETCH(QList<double>, dobras);
        QFETCH(QList<double>, folgas);
        QFETCH(QList<double>, outros);
        QFETCH(QString, title);
        MessageRecorder recorder;
        auto w = open();
        QVERIFY(!child<QPushButton>(w.get(), u"BitBtn1"_qs)->isEnabled());
        QVERIFY(child<QRadioButton>(w.get(), u"Quantidade"_qs)->isChecked());
        // A radio button reacts only on its indicator and text, and QTest aims at the middle of
        // the widget by default, so the click is placed near the left edge.
        if (valor)
            QTest::mouseClick(child<QRadioButton>(w.get(), u"Valor"_qs), Qt::LeftButton, {}, QPoint(6, 8));
        for (const QString& kind : unchecked)
            child<QCheckBox>(w.get(), kind)->setChecked(false);
        build(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        const QList<double> expected[3] = {dobras, folgas, outros};
        const std::uint32_t colours[3] = {ChartColours::kGoal, ChartColours::kBad, ChartColours::kGood};
        const QStringList months{"01/2024", "02/2024", "03/2024"};
        // Kinds 0 to 3 are different drawings of the same numbers, so all four must hold the same
        // points. With group 2 and kind 1, the index is 2 * 5 + 1 = 11.
        for (int group = 0; group < 3; ++group) {
            for (int kind = 0; kind < 4; ++kind)
                QCOMPARE(points(w.get(), group * 5 + kind), expected[group]);
            QCOMPARE(w->chartView()->chart().series(group * 5 + 4).Count(), 0); // no pie
            // An unchecked kind has no third point whose colour could be read. Index 2 is March,
            // which keeps its label and colour even where its value is 0.
            if (!expected[group].isEmpty()) {
                QCOMPARE(pointLabels(w.get(), group * 5 + 1), months);
                QCOMPARE(w->chartView()->chart().series(group * 5 + 1).ValueColor(2), colours[group]);
            }
        }
        QCOMPARE(titles(w.get()), QStringList({"VIACAO PRIMEIRA", title, "No período de 01/2024 a 03/2024"}));
        QCOMPARE(foot(w.get()), QStringList{"Período"});
        QVERIFY(w->chartView()->chart().legendVisible());

        // a second build draws the same points
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        // The points must be replaced, not appended: otherwise series 1 would now hold six values
        // instead of three.
        QCOMPARE(points(w.get(), 1), dobras);
        QCOMPARE(points(w.get(), 11), outros);
        // a click opens nothing: no bar offers one
        QVERIFY(!w->drillsDown(1, 1));
    }

    void chartTypesSwitchTheThreeGroupsAndThePieNone() {
        auto w = open();
        QCOMPARE(activeSeries(w.get()), QList<int>({1, 6, 11}));
        build(w.get(), u"01/2024"_qs, u"01/2024"_qs);
        QTest::mouseClick(child<QToolButton>(w.get(), u"tipo3"_qs), Qt::LeftButton);
        // The button moves each group from kind 1 to kind 2, so 1, 6 and 11 become 2, 7 and 12.
        QCOMPARE(activeSeries(w.get()), QList<int>({2, 7, 12}));
        QCOMPARE(w->chartView()->chart().series(7).title(), u"Folgas"_qs);
        QTest::mouseClick(child<QToolButton>(w.get(), u"legenda"_qs), Qt::LeftButton);
        QVERIFY(w->chartView()->chart().series(12).marksVisible());
        QTest::mouseClick(child<QToolButton>(w.get(), u"tipo5"_qs), Qt::LeftButton);
        // The pie holds no points in this window, so choosing it leaves no series active instead
        // of falling back to the previous type.
        QCOMPARE(activeSeries(w.get()), QList<int>{});
        // no drill-down
        ModalScript script;
        // Calls the click handler directly with a point that exists after the build; the script
        // would list a dialog if one were opened.
        w->Chart1ClickSeries(1, 0);
        QVERIFY(script.opened.isEmpty());
    }

    void endMonthBeforeStartIsEmptied() {
        MessageRecorder recorder;
        auto w = open();
        type(w.get(), u"d1"_qs, u"03/2024"_qs);
        type(w.get(), u"d2"_qs, u"01/2024"_qs);
        QCOMPARE(recorder.texts(), QStringList{"Competência Final menor que a Inicial."});
        // The rejected end month goes back to its blank mask, and without it the build button
        // stays disabled.
        QCOMPARE(w->d2()->Text(), u"  /    "_qs);
        QVERIFY(!w->montarButton()->isEnabled());
    }
};

QTEST_MAIN(TestDobras)
#include "tst_dobras.moc"
