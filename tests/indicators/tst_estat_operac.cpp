/*
 * Checks the operational statistics window, which compares a chosen figure over up to five
 * periods, per day or per line. A test opens a window, sets its combos and check boxes, types the
 * periods and clicks the build button; the window then fills its chart and writes the same grid to
 * a text file, and a file error leaves the chart empty. The expected numbers come from one small
 * data set loaded at the start, so figures in different tests must add up to each other. The last
 * two tests write and read the file format directly, without a window.
 */
#include "core/Generic.h"
#include "core/chart/chart_layout.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "indicator_checks.h"
#include "indicators/operational/statistics_file.h"
#include "indicators/operational/u_Ope_g_EstatOperac.h"
#include "ui_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QToolButton>

using namespace gi;

using namespace IndicatorChecks;

namespace {

// Goes through the window's own seriesIndex, since the position of a series depends on both period
// and kind. The bar is taken by default; it holds its points whichever chart type is active.
const Series& seriesOf(const TOpe_g_EstatOperac* w, int period, SeriesKind kind = SeriesKind::Bar) {
    return w->chartView()->chart().series(TOpe_g_EstatOperac::seriesIndex(period, kind));
}

QList<double> valuesOf(const TOpe_g_EstatOperac* w, int period) {
    QList<double> v;
    const Series& s = seriesOf(w, period);
    for (int i = 0; i < s.Count(); ++i)
        v << fourDecimals(s.YValue(i));
    return v;
}

QStringList labelsOf(const TOpe_g_EstatOperac* w, int period) {
    QStringList l;
    const Series& s = seriesOf(w, period);
    for (int i = 0; i < s.Count(); ++i)
        l << s.XLabel(i);
    return l;
}

// A file that cannot be opened gives an empty list, so the caller's comparison fails and shows it.
// Skipping empty parts drops the piece after the last line break, but it also hides any blank line
// inside the file.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestEstatOperac : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TOpe_g_EstatOperac> open(const QString& company = u"001"_qs) {
        return openWindow<TOpe_g_EstatOperac>(company);
    }
    // Types period 1 and the first days of periods 2 to 5 (an empty text leaves a period out).
    static void periods(QWidget* w, const QStringList& firstDays) {
        // 04/03/2024 is a Monday and 05/03/2024 a Tuesday, so period 1 spans two days and each
        // later first day given here must also be a Monday.
        type(w, u"d1"_qs, u"04/03/2024"_qs);
        type(w, u"d2"_qs, u"05/03/2024"_qs);
        const char* const names[4] = {"d1a", "d1b", "d1c", "d1d"};
        // Position decides the period: item 0 goes to d1a (period 2) and item 3 to d1d (period 5).
        // The list may be shorter, but not longer than the four names.
        for (qsizetype i = 0; i < firstDays.size(); ++i)
            type(w, QString::fromLatin1(names[i]), firstDays.at(i));
    }
    // The periods must have been typed first: the button is disabled until then, and a click on a
    // disabled button does nothing.
    static void build(TOpe_g_EstatOperac* w) { QTest::mouseClick(w->montarButton(), Qt::LeftButton); }
    static void choose(QWidget* w, const QString& combo, int index) {
        child<QComboBox>(w, combo)->setCurrentIndex(index);
    }

