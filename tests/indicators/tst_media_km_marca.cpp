/*
 * Builds the chart of average kilometres per tyre brand for a period and checks its labels,
 * values, colours, legend and the records behind a bar. The database and main window are set up
 * once from four SQL scripts, and each test then opens its own window. Both dates must be entered
 * before the build click, since the button stays disabled until then. Series 1 starts with the
 * current goal, so the first brand is point 1. A click on a brand opens a modal window, which is
 * read by a step registered before the click.
 */
#include "app/u_principal.h"
#include "framework/entry_field.h"
#include "framework/session.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/registry.h"
#include "indicators/tyres/u_Pen_c_MediaKmMarca.h"
#include "indicators/tyres/u_Pen_g_MediaKmMarca.h"

#include <QCheckBox>
#include <QListWidget>

using namespace gi;

using namespace IndicatorChecks;

class TestMediaKmMarca : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TPen_g_MediaKmMarca> open() { return openWindow<TPen_g_MediaKmMarca>(); }
    // Fills the dates first because a click on a disabled button does nothing: the chart would
    // stay empty and the failure would show up far from its cause.
    static void buildPeriod(TPen_g_MediaKmMarca* w, const QString& from, const QString& to) {
        type(w, u"Per1"_qs, from);
        type(w, u"Per2"_qs, to);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        // When a check fails here, Qt Test skips the remaining test functions, so none of them
        // runs on a half-loaded database.
        QVERIFY(startOn({"shell.sql", "goals.sql", "tyres.sql", "tyre_registry.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(5, 2), u"TPen_g_MediaKmMarca"_qs);
        // The mapping returns just a name; this also proves that a window is registered under it.
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(5, 2)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // Goals 45000 → 30000 over the three brands of the period: step 5000. Brand 01 ran 0 km and gets no point, so
    // brand 02 (40000) meets the first goal of the line, 40000, and is not above it; brand 03 (36000) is above the
    // second, 35000. Other companies' retreads, and those outside the period, stay out.
    void averagePerBrandAgainstTheGoalLine() {
        MessageRecorder recorder;
        auto w = open();
        QVERIFY(!w->montarButton()->isEnabled());
        QCOMPARE(bars(w.get()).Count(), 0); // opening does not build
        buildPeriod(w.get(), u"01/01/2023"_qs, u"31/12/2023"_qs);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "02", "03", "Meta Futura"}));
        // The averages come from the records that drillDown lists: (50000 + 30000) / 2 = 40000 for
        // brand 02 and (32000 + 40000) / 2 = 36000 for brand 03. The two goal points appear in the
        // labels but not in these values.
        QCOMPARE(values(w.get()), QList<double>({40000, 36000}));
        QCOMPARE(colours(w.get()), QList<std::uint32_t>({ChartColours::kBad, ChartColours::kGood}));
        QCOMPARE(bars(w.get()).YValue(0), 45000.0);
        QCOMPARE(bars(w.get()).YValue(3), 30000.0);
        // Series 4 holds the two brands without the goals, so its indexes run one lower than those
        // of series 1.
        QCOMPARE(w->chartView()->chart().series(4).Count(), 2);
        QCOMPARE(titles(w.get()),
                 QStringList({"VIACAO PRIMEIRA", "MÉDIAS DE KM POR MARCA", "No período de 01/01/2023 a 31/12/2023"}));
        QCOMPARE(foot(w.get()), QStringList{"Período"});
        // the period list holds the brands while the chart is shown
        QListWidget* meses = Session::current()->meses();
        QCOMPARE(meses->count(), 3);
        QCOMPARE(meses->item(0)->text(), u"01"_qs);
    }

    void emptyPeriodDrawsOnlyTheGoals() {
        auto w = open();
        buildPeriod(w.get(), u"01/01/2021"_qs, u"31/12/2021"_qs);
        QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "Meta Futura"}));
    }

    // The legend lists the shown series' points, each brand completed with its description.
    void legendNamesTheBrands() {
        auto w = open();
        buildPeriod(w.get(), u"01/01/2023"_qs, u"31/12/2023"_qs);
        const Chart& chart = w->chartView()->chart();
        QVERIFY(!chart.legendVisible());
        auto* detalhes = child<QCheckBox>(w.get(), u"detalhes"_qs);
        QCOMPARE(detalhes->text(), u"Legenda"_qs);
        // Clicks near the left edge, on the box itself: the middle of a wide check box can lie
        // outside the area that reacts.
        QTest::mouseClick(detalhes, Qt::LeftButton, {}, QPoint(6, detalhes->height() / 2));
        QVERIFY(chart.legendVisible());
        // The text is the label, a space and the description. Without a description the space
        // remains, as the next two checks show.
        QCOMPARE(chart.legendText(LegendStyle::Values, 1, u"02"_qs), u"02 TRAKMAX"_qs);
        QCOMPARE(chart.legendText(LegendStyle::Values, 2, u"03"_qs), u"03 "_qs); // not in the brand table
        QCOMPARE(chart.legendText(LegendStyle::Values, 0, u"Meta Atual"_qs), u"Meta Atual "_qs);
        QTest::mouseClick(detalhes, Qt::LeftButton, {}, QPoint(6, detalhes->height() / 2));
        QVERIFY(!chart.legendVisible());
    }

    void drillDown_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("goal point") << 0 << QList<QStringList>{};
        QTest::newRow("brand 02") << 1
                                  << QList<QStringList>({{"01/06/2023", "D2", "T102", "R01", "50,000.0", "02"},
                                                         {"10/05/2023", "D1", "T101", "R01", "30,000.0", "02"}});
        // The two dates are the ends of the built period, so this row proves that both bounds are
        // inclusive.
        QTest::newRow("brand 03, first and last day")
            << 2
            << QList<QStringList>({{"01/01/2023", "D4", "T301", "R02", "32,000.0", "03"},
                                   {"31/12/2023", "D5", "T301", "R02", "40,000.0", "03"}});
    }
    void drillDown() {
        QFETCH(int, point);
        QFETCH(QList<QStringList>, rows);
        auto w = open();
        buildPeriod(w.get(), u"01/01/2023"_qs, u"31/12/2023"_qs);
        ModalScript script;
        QList<QStringList> shown;
        script.steps[u"TPen_c_MediaKmMarca"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TPen_c_MediaKmMarca*>(d);
            // A failed check in this lambda leaves just the lambda. The test is marked as failed,
            // but the code after the click still runs.
            QCOMPARE(detail->windowTitle(), u"Consulta das Médias de Km por Marca"_qs);
            shown = gridRows(detail);
        };
        w->Chart1ClickSeries(1, point);
        QCOMPARE(script.opened.size(), rows.isEmpty() ? 0 : 1);
        // Cells compare as text, day first, so the expected rows must be written in that order:
        // 01/06/2023 comes before 10/05/2023.
        std::sort(shown.begin(), shown.end()); // the listing has no order of its own
        QCOMPARE(shown, rows);
    }

    void periodCheck() {
        auto w = open();
        type(w.get(), u"Per1"_qs, u"01/01/2023"_qs);
        QVERIFY(!w->montarButton()->isEnabled());
        type(w.get(), u"Per2"_qs, u"31/12/2023"_qs);
        QVERIFY(w->montarButton()->isEnabled());
        // Empties the first date from code and then calls the exit handler of the second, which
        // must look at both dates and not just its own.
        w->Per1()->setFieldText(TDataEdit::kEmpty);
        w->Per2Exit();
        QVERIFY(!w->montarButton()->isEnabled());
    }
};

QTEST_MAIN(TestMediaKmMarca)
#include "tst_media_km_marca.moc"
