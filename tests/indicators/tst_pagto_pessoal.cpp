/*
 * Drives the payroll chart window through its own widgets and compares the drawn points, colours,
 * titles and messages with figures worked out from the payroll fixture. A build types two months,
 * picks an amount and optional cost centres and clicks the build button; the test then reads the
 * chart back from the window. The employee test goes one step further and clicks a pie slice,
 * which opens a modal listing that a step registered beforehand reads. The database is loaded once
 * for the whole suite, while each test opens a chart window of its own.
 */
#include "app/u_principal.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/payroll/u_Flp_c_PagtoPessoal.h"
#include "indicators/payroll/u_Flp_g_PagtoPessoal.h"
#include "indicators/registry.h"

#include <QComboBox>
#include <QTemporaryDir>

using namespace gi;

using namespace IndicatorChecks;

class TestPagtoPessoal : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TFlp_g_PagtoPessoal> open() { return openWindow<TFlp_g_PagtoPessoal>(); }
    static void choose(QWidget* w, const QString& list, int index) {
        auto* box = child<QComboBox>(w, list);
        box->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the signal is sent by hand. Without it a slot connected to activated() would
        // not run.
        emit box->activated(index);
    }
    // Months, amount and cost centres (-1: none), then "&Montar Gráfico".
    static void build(TFlp_g_PagtoPessoal* w, int amount, int cc1 = -1, int cc2 = -1) {
        type(w, u"d1"_qs, u"03/2003"_qs);
        type(w, u"d2"_qs, u"05/2003"_qs);
        choose(w, u"verbas"_qs, amount);
        // Index 0 is a real choice, the first cost centre, so a combo to be left untouched is
        // marked by -1 and not by 0.
        if (cc1 >= 0)
            choose(w, u"cc1"_qs, cc1);
        if (cc2 >= 0)
            choose(w, u"cc2"_qs, cc2);
        // A disabled button ignores the click, so the months and the amount must be in place by
        // now.
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
    }
    // Returns the points in series order. A month without a point leaves no gap, so the size of
    // the list is the number of months drawn.
    static QList<double> points(const TChartWindow* w, int series) {
        QList<double> v;
        for (int i = 0; i < w->chartView()->chart().series(series).Count(); ++i)
            v << w->chartView()->chart().series(series).YValue(i);
        return v;
    }