private slots:
    void initTestCase() { QVERIFY(startOn({"shell.sql", "statistics.sql"})); }
    void cleanupTestCase() { m_principal.reset(); }

    void opensFromTheMenuWithItsDefaults() {
        QCOMPARE(TPrincipal::windowClassFor(1, 8), u"TOpe_g_EstatOperac"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(1, 8)));
        auto w = open();
        QCOMPARE(w->windowTitle(), u"Estatísticas Operacionais"_qs);
        // Five periods with four kinds each (line, bar, horizontal bar, area) make 20; there is no
        // series for a pie.
        QCOMPARE(w->chartView()->chart().seriesCount(), 20);
        for (const char* name : {"inf_a1", "inf_a5"}) {
            auto* figure = child<QComboBox>(w.get(), QString::fromLatin1(name));
            QCOMPARE(figure->currentText(), u"Passageiros Transportados"_qs);
            // the longest figure is shown whole
            QVERIFY(figure->width() >= figure->fontMetrics().horizontalAdvance(figure->currentText()) + 20);
        }
        QCOMPARE(child<QComboBox>(w.get(), u"agr_a"_qs)->currentText(), u"Por Data"_qs);
        QCOMPARE(child<QComboBox>(w.get(), u"lin_a"_qs)->currentText(), u"Todas"_qs);
        QVERIFY(!w->montarButton()->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), u"BitBtn1"_qs)->isEnabled());
        // The last day of a later period is not typed: it is worked out from the first day and the
        // length of period 1.
        QVERIFY(!child<QLineEdit>(w.get(), u"d2a"_qs)->isEnabled());
    }

    // The days of period 1 stay empty when left empty, and the line bounds take any characters.
    void emptyDaysAndLineCodesOfAnyCharacters() {
        auto w = open();
        type(w.get(), u"d1"_qs, u""_qs);
        type(w.get(), u"d2"_qs, u""_qs);
        QCOMPARE(child<TDataEdit>(w.get(), u"d1"_qs)->Text(), TDataEdit::kEmpty);
        QCOMPARE(child<TDataEdit>(w.get(), u"d2"_qs)->Text(), TDataEdit::kEmpty);
        QVERIFY(!w->montarButton()->isEnabled());
        type(w.get(), u"lin1"_qs, u"A-1"_qs);
        type(w.get(), u"lin2"_qs, u"B"_qs);
        QCOMPARE(child<QLineEdit>(w.get(), u"lin1"_qs)->text(), u"A-1"_qs);
        // A short code is filled up with zeros on the left to three characters, letters included,
        // while "A-1" already has three and stays as typed.
        QCOMPARE(child<QLineEdit>(w.get(), u"lin2"_qs)->text(), u"00B"_qs);
    }

    void laterPeriodsMustStartOnTheSameWeekday() {
        MessageRecorder recorder;
        auto w = open();
        periods(w.get(), {u"12/03/2024"_qs}); // a Tuesday after a Monday
        QCOMPARE(recorder.texts(), QStringList{"Informe uma data que pertença ao mesmo dia da semana"});
        QVERIFY(!w->montarButton()->isEnabled());
        // After the message the focus is back on the rejected field, and the last day is not
        // worked out, so no half-valid period is left behind.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w.get(), u"d1a"_qs));
        QCOMPARE(child<TDataEdit>(w.get(), u"d2a"_qs)->Text(), TDataEdit::kEmpty);
        // Without this, the earlier message would still be listed and the next check could not
        // tell that the corrected date raised none.
        recorder.clear();
        type(w.get(), u"d1a"_qs, u"11/03/2024"_qs);
        QVERIFY(recorder.texts().isEmpty());
        QCOMPARE(child<TDataEdit>(w.get(), u"d2a"_qs)->Text(), u"12/03/2024"_qs); // period 1's two days
        QVERIFY(w->montarButton()->isEnabled());
    }

    void perDayFigures_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QList<double>>("first");
        QTest::addColumn<QList<double>>("second");
        // passengers less the control passengers of company 001 (10 on 04/03, 20 on 11/03)
        QTest::newRow("passengers") << 0 << QList<double>{150, 80} << QList<double>{100, 30};
        QTest::newRow("km") << 1 << QList<double>{90, 40} << QList<double>{60, 0};
        QTest::newRow("trips") << 2 << QList<double>{6, 4} << QList<double>{5, 1};
        // The ratios follow from the rows above: 150 / 90 = 1.67 and 80 / 40 = 2, then 100 / 60 =
        // 1.67. On 12/03 there are 30 passengers but 0 km, and the expected result is 0 rather
        // than a division by zero.
        QTest::newRow("passengers per km, none run") << 3 << QList<double>{1.67, 2} << QList<double>{1.67, 0};
        QTest::newRow("passengers per trip") << 4 << QList<double>{25, 20} << QList<double>{20, 30};
    }
    void perDayFigures() {
        QFETCH(int, figure);
        QFETCH(QList<double>, first);
        QFETCH(QList<double>, second);
        MessageRecorder recorder;
        auto w = open();
        // Every period has a figure of its own, so both combos are set to make the two periods
        // comparable.
        choose(w.get(), u"inf_a1"_qs, figure);
        choose(w.get(), u"inf_a2"_qs, figure);
        periods(w.get(), {u"11/03/2024"_qs});
        build(w.get());
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(valuesOf(w.get(), 1), first);
        QCOMPARE(valuesOf(w.get(), 2), second);
        // A label joins the day of period 1 with the day of this period at the same position, then
        // the weekday they share: 04/03 and 11/03 give "04-11" and Seg.
        QCOMPARE(labelsOf(w.get(), 2), QStringList({u"04-11\rSeg"_qs, u"05-12\rTer"_qs}));
        QCOMPARE(titles(w.get()),
                 QStringList({"VIACAO PRIMEIRA", "ESTATÍSTICA NO PERIODO DE (04/03 a 05/03) (11/03 a 12/03)"}));
        QCOMPARE(foot(w.get()), QStringList{"(dias)"});
        QCOMPARE(seriesOf(w.get(), 2).ValueColor(0), 8421631u);
    }

    void theFileHoldsTheGridInFixedFields() {
        auto w = open();
        // Period 1 keeps passengers and period 2 gets km, so one row shows both number formats:
        // 150 without decimals and 60.00 with two.
        choose(w.get(), u"inf_a2"_qs, 1);
        periods(w.get(), {u"11/03/2024"_qs});
        type(w.get(), u"lin1"_qs, u"001"_qs);
        type(w.get(), u"lin2"_qs, u"003"_qs);
        build(w.get());
        // Labels and values are padded to 10 characters and follow each other without a separator,
        // as in "04/03/2024" and "150       ". A reader can therefore split a row only by
        // position, and a change of width breaks it. Only the two periods in use are written.
        QCOMPARE(
            fileLines(w->statisticsFilePath()),
            QStringList({"#TITULO", "VIACAO PRIMEIRA", "ESTATÍSTICA NO PERIODO DE (04/03 a 05/03) (11/03 a 12/03)",
                         "Da Linha 001 a 003", "#FOOT", "(dias)", "#SERIE", "04/03/2024150       11/03/202460.00     ",
                         "05/03/202480        12/03/20240.00      ", "#FIM"}));
        // every window writes in a folder of its own, never the current folder
        TOpe_g_EstatOperac other(m_principal.get());
        QVERIFY(other.statisticsFilePath() != w->statisticsFilePath());
        QVERIFY(!w->statisticsFilePath().startsWith(QDir::currentPath()));
    }

    // Grouping by line must show the same passengers as grouping by day: 170 + 60 equals the 150 +
    // 80 of period 1, and 100 + 30 equals the same two numbers in period 2. A line that did not
    // run in a period gets a 0 there, which keeps the points of all periods under the same line
    // labels.
    void perLineGivesEveryLineAPointInEveryPeriod() {
        auto w = open();
        choose(w.get(), u"agr_a"_qs, 1);
        periods(w.get(), {u"11/03/2024"_qs});
        build(w.get());
        const QStringList lines{"001", "002", "003"};
        QCOMPARE(labelsOf(w.get(), 1), lines);
        QCOMPARE(labelsOf(w.get(), 2), lines);
        // line 002 ran only in period 1, line 003 only in period 2
        QCOMPARE(valuesOf(w.get(), 1), QList<double>({170, 60, 0}));
        QCOMPARE(valuesOf(w.get(), 2), QList<double>({100, 0, 30}));
        QCOMPARE(foot(w.get()), QStringList{"(Linhas)"});
        // a bar per line and period opens flat, which the 3D button can undo
        QVERIFY(!w->chartView()->chart().View3D());
        QVERIFY(!w->v3dButton()->isChecked());
        w->v3dButton()->click();
        QVERIFY(w->chartView()->chart().View3D());
    }

    void lineTypeJoinsEachSheetToItsCompanysLine_data() {
        QTest::addColumn<bool>("consolidated");
        QTest::addColumn<int>("lineType");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<double>>("first");
        QTest::addColumn<QList<double>>("second");
        QTest::addColumn<QString>("foot");
        QTest::newRow("intermunicipal") << false << 0 << QStringList{"001"} << QList<double>{170} << QList<double>{100}
                                        << "(Linhas - Intermunicipais)";
        // Consolidating adds the 500 passengers of company 002 to the 170 of company 001. They are
        // found only in period 1, so period 2 stays at 100.
        QTest::newRow("intermunicipal consolidated") << true << 0 << QStringList{"001"} << QList<double>{670}
                                                     << QList<double>{100} << "(Linhas - Intermunicipais)";
        QTest::newRow("municipal") << false << 1 << QStringList{"002", "003"} << QList<double>{60, 0}
                                   << QList<double>{0, 30} << "(Linhas - Municipais)";
    }
    void lineTypeJoinsEachSheetToItsCompanysLine() {
        QFETCH(bool, consolidated);
        QFETCH(int, lineType);
        QFETCH(QStringList, lines);
        QFETCH(QList<double>, first);
        QFETCH(QList<double>, second);
        QFETCH(QString, foot);
        auto w = open();
        choose(w.get(), u"agr_a"_qs, 1);
        choose(w.get(), u"lin_a"_qs, lineType);
        child<QCheckBox>(w.get(), u"consolidar"_qs)->setChecked(consolidated);
        periods(w.get(), {u"11/03/2024"_qs});
        build(w.get());
        QCOMPARE(labelsOf(w.get(), 1), lines);
        QCOMPARE(valuesOf(w.get(), 1), first);
        QCOMPARE(valuesOf(w.get(), 2), second);
        // The qualifier is needed because the fetched column named foot hides the helper of the
        // same name inside this function.
        QCOMPARE(IndicatorChecks::foot(w.get()), QStringList{foot});
        if (consolidated)
            QCOMPARE(titles(w.get()).first(), u"VIACAO PRIMEIRA (CONSOLIDADO)"_qs);
    }

    // Per day, a type of lines counts the paying and control passengers of that type's lines only.
    void lineTypePerDayCountsOnlyThatTypesPassengers_data() {
        QTest::addColumn<int>("lineType");
        QTest::addColumn<bool>("paying");
        QTest::addColumn<QList<double>>("first");
        QTest::addColumn<QList<double>>("second");
        // line 001's control passengers (10 on 04/03) are not taken off the municipal lines' 60
        QTest::newRow("municipal") << 1 << false << QList<double>{60} << QList<double>{30};
        // line 002's only paying entry has no value; line 001's 40 paying passengers are not counted
        QTest::newRow("municipal, paying") << 1 << true << QList<double>{0} << QList<double>{0};
        // On 04/03 the 40 paying passengers less 10 control passengers leave 30. On 11/03 there is
        // nothing to set against the 20 control passengers, so the result is -20: the difference
        // is not cut off at 0.
        QTest::newRow("intermunicipal, paying") << 0 << true << QList<double>{30, 25} << QList<double>{-20};
    }
    void lineTypePerDayCountsOnlyThatTypesPassengers() {
        QFETCH(int, lineType);
        QFETCH(bool, paying);
        QFETCH(QList<double>, first);
        QFETCH(QList<double>, second);
        auto w = open();
        choose(w.get(), u"lin_a"_qs, lineType);
        child<QCheckBox>(w.get(), u"pagantes"_qs)->setChecked(paying);
        periods(w.get(), {u"11/03/2024"_qs});
        build(w.get());
        QCOMPARE(valuesOf(w.get(), 1), first);
        QCOMPARE(valuesOf(w.get(), 2), second);
    }

    // Varies one option at a time around the same period 1. The base is 160 passengers on 04/03,
    // of which 10 are control passengers, giving 150; other rows show when that deduction does not
    // apply.
    void controlAndPayingPassengers_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<bool>("paying");
        QTest::addColumn<bool>("consolidated");
        QTest::addColumn<bool>("perLine");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("control taken off") << "001"
                                           << "" << false << false << false << QList<double>{150, 80};
        // Of the 160 passengers of 04/03, 100 belong to this vehicle, and they stay 100 because a
        // vehicle bound switches the deduction off.
        QTest::newRow("vehicle bound: no control") << "001"
                                                   << "000101" << false << false << false << QList<double>{100, 80};
        QTest::newRow("paying less control") << "001"
                                             << "" << true << false << false << QList<double>{30, 25};
        // The bound does not narrow the paying passengers, yet it still switches off the
        // deduction: 40 instead of 40 - 10 = 30.
        QTest::newRow("paying ignores the vehicle bound")
            << "001"
            << "000101" << true << false << false << QList<double>{40, 25};
        QTest::newRow("other company: no control") << "002"
                                                   << "" << false << false << false << QList<double>{500};
        // The 500 of company 002 are added to the 150 of company 001, so 10 control passengers are
        // taken off once.
        QTest::newRow("consolidated: control of the chosen company")
            << "001"
            << "" << false << true << false << QList<double>{650, 80};
        QTest::newRow("paying per line") << "001"
                                         << "" << true << false << true << QList<double>{55, 0};
    }
    void controlAndPayingPassengers() {
        QFETCH(QString, company);
        QFETCH(QString, vehicle);
        QFETCH(bool, paying);
        QFETCH(bool, consolidated);
        QFETCH(bool, perLine);
        QFETCH(QList<double>, values);
        auto w = open(company);
        choose(w.get(), u"agr_a"_qs, perLine ? 1 : 0);
        child<QCheckBox>(w.get(), u"pagantes"_qs)->setChecked(paying);
        child<QCheckBox>(w.get(), u"consolidar"_qs)->setChecked(consolidated);
        // Both bounds get the same text, so a vehicle code selects just that vehicle and an empty
        // text leaves the range open.
        type(w.get(), u"c1"_qs, vehicle);
        type(w.get(), u"c2"_qs, vehicle);
        periods(w.get(), {});
        build(w.get());
        QCOMPARE(valuesOf(w.get(), 1), values);
    }

    void aPeriodLeftOutKeepsTheLaterOnesInTheirPlace() {
        auto w = open();
        // The empty first item leaves period 2 out while 18/03 still goes to period 3. The data
        // must land in the series of period 3, not move up into the free place, or its figure and
        // colour would be those of another period.
        periods(w.get(), {QString(), u"18/03/2024"_qs});
        build(w.get());
        QCOMPARE(valuesOf(w.get(), 1), QList<double>({150, 80}));
        QCOMPARE(valuesOf(w.get(), 2), QList<double>{});
        QCOMPARE(valuesOf(w.get(), 3), QList<double>{70});
        QCOMPARE(seriesOf(w.get(), 3).XLabel(0), u"04-18\rSeg"_qs);
        QCOMPARE(seriesOf(w.get(), 3).ValueColor(0), 8454016u);
        QVERIFY(seriesOf(w.get(), 3).Active());
        QVERIFY(!seriesOf(w.get(), 2).Active());
        // The title names only the periods in use, with no empty brackets for the missing one.
        QCOMPARE(titles(w.get()).at(1), u"ESTATÍSTICA NO PERIODO DE (04/03 a 05/03) (18/03 a 19/03)"_qs);
    }

    // The expected names show how the series are numbered: from period 1 to 2 the name moves on by
    // five (Series2, Series7), but period 5 breaks that step, with Series5 for its line and
    // Series20 for its area.
    void seriesFollowTypeAndPeriods_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("firstDays");
        QTest::addColumn<QStringList>("active"); // names of the active series
        QTest::addColumn<QStringList>("legend"); // texts of the legend entries
        // each entry names its figure and its period, so that two periods of one figure tell apart
        QTest::newRow("line, period 1") << "tipo1" << QStringList{} << QStringList{"Series1"}
                                        << QStringList{"Passageiros Transportados (04/03 a 05/03)"};
        QTest::newRow("bars, periods 1 and 2")
            << "tipo2" << QStringList{"11/03/2024"} << QStringList{"Series2", "Series7"}
            << QStringList{"Passageiros Transportados (04/03 a 05/03)", "Km Percorrido (11/03 a 12/03)"};
        QTest::newRow("horizontal bars, periods 1 and 3")
            << "tipo3" << QStringList{"", "18/03/2024"} << QStringList{"Series3", "Series13"}
            << QStringList{"Passageiros Transportados (04/03 a 05/03)", "Viagens Realizadas (18/03 a 19/03)"};
        QTest::newRow("areas, all five") << "tipo4"
                                         << QStringList{"11/03/2024", "18/03/2024", "25/03/2024", "01/04/2024"}
                                         << QStringList{"Series4", "Series9", "Series14", "Series19", "Series20"}
                                         << QStringList{"Passageiros Transportados (04/03 a 05/03)",
                                                        "Km Percorrido (11/03 a 12/03)",
                                                        "Viagens Realizadas (18/03 a 19/03)", "I.P.K. (25/03 a 26/03)",
                                                        "I.P.V (01/04 a 02/04)"};
        QTest::newRow("pie shows nothing") << "tipo5" << QStringList{"11/03/2024"} << QStringList{} << QStringList{};
    }
    void seriesFollowTypeAndPeriods() {
        QFETCH(QString, button);
        QFETCH(QStringList, firstDays);
        QFETCH(QStringList, active);
        QFETCH(QStringList, legend);
        auto w = open();
        // Gives each later period a different figure, period 2 index 1 (km) up to period 5 index
        // 4, while period 1 keeps passengers. This way a legend text paired with the wrong period
        // is noticed.
        for (int period = 2; period <= 5; ++period)
            choose(w.get(), u"inf_a%1"_qs.arg(period), period - 1);
        periods(w.get(), firstDays);
        build(w.get());
        child<QToolButton>(w.get(), button)->click();
        child<QToolButton>(w.get(), u"legenda"_qs)->click();
        child<QCheckBox>(w.get(), u"detalhes"_qs)->click();
        const Chart& chart = w->chartView()->chart();
        QStringList shown, texts;
        for (int i = 0; i < chart.seriesCount(); ++i) {
            // Checked for inactive series too, so the marks are already on when another chart type
            // is chosen later.
            QVERIFY(chart.series(i).marksVisible());
            if (chart.series(i).Active()) {
                shown << chart.series(i).name();
                // The legend counts active series only, so the number of texts collected so far is
                // the index of the entry. With Series3 and Series13 active, Series13 is entry 1.
                texts << chart.legendText(LegendStyle::Series, static_cast<int>(texts.size()), chart.series(i).title());
            }
        }
        QCOMPARE(shown, active);
        QCOMPARE(texts, legend);
        QVERIFY(chart.legendVisible());
        // The area type is the one expected to leave the orthogonal view; its button is tipo4.
        QCOMPARE(chart.orthogonal(), button != u"tipo4");
        QCOMPARE(chart.series(TOpe_g_EstatOperac::seriesIndex(5, SeriesKind::Line)).name(), u"Series5"_qs);
    }

    // Passengers per km beside passengers: the ratio is read on a second axis on the right, so that its bars stand as
    // tall as the passengers' instead of lying flat on the floor.
    void aRatioBesideCountsGetsASecondAxis() {
        auto w = open();
        choose(w.get(), u"inf_a2"_qs, 3); // I.P.K.
        periods(w.get(), {u"11/03/2024"_qs});
        build(w.get());
        child<QToolButton>(w.get(), u"tipo2"_qs)->click();
        const Chart& chart = w->chartView()->chart();
        const int passengers = TOpe_g_EstatOperac::seriesIndex(1, SeriesKind::Bar);
        const int ratio = TOpe_g_EstatOperac::seriesIndex(2, SeriesKind::Bar);
        QVERIFY(!chart.series(passengers).secondaryAxis());
        QVERIFY(chart.series(ratio).secondaryAxis());
        // The layout is computed for a fixed rectangle without painting, so the heights below do
        // not depend on the size of the window on screen.
        const ChartLayout layout = computeLayout(chart, QRectF(0, 0, 792, 421));
        QVERIFY(layout.axes.secondScale.has_value());
        // Passengers reach 150 and the ratio only 1.67. If both axes had the same maximum, the
        // ratio's bars would be too low to read.
        QVERIFY(layout.axes.secondScale->max < layout.axes.scale.max);
        // Returns the height of the tallest face drawn for a series. Points with value 0 are
        // passed over, such as the ratio on 12/03, where no km were run; a series with no positive
        // point gives 0 and fails the checks below.
        auto height = [&](int series) {
            qreal top = 0;
            for (const SeriesLayer& layer : layout.layers)
                for (const PointShape& shape : layer.shapes)
                    if (shape.series == series && chart.series(series).YValue(shape.index) > 0)
                        for (const Face& face : shape.faces)
                            top = std::max(top, face.polygon.boundingRect().height());
            return top;
        };
        QVERIFY(height(ratio) > layout.axes.front.height() / 3);
        QVERIFY(height(passengers) > layout.axes.front.height() / 3);
        // the second axis' labels stand right of the plot
        const qsizetype rightLabels =
            std::count_if(layout.axes.valueLabels.begin(), layout.axes.valueLabels.end(),
                          [&](const TextItem& label) { return label.rect.left() > layout.axes.front.right(); });
        // Equality also proves that the main axis puts none of its labels on the right, since
        // those would raise the count.
        QCOMPARE(rightLabels, layout.axes.secondScale->tickCount());
    }

    void aFileErrorStopsTheBuildWithAMessage() {
        MessageRecorder recorder;
        auto w = open();
        // A directory with the file's own name cannot be opened for writing, which makes the build
        // fail without touching any permissions.
        QVERIFY(QDir().mkpath(w->statisticsFilePath())); // a folder where the file should go
        periods(w.get(), {});
        build(w.get());
        QCOMPARE(recorder.texts().size(), 1);
        QVERIFY(recorder.texts().first().startsWith(u"Não foi possível gravar o arquivo de estatísticas "_qs));
        // The failed build must leave neither points nor titles, so that a chart is not taken for
        // a finished one.
        QCOMPARE(seriesOf(w.get(), 1).Count(), 0);
        QVERIFY(titles(w.get()).isEmpty());
    }

    // Values that look like markers (a line code or a company name starting with "#") are read back as values.
    void markerLikeValuesSurviveTheFile() {
        using OperationalStatistics::Grid;
        StatisticsFile::Content written;
        // Covers a text equal to a marker, one that already begins with two "#" and one that only
        // begins like a marker, because an escape that handles just the first would change the
        // others.
        written.title << u"#FIM"_qs << u"##SERIE"_qs << u"#SERIE 12"_qs;
        written.foot << u"#TITULO"_qs;
        written.rows = {Grid::Row{u"#FIM"_qs, u"10"_qs}, Grid::Row{u"#SERIE"_qs, u"20"_qs},
                        Grid::Row{u"#"_qs, u"30"_qs}};
        const QString path = m_dir.filePath(u"ESTATIST.marks"_qs);
        QString error;
        // The five flags tell which periods are written. Only period 1 is on, so just the first
        // label and value of each row matter here.
        QVERIFY2(StatisticsFile::write(path, written, {true, false, false, false, false}, &error), qPrintable(error));
        StatisticsFile::Content read;
        QVERIFY2(StatisticsFile::read(path, read, &error), qPrintable(error));
        QCOMPARE(read.title, written.title);
        QCOMPARE(read.foot, written.foot);
        QStringList labels, values;
        for (const Grid::Row& row : read.rows) {
            // Fields are padded to a fixed width in the file, and the padding is still there after
            // reading, so it is trimmed before comparing.
            labels << row[0].trimmed();
            values << row[1].trimmed();
        }
        QCOMPARE(labels, QStringList({"#FIM", "#SERIE", "#"}));
        QCOMPARE(values, QStringList({"10", "20", "30"}));
    }

    void wideValuesSurviveTheFile() {
        using OperationalStatistics::Grid;
        StatisticsFile::Content written;
        written.title << u"VIACAO PRIMEIRA"_qs;
        written.foot << u"(Linhas)"_qs;
        // The values have 11 and 12 characters, more than the 10 of the fields in the window's
        // file above. They sit in different periods and different rows, so a width taken from the
        // first row or the first period alone would cut one of them.
        Grid::Row wide{u"001"_qs, u"12345678.90"_qs, u"001"_qs, u"7"_qs};
        Grid::Row narrow{u"002"_qs, u"5"_qs, u"002"_qs, u"123456789012"_qs};
        written.rows = {wide, narrow};
        const QString path = m_dir.filePath(u"wide/ESTATIST.001"_qs);
        QString error;
        // Writing does not create the missing folder: it returns false and fills the error text.
        // The same call succeeds once the folder exists.
        QVERIFY(!StatisticsFile::write(path, written, {true, true, false, false, false}, &error));
        QVERIFY(!error.isEmpty()); // no such folder
        QVERIFY(QDir(m_dir.path()).mkpath(u"wide"_qs));
        QVERIFY2(StatisticsFile::write(path, written, {true, true, false, false, false}, &error), qPrintable(error));
        StatisticsFile::Content read;
        QVERIFY2(StatisticsFile::read(path, read, &error), qPrintable(error));
        QCOMPARE(read.title, written.title);
        QCOMPARE(read.foot, written.foot);
        QCOMPARE(read.rows.size(), 2);
        // Ten columns are a label and a value for each of five periods. Those of the three periods
        // left out must come back empty, not shifted or filled from their neighbours.
        for (int r = 0; r < 2; ++r)
            for (int column = 0; column < 10; ++column)
                QCOMPARE(read.rows.at(r)[column].trimmed(), written.rows.at(r)[column]);
    }
};

QTEST_MAIN(TestEstatOperac)
#include "tst_estat_operac.moc"
