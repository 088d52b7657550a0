/*
 * Checks the chart of stock consumption per vehicle over a range of days, which starts with the
 * current goal and ends with the future one, and the list of issues behind a bar. The chart tests
 * open the window on a fixed warehouse, type the days and read points back with allValues and
 * allColours, which keep the two goal points. In the bars a vehicle therefore sits one place
 * further along than in the pie, which has no goal points. The lookup tests at the end bypass
 * open() and leave the work to checkLookupFillsField.
 */
#include "app/u_principal.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/registry.h"
#include "indicators/stock/u_Est_c_ConsumoVeic.h"
#include "indicators/stock/u_Est_g_ConsumoVeic.h"

#include <QComboBox>

using namespace gi;

using namespace IndicatorChecks;

class TestConsumoVeic : public IndicatorSuite {
    Q_OBJECT
private:
    // The bars count the issues of the current warehouse alone, so the shared code is fixed at A01
    // before the window opens; the expected values hold for that warehouse.
    std::unique_ptr<TEst_g_ConsumoVeic> open() {
        Generic::warehouseCode = u"A01"_qs;
        return openWindow<TEst_g_ConsumoVeic>();
    }
    // Types the days (digits only, as the date field takes them) and presses "&Montar Gráfico".
    static void buildDays(TEst_g_ConsumoVeic* w, const QString& from, const QString& to) {
        // QString::remove changes the string it is called on, so it works on a copy and the caller
        // keeps the slashes for the expected headings.
        type(w, u"d1"_qs, QString(from).remove(u'/'));
        type(w, u"d2"_qs, QString(to).remove(u'/'));
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
    }
    // Rounds to cents, so that a quantity × value with a tiny binary error still equals the
    // expected figure when the lists are compared element by element.
    static QList<double> allValues(const TChartWindow* w, int series) {
        QList<double> v;
        const Series& s = w->chartView()->chart().series(series);
        for (int i = 0; i < s.Count(); ++i)
            v << std::round(s.YValue(i) * 100) / 100;
        return v;
    }
    // The goal points are included, so the list lines up index by index with the labels and with
    // allValues.
    static QList<std::uint32_t> allColours(const TChartWindow* w) {
        QList<std::uint32_t> c;
        for (int i = 0; i < bars(w).Count(); ++i)
            c << bars(w).ValueColor(i);
        return c;
    }

private slots:
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "catalogues.sql", "stock.sql", "goals.sql", "vehicle_consumption.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(7, 2), u"TEst_g_ConsumoVeic"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(7, 2)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // One bar per vehicle; the issues without a vehicle neither get a bar nor count for the goal step, so the
    // goal line over N vehicles decides the colours (steel blue at or below it, light red above).
    void barPerVehicleAgainstTheGoalLine_data() {
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QString>("mat1");
        QTest::addColumn<QString>("mat2");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<std::uint32_t>>("colours");
        // The line falls from 60 to 30 in equal steps, one per vehicle: with three, 30 / 3 = 10
        // gives 50, 40 and 30. A bar exactly on the line stays blue.
        const auto blue = ChartColours::kGoal, red = ChartColours::kBad;
        // line 50, 40, 30: 42 is above 40 (with the blank vehicle counted it would be under 45); 30 is on the line
        QTest::newRow("all vehicles") << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "01/03/2003"
                                      << QStringList{"Meta Atual", "000101", "000102", "000103", "Meta Futura"}
                                      << QList<double>{60, 61.5, 42, 30, 30}
                                      << QList<std::uint32_t>{blue, red, red, blue, blue};
        // line 45, 30
        QTest::newRow("from 000102") << "000102"
                                     << ""
                                     << ""
                                     << ""
                                     << "01/03/2003" << QStringList{"Meta Atual", "000102", "000103", "Meta Futura"}
                                     << QList<double>{60, 42, 30, 30} << QList<std::uint32_t>{blue, blue, blue, blue};
        // the blank vehicle is within the range and is read, but still counts for nothing
        QTest::newRow("up to 000102") << ""
                                      << "000102"
                                      << ""
                                      << ""
                                      << "01/03/2003" << QStringList{"Meta Atual", "000101", "000102", "Meta Futura"}
                                      << QList<double>{60, 61.5, 42, 30} << QList<std::uint32_t>{blue, red, red, blue};
        // Vehicle 000102 took none of this item and gets no bar, so two vehicles remain and the
        // line is 45, 30: 31.5 is under 45 and 30 meets 30, both blue.
        QTest::newRow("one material") << ""
                                      << ""
                                      << "01-01-0001"
                                      << "01-01-0001"
                                      << "01/03/2003" << QStringList{"Meta Atual", "000101", "000103", "Meta Futura"}
                                      << QList<double>{60, 31.5, 30, 30}
                                      << QList<std::uint32_t>{blue, blue, blue, blue};
        // With no vehicle in the period the chart still shows its two goal points, with nothing
        // between them, and the pie is empty.
        QTest::newRow("no consumption") << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "20/03/2003" << QStringList{"Meta Atual", "Meta Futura"}
                                        << QList<double>{60, 30} << QList<std::uint32_t>{blue, blue};
    }
    void barPerVehicleAgainstTheGoalLine() {
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QString, mat1);
        QFETCH(QString, mat2);
        QFETCH(QString, from);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, values);
        QFETCH(QList<std::uint32_t>, colours);
        MessageRecorder recorder;
        auto w = open();
        QVERIFY(!w->montarButton()->isEnabled());
        type(w.get(), u"L1"_qs, L1);
        type(w.get(), u"L2"_qs, L2);
        type(w.get(), u"mat1"_qs, QString(mat1).remove(u'-'));
        type(w.get(), u"mat2"_qs, QString(mat2).remove(u'-'));
        // The row without consumption needs a single day on which nothing was issued; the other
        // rows run to the end of March.
        const QString to = from == u"20/03/2003" ? u"20/03/2003"_qs : u"31/03/2003"_qs;
        buildDays(w.get(), from, to);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        // QFETCH declares a local named labels that hides the helper of the same name, so the call
        // has to be qualified.
        QCOMPARE(IndicatorChecks::labels(w.get()), labels);
        QCOMPARE(allValues(w.get(), 1), values);
        QCOMPARE(allColours(w.get()), colours);
        QCOMPARE(w->chartView()->chart().series(4).Count(), labels.size() - 2); // the pie has no goal points
        // The vehicle line is printed even when both ends are blank, while the item range has no
        // heading, whatever was typed in mat1 and mat2.
        QCOMPARE(titles(w.get()),
                 QStringList({"VIACAO PRIMEIRA", "CONSUMO POR VEÍCULO", u"Do Veículo "_qs + L1 + u" ao "_qs + L2,
                              u"No período de "_qs + from + u" a "_qs + to}));
        QCOMPARE(foot(w.get()), QStringList{"Veículos"});
    }

    void montarNeedsBothDates() {
        auto w = open();
        // The button is checked between the two dates, since a check after both would not show
        // that the first alone is not enough.
        type(w.get(), u"d1"_qs, u"01032003"_qs);
        QVERIFY(!w->montarButton()->isEnabled());
        type(w.get(), u"d2"_qs, u"31032003"_qs);
        QVERIFY(w->montarButton()->isEnabled());
    }

    // The detail lists the vehicle's issues of every warehouse, so its total exceeds the bar; a goal point opens
    // nothing.
    void vehicleIssuesFromEveryWarehouse() {
        auto w = open();
        buildDays(w.get(), u"01/03/2003"_qs, u"31/03/2003"_qs);
        ModalScript script;
        QString caption;
        QList<QStringList> rows;
        double total = 0;
        script.steps[u"TEst_c_ConsumoVeic"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TEst_c_ConsumoVeic*>(d);
            caption = detail->windowTitle();
            rows = gridRows(detail);
            total = columnSum(detail, 5);
        };
        // Three vehicles lie between the goal points, which puts those at index 0 and index 4;
        // clicking them must not run the step registered above.
        w->Chart1ClickSeries(1, 0); // Meta Atual
        w->Chart1ClickSeries(1, 4); // Meta Futura
        QVERIFY(script.opened.isEmpty());
        // Index 0 of the pie and index 1 of the bars are both 000101, so the window has to allow
        // for the leading goal point according to the series clicked.
        w->Chart1ClickSeries(4, 0); // the pie slice of 000101
        QCOMPARE(script.opened, QStringList{"TEst_c_ConsumoVeic"});
        QCOMPARE(caption, u"Consulta do Consumo de Material do Veículo 000101"_qs);
        QList<double> quantities;
        // takeAt removes the quantity from the row itself, hence the loop by reference and its
        // place before the comparison of rows, whose expected lists have five columns. As a
        // number, 3 and 3.000 compare equal.
        for (QStringList& row : rows) // each server writes the quantity in its own way
            quantities << row.takeAt(4).toDouble();
        QCOMPARE(rows, QList<QStringList>({{"000101", "05/03/2003", "01-01-0001", "FILTRO DE OLEO", "31.50"},
                                           {"000101", "10/03/2003", "01-01-0002", "PASTILHA DE FREIO", "30.00"},
                                           {"000101", "12/03/2003", "01-01-0001", "FILTRO DE OLEO", "100.00"}}));
        QCOMPARE(quantities, QList<double>({3, 2, 1}));
        // The rows add up to 31.50 + 30.00 + 100.00 = 161.5 against a bar of 61.5: the issue of
        // 100 comes from another warehouse.
        QCOMPARE(total, 161.5);
        QCOMPARE(bars(w.get()).YValue(1), 61.5);
    }

    void lookupButtons_data() {
        // The columns have to exist before the first newRow, and the four texts of a row must
        // follow the order in which lookupColumns declares them.
        lookupColumns();
        QTest::newRow("first vehicle") << "TEst_g_ConsumoVeic"
                                       << "BitBtn2"
                                       << "L1"
                                       << "L1";
        QTest::newRow("last vehicle") << "TEst_g_ConsumoVeic"
                                      << "SpeedButton1"
                                      << "L2"
                                      << "L2";
    }
    void lookupButtons() { checkLookupFillsField(u"TT_con_veiculo"_qs, u"000110"_qs); }
    void materialLookupButtons_data() {
        lookupColumns();
        QTest::newRow("first item") << "TEst_g_ConsumoVeic"
                                    << "SpeedButton2"
                                    << "mat1"
                                    << "C1";
        QTest::newRow("last item") << "TEst_g_ConsumoVeic"
                                   << "SpeedButton3"
                                   << "mat2"
                                   << "C2";
    }
    void materialLookupButtons() {
        // This test does not go through open(), so the warehouse is set here; otherwise the item
        // lookup would run with whatever code the previous test left.
        Generic::warehouseCode = u"A01"_qs;
        checkLookupFillsField(u"TT_con_material"_qs, u"01-01-0001"_qs);
    }
};

// main() comes from this macro. The .moc file is included after it because the Q_OBJECT class is
// declared in a .cpp, and without its generated code the program would not link.
QTEST_MAIN(TestConsumoVeic)
#include "tst_consumo_veic.moc"