private slots:
    void initTestCase() {
        // A failed check in initTestCase makes Qt Test skip the test functions, so they do not run
        // without their fixture.
        QVERIFY(startOn({"shell.sql", "catalogues.sql", "payroll.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(8, 1), u"TFlp_g_PagtoPessoal"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(8, 1)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // Points only for the months with payroll rows (April has none), one colour per month in every view but the pie.
    void amountOfEachMonth_data() {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("cc1");
        QTest::addColumn<int>("cc2");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("costCentreLine");
        // The sums end in whole numbers, .50 or .25, which a double holds exactly, so the plain
        // equality of QList<double> can compare them.
        QTest::newRow("earnings") << 0 << -1 << -1 << QStringList({"03/2003", "05/2003"})
                                  << QList<double>{1000 + 2500.50 + 1500, 1100} << "";
        QTest::newRow("net pay") << 1 << -1 << -1 << QStringList({"03/2003", "05/2003"})
                                 << QList<double>{800 + 2000.25 + 1200, 880} << "";
        QTest::newRow("INSS base") << 2 << -1 << -1 << QStringList({"03/2003", "05/2003"})
                                   << QList<double>{1000 + 2500 + 1400, 1100} << "";
        // Index 1 is cost centre 0000002. March keeps 2500.50 + 1500 = 4000.50, and May drops out
        // because its 1100 belongs to centre 0000001.
        QTest::newRow("from a cost centre") << 0 << 1 << -1 << QStringList{"03/2003"} << QList<double>{4000.50}
                                            << "A partir do Centro de Custo 0000002";
        // The upper limit is inclusive: 1000 of centre 0000001 plus 2500.50 of centre 0000002 make
        // 3500.50.
        QTest::newRow("up to a cost centre") << 0 << -1 << 1 << QStringList({"03/2003", "05/2003"})
                                             << QList<double>{3500.50, 1100} << "Até o Centro de Custo 0000002";
        QTest::newRow("one cost centre") << 0 << 1 << 1 << QStringList{"03/2003"} << QList<double>{2500.50}
                                         << "Do Centro de Custo 0000002 ao 0000002";
    }
    void amountOfEachMonth() {
        QFETCH(int, amount);
        QFETCH(int, cc1);
        QFETCH(int, cc2);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, values);
        QFETCH(QString, costCentreLine);
        MessageRecorder recorder;
        auto w = open();
        // Before the first build this button must be disabled. The first combo entry is checked as
        // well, because the data rows rely on index 0 being 0000001 and not a blank line.
        QVERIFY(!child<QPushButton>(w.get(), u"BitBtn1"_qs)->isEnabled());
        QCOMPARE(child<QComboBox>(w.get(), u"cc1"_qs)->itemText(0), u"0000001  ADMINISTRACAO"_qs);
        build(w.get(), amount, cc1, cc2);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(IndicatorChecks::labels(w.get()), labels);
        const Chart& chart = w->chartView()->chart();
        // The five views draw the same points; series 4 is the pie.
        for (int s = 0; s < 5; ++s)
            QCOMPARE(points(w.get(), s), values);
        // Series 0 sets the colour of each month and series 1 to 3 must repeat it; the loop stops
        // before the pie.
        for (int i = 0; i < labels.size(); ++i)
            for (int s = 1; s < 4; ++s)
                QCOMPARE(chart.series(s).ValueColor(i), chart.series(0).ValueColor(i));
        QStringList expected{"VIACAO PRIMEIRA", "PAGAMENTO DE PESSOAL", "Período de 03/2003 a 05/2003"};
        if (!costCentreLine.isEmpty())
            expected << costCentreLine;
        QCOMPARE(titles(w.get()), expected);
        QCOMPARE(foot(w.get()), QStringList{"Períodos"});
    }

    // The amount belongs to the month check; an emptied or refused month disables the build again.
    void buildNeedsBothMonthsAndAnAmount() {
        MessageRecorder recorder;
        auto w = open();
        type(w.get(), u"d1"_qs, u"05/2003"_qs);
        type(w.get(), u"d2"_qs, u"03/2003"_qs); // no check of the order
        // Both months are filled in, yet without an amount the button stays disabled.
        QVERIFY(!w->montarButton()->isEnabled());
        choose(w.get(), u"verbas"_qs, 0);
        QVERIFY(w->montarButton()->isEnabled());
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        // Three title lines show that the chart was built although the reversed period gives it no
        // points.
        QCOMPARE(titles(w.get()).size(), 3);
        QCOMPARE(points(w.get(), 1), QList<double>{});
        type(w.get(), u"d2"_qs, QString());
        QVERIFY(!w->montarButton()->isEnabled());
        type(w.get(), u"d2"_qs, u"13/2003"_qs);
        QVERIFY(!w->montarButton()->isEnabled());
        // The whole list is compared, so the reversed period and the emptied month must not have
        // added a message of their own.
        QCOMPARE(recorder.texts(), QStringList{"Mês de Competência não existe"});
    }

    // The detail lists every employee of the month, whatever cost centres the chart used.
    void employeesOfTheMonth_data() {
        QTest::addColumn<int>("cc1");
        QTest::addColumn<int>("cc2");
        QTest::newRow("whole company") << -1 << -1;
        QTest::newRow("one cost centre charted") << 1 << 1;
    }
    void employeesOfTheMonth() {
        QFETCH(int, cc1);
        QFETCH(int, cc2);
        auto w = open();
        build(w.get(), 0, cc1, cc2);
        ModalScript script;
        QList<QStringList> rows;
        double earnings = 0;
        // The step has to be registered under the dialog's class name before the click that opens
        // it. It copies what it reads into the locals, which are compared after the click. A
        // QCOMPARE that fails inside the lambda leaves just the lambda, so the test goes on with
        // rows still empty.
        script.steps[u"TFlp_c_PagtoPessoal"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TFlp_c_PagtoPessoal*>(d);
            QCOMPARE(detail->windowTitle(), u"Consulta do Pagamento de Pessoal"_qs);
            rows = gridRows(detail);
            earnings = columnSum(detail, 6);
        };
        w->Chart1ClickSeries(4, 0); // the pie slice of 03/2003
        // The rows follow the employee code (000003, 000007, 000011), not the cost centre or the
        // name.
        QCOMPARE(rows,
                 QList<QStringList>(
                     {{"2003", "03", "0000002", "000003", "BRUNO ESCRITORIO", "2,500.00", "2,500.50", "2,000.25"},
                      {"2003", "03", "0000001", "000007", "ANA MOTORISTA", "1,000.00", "1,000.00", "800.00"},
                      {"2003", "03", "0000003", "000011", "CARLOS TRAFEGO", "1,400.00", "1,500.00", "1,200.00"}}));
        QCOMPARE(earnings, 5000.50);
        // With centre 0000002 charted the slice is worth 2500.50 while the listing still adds up
        // to 5000.50, so the two agree just for the whole company.
        if (cc1 < 0) // the listed earnings add up to the clicked month
            QCOMPARE(earnings, w->chartView()->chart().series(4).YValue(0));
    }
};

// Supplies main() with the application object. The .moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPagtoPessoal)
#include "tst_pagto_pessoal.moc"
