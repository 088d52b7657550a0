/*
 * Checks the passengers carried per month and follows the drill-down from the monthly chart to the
 * daily chart and on to the listing of one day. The filters decide which count is drawn: a vehicle
 * range, a section or the paying passengers, with a control count taken off for company 001 unless
 * a vehicle range applies. Each test opens its own window on the database loaded at the start,
 * fills in the filters, builds a period and compares values and title lines. The drill-down test
 * registers steps for both dialogs first, since the second opens while the first is still being
 * handled.
 */
#include "core/db/sql_trace.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/modal_host.h"
#include "indicator_checks.h"
#include "indicators/operational/u_Ope_c_PassTransp.h"
#include "indicators/operational/u_Ope_g2_PassTransp.h"
#include "indicators/operational/u_Ope_g_PassTransp.h"
#include "indicators/registry.h"
#include "ui_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace gi;

using namespace IndicatorChecks;

class TestPassTransp : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TOpe_g2_PassTransp> openMonthly(const QString& company = u"001"_qs) {
        return openWindow<TOpe_g2_PassTransp>(company);
    }

private slots:
    void initTestCase() { QVERIFY(startOn({"shell.sql", "goals.sql", "trips.sql"})); }
    void cleanupTestCase() { m_principal.reset(); }

    void controlCountOfCompany001_data() {
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<double>("february");
        QTest::addColumn<QStringList>("titles");
        // The two rows differ by the control count: 1200 passengers less 200 give 1000, while with
        // a vehicle range nothing is taken off and the 1200 stand.
        QTest::newRow("no vehicle range")
            << ""
            << "" << 1000.0
            << QStringList{"VIACAO PRIMEIRA", "PASSAGEIROS TRANSPORTADOS NO PERÍODO DE 02/2024 a 02/2024"};
        QTest::newRow("vehicle range") << "000101"
                                       << "000102" << 1200.0
                                       << QStringList{"VIACAO PRIMEIRA",
                                                      "PASSAGEIROS TRANSPORTADOS NO PERÍODO DE 02/2024 a 02/2024",
                                                      "Do Veículo 000101 ao 000102"};
    }
    void controlCountOfCompany001() {
        QFETCH(QString, c1);
        QFETCH(QString, c2);
        QFETCH(double, february);
        // This local hides the helper titles(), so the lines are read from the chart itself below.
        QFETCH(QStringList, titles);
        MessageRecorder recorder;
        auto w = openMonthly();
        type(w.get(), u"c1"_qs, c1);
        type(w.get(), u"c2"_qs, c2);
        build(w.get(), u"02/2024"_qs, u"02/2024"_qs);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(values(w.get()), QList<double>{february});
        QCOMPARE(w->chartView()->chart().title().lines(), titles);
    }

    void otherCompaniesNeverReadTheControlTable() {
        const QString trace = m_dir.filePath(u"trace.sql"_qs);
        SqlTrace::setFile(trace);
        // The trace is already on when the window opens, so the statements sent on opening are
        // searched as well as those of the build. No check stands between switching it on and off,
        // so a failure cannot leave it running for the next test.
        auto w = openMonthly(u"002"_qs);
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        SqlTrace::setFile(QString());
        QCOMPARE(values(w.get()), QList<double>({90, 0})); // months without passengers get a point
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sent = QString::fromUtf8(file.readAll());
        // This check gives the next one its weight: an empty trace would also contain no CONTROLE.
        QVERIFY(sent.contains(u"Select SUM(T_PAS) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= '002'"_qs));
        QVERIFY(!sent.contains(u"CONTROLE"_qs));
    }

    void sectionAndPayingCases_data() {
        QTest::addColumn<QString>("sec");
        QTest::addColumn<bool>("paying");
        QTest::addColumn<double>("february");
        QTest::addColumn<QString>("title");
        const QString head = u"PASSAGEIROS TRANSPORTADOS NO PERÍODO DE 02/2024 a 02/2024"_qs;
        // A filtered count can be smaller than the control count, and the negative result is drawn
        // as it is: 105 - 200 = -95.
        QTest::newRow("section") << "1" << false << 105.0 - 200 << head;
        QTest::newRow("paying") << "" << true << 100.0 - 200 << head + " (somente pagantes)";
        // The value is that of the section, -95 and not the -100 of the paying passengers, though
        // the title still carries the paying suffix. "01" selects the same section as "1".
        QTest::newRow("section wins over paying") << "01" << true << 105.0 - 200 << head + " (somente pagantes)";
    }
    void sectionAndPayingCases() {
        QFETCH(QString, sec);
        QFETCH(bool, paying);
        QFETCH(double, february);
        QFETCH(QString, title);
        auto w = openMonthly();
        type(w.get(), u"sec"_qs, sec);
        // The click goes to the left edge, where the indicator is. The default is the centre of
        // the widget, which a check box wider than its text does not react to.
        if (paying)
            QTest::mouseClick(child<QCheckBox>(w.get(), u"pagantes"_qs), Qt::LeftButton, {}, QPoint(6, 8));
        build(w.get(), u"02/2024"_qs, u"02/2024"_qs);
        QCOMPARE(values(w.get()), QList<double>{february});
        QCOMPARE(w->chartView()->chart().title().lines().at(1), title);
    }

    void sectionDisablesTheVehicleRangeAndItsText() {
        auto w = openMonthly();
        type(w.get(), u"c1"_qs, u"000101"_qs);
        type(w.get(), u"c2"_qs, u"000101"_qs);
        // The section comes last because it disables the vehicle fields, which could not be typed
        // into afterwards.
        type(w.get(), u"sec"_qs, u"02"_qs);
        QVERIFY(!child<QLineEdit>(w.get(), u"c1"_qs)->isEnabled());
        QCOMPARE(child<QLineEdit>(w.get(), u"c1"_qs)->text(), u"000101"_qs); // the text stays
        build(w.get(), u"02/2024"_qs, u"02/2024"_qs);
        // the hidden vehicle range does not filter: no vehicle title line, and the control count is taken off
        QCOMPARE(values(w.get()), QList<double>{30.0 - 200});
        // A vehicle range in force would add a third line, as in "Do Veículo 000101 ao 000102".
        QCOMPARE(w->chartView()->chart().title().lines().size(), 2);
        type(w.get(), u"sec"_qs, QString());
        QVERIFY(child<QLineEdit>(w.get(), u"c1"_qs)->isEnabled());
    }

    void dailyChartSkipsDaysWithoutPassengers() {
        auto w = openMonthly();
        build(w.get(), u"03/2024"_qs, u"03/2024"_qs);
        // March comes to 1450 passengers less 150, which is 1300.
        QCOMPARE(values(w.get()), QList<double>{1000.0 + 150 + 300 - 150});
        ModalScript script;
        QStringList labels;
        QList<std::uint32_t> colours;
        QStringList titles;
        QList<int> detailTotals;
        QString caption;
        script.steps[u"TOpe_c_PassTransp"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TOpe_c_PassTransp*>(d);
            caption = detail->windowTitle();
            int total = 0;
            const auto rows = detail->rows();
            // The sum leaves out row 0 and takes column 6. toInt() returns 0 for text that is not
            // a plain whole number, so a thousands separator in that cell would lose the row's
            // count.
            for (qsizetype r = 1; r < rows.size(); ++r)
                total += rows.at(r).at(6).toInt();
            detailTotals << total;
            QCOMPARE(detail->orderedColumn(), 2);
        };
        script.steps[u"TOpe_g_PassTransp"_qs] = [&](QDialog* d) {
            auto* daily = static_cast<TOpe_g_PassTransp*>(d);
            // The bars are read before the click below, which opens the next dialog from inside
            // this step.
            const Series& bars = daily->chartView()->chart().series(1);
            for (int i = 0; i < bars.Count(); ++i) {
                labels << bars.XLabel(i);
                colours << bars.ValueColor(i);
            }
            titles = daily->chartView()->chart().title().lines();
            // Point 2 is the 3rd because the current goal takes point 0 and day 02 has no bar; the
            // index is not the day of the month.
            daily->Chart1ClickSeries(1, 2); // the 3rd
        };
        // Point 1 is March, as the daily title from 01/03/2024 to 31/03/2024 confirms.
        w->Chart1ClickSeries(1, 1);
        // Two goal bars enclose the days that have passengers. The 300 of the 3rd fall short of
        // 333.3334 and give kBad; measured against 0.0001 at the third position they would give
        // kGood.
        QCOMPARE(labels, QStringList({"Meta Atual", "01", "03", "Meta Futura"}));
        // goal line 666.6667, 333.3334, 0.0001: the 3rd is compared at the second position
        QCOMPARE(colours, QList<std::uint32_t>(
                              {ChartColours::kGoal, ChartColours::kGood, ChartColours::kBad, ChartColours::kGoal}));
        QCOMPARE(titles,
                 QStringList({"VIACAO PRIMEIRA", "PASSAGEIROS TRANSPORTADOS NO PERÍODO DE 01/03/2024 a 31/03/2024",
                              "Dia da Semana ( Todos os dias )"}));
        QCOMPARE(caption, u"Consulta Passageiros Transportados em 03/03/2024"_qs);
        // A single entry also shows that the listing opened once; its 300 is the third term of the
        // March sum above.
        QCOMPARE(detailTotals, QList<int>{300});
    }
};

QTEST_MAIN(TestPassTransp)
#include "tst_pass_transp.moc"
