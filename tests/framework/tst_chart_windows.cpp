/*
 * Runs a monthly chart window, its daily twin and a day's detail grid against a fixture database
 * and checks what a user would see. The three small windows supply titles, SQL and the next window
 * to open, while the framework base classes do the building, clicking and clearing. Control goes
 * from a month point to the daily window, and from a day point to the detail grid. The tests share
 * one database, one main window with its period list, and the global company code, so
 * openMonthly() sets the code again before each monthly window. Months must be entered by moving
 * the focus, because leaving a field is what triggers its check.
 */
#include "framework/build_progress.h"
#include "framework/chart_view.h"
#include "framework/daily_chart_window.h"
#include "framework/detail_window.h"
#include "framework/entry_field.h"
#include "framework/modal_host.h"
#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "framework/window_registry.h"
#include "ui_support.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

// A small indicator on the table VALS: the monthly window, its daily twin and the detail of a day.
class TTest_c : public TDetailWindow {
    Q_OBJECT
public:
    // Each column brings its own ORDER BY clause, starting with a space, so baseStatement()
    // contains no ordering of its own.
    explicit TTest_c(QWidget* owner, QString day)
        : TDetailWindow(owner, {{u"V_DAT"_qs, u"DIA"_qs, 90, Qt::AlignHCenter, u" ORDER BY V_DAT"_qs},
                                {u"V_QTD"_qs, u"QTD"_qs, 90, Qt::AlignRight, u" ORDER BY V_QTD"_qs}}),
          m_day(std::move(day)) {}

protected:
    QString caption() const override { return u"Consulta Valores em "_qs + m_day; }
    // The company is read from the global code when the statement is built, not when the window is
    // constructed. V_DAT is compared for equality, so the grid holds the records of a single day:
    // 02/02/2024 gives one row in drillDownsAndTheCompanyMend().
    QStringList baseStatement() const override {
        return {u"SELECT * FROM VALS NOHOLDLOCK WHERE V_EMP="_qs + quoted(Generic::companyCode) + u" AND V_DAT="_qs +
                sqlDate(PeriodList::entryDate(m_day))};
    }

private:
    QString m_day;
};

// The line range L1-L2 of both test windows, carried from the monthly window into the daily one.
void carryLines(TChartWindow* w) {
    // Both constructors call this, so the two windows have fields with the same names, L1 and L2,
    // and a value typed in one has a counterpart in the other. The range takes no part in the SQL
    // of entryValue(): typing 010 in L1 changes what the daily window shows in its field, not the
    // values charted.
    TTextEdit* first = w->addCodeField(u"L1"_qs, u"Linha Inicial:"_qs, 3, 2, 0);
    w->carriesRanges(first, w->addCodeField(u"L2"_qs, u"Linha Final:"_qs, 3, 2, 1));
}

// The daily window, which colours by AtOrBelow. It can be reached from a month point of TTest_g2
// or opened directly with openFor(), as dailyWindowKeepsZeroDaysByDefault() does.
class TTest_g : public TDailyChartWindow, public OpenInstance<TTest_g> {
    Q_OBJECT
public:
    // The window its monthly twin opens drops the days without a value; a daily window keeps them by default.
    explicit TTest_g(QWidget* owner, bool dropsZeroDays = true)
        : TDailyChartWindow(owner, {.goalKey = u"TST_01_D"_qs,
                                    .colourRule = ColourRule::AtOrBelow,
                                    .dropsEntriesWithoutValue = dropsZeroDays}) {
        setWindowTitle(u"Gráfico de Teste (Diário)"_qs);
        carryLines(this);
    }

protected:
    QStringList titleLines() const override {
        return {u"VALORES NO PERÍODO DE "_qs + Per1()->Text() + u" a "_qs + Per2()->Text()};
    }
    // Gives the total of one day for the current company. SUM over no rows yields NULL, which is
    // read here as 0, and that is the value that makes a day disappear when dropsZeroDays is set.
    double entryValue(const QString& entry) override {
        m_query1.Close();
        // Add() appends to the statement text, so without Clear() the statement for the second day
        // would follow the one for the first.
        m_query1.SQL().Clear();
        m_query1.SQL().Add(u"SELECT SUM(V_QTD) FROM VALS NOHOLDLOCK WHERE V_EMP="_qs + quoted(Generic::companyCode) +
                           u" AND V_DAT="_qs + sqlDate(PeriodList::entryDate(entry)));
        m_query1.Open();
        return m_query1.Fields(0).AsFloat();
    }
    QDialog* detailWindow() override { return new TTest_c(this, chosenDay()); }
};

// The monthly window. Its traits name the goal key, which the goals editor later receives as its
// request key, and the daily window that a month point opens.
class TTest_g2 : public TMonthlyChartWindow, public OpenInstance<TTest_g2> {
    Q_OBJECT
public:
    explicit TTest_g2(QWidget* owner)
        : TMonthlyChartWindow(owner, {.goalKey = u"TST_01_M"_qs, .daily = &dailyWindowOf<TTest_g>}) {
        setWindowTitle(u"Gráfico de Teste (Mensal)"_qs);
        carryLines(this);
    }
    QString failFrom; // entries from this month on run a statement the server rejects

protected:
    QStringList titleLines() const override {
        return {u"VALORES NO PERÍODO DE "_qs + d1()->Text() + u" a "_qs + d2()->Text()};
    }
    double entryValue(const QString& entry) override {
        // The comparison is for equality, so just the month named in failFrom gets the rejected
        // statement. Later months are not reached, because the build ends at the error.
        const bool fail = !failFrom.isEmpty() && PeriodList::monthlyLabel(entry) == failFrom;
        m_query1.Close();
        m_query1.SQL().Clear();
        // One statement is put together from two Add() calls, the second starting with a space
        // before AND. The bounds are inclusive: the entry for 02/2024 covers 01/02/2024 to
        // 29/02/2024.
        m_query1.SQL().Add(u"SELECT SUM(V_QTD) FROM "_qs + (fail ? u"NO_TABLE"_qs : u"VALS"_qs) +
                           u" NOHOLDLOCK WHERE V_EMP="_qs + quoted(Generic::companyCode));
        m_query1.SQL().Add(u" AND V_DAT>="_qs + sqlDate(firstDay(entry)) + u" AND V_DAT<="_qs +
                           sqlDate(lastDay(entry)));
        m_query1.Open();
        // The monthly total is read as an integer and then widened, whereas the daily window reads
        // a float.
        return static_cast<double>(m_query1.Fields(0).AsInteger());
    }
};

// Slots run in the order of declaration on the same fixture data. In January to March 2024 company
// 001 totals 100, 95 and 200, with a current goal of 100 and a future goal of 80; most expected
// lists below are built from these numbers.
class TestChartWindows : public QObject {
    Q_OBJECT
private:
    // Members are destroyed in reverse order, so the main window goes before the database it was
    // started on, and the directory goes last.
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<TPrincipal> m_principal;

    // Types the months as a user would, leaving each field by moving the focus on.
    static void setMonths(TMonthlyChartWindow* w, const QString& from, const QString& to) {
        // Setting the text alone does not run the month check; losing the focus does. The last
        // move, to the company list, is there so that d2 is left and checked as well.
        w->d1()->setFocus();
        w->d1()->setText(from);
        w->d2()->setFocus();
        w->d2()->setText(to);
        w->companies()->setFocus();
    }
    // Series 1 holds the bars, including the goal points at both ends: three months give five
    // values. Series 4, the pie, holds the months alone, so the same index means a different month
    // there.
    static QList<double> values(TChartWindow* w, int series = 1) {
        QList<double> v;
        const Series& s = w->chartView()->chart().series(series);
        for (int i = 0; i < s.Count(); ++i)
            v << s.YValue(i);
        return v;
    }
    static QStringList labels(TChartWindow* w, int series = 1) {
        QStringList l;
        const Series& s = w->chartView()->chart().series(series);
        for (int i = 0; i < s.Count(); ++i)
            l << s.XLabel(i);
        return l;
    }
    std::unique_ptr<TTest_g2> openMonthly() {
        // Tests that pick another company change this global, so it is put back before the window
        // reads it.
        Generic::companyCode = u"001"_qs;
        auto w = std::make_unique<TTest_g2>(m_principal.get());
        // Focus changes reach the fields only in an active window, and the month checks depend on
        // them. QVERIFY cannot be used here because it returns without a value, hence qFatal.
        if (!showActive(w.get()))
            qFatal("window not active");
        return w;
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        // A failure here makes Qt Test skip all the test slots, so none of them runs without a
        // database.
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/shell.sql"));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/goals.sql"));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/values.sql"));
        m_principal = startPrincipal(*m_db, m_dir.path());
        // A fixed seed makes the random chart colours repeat from run to run.
        ChartColours::seedRandom(1);
    }
    void cleanupTestCase() { m_principal.reset(); }

    void layoutAndActivation() {
        auto w = openMonthly();
        QCOMPARE(w->size(), QSize(792, 566));
        QCOMPARE(w->companies()->count(), 3);
        QCOMPARE(w->companies()->currentText(), u"001 VIACAO PRIMEIRA"_qs);
        QVERIFY(!w->montarButton()->isEnabled());
        QVERIFY(w->d1()->hasFocus());
        QVERIFY(child<QToolButton>(w.get(), u"tipo2"_qs)->isChecked());
        QVERIFY(child<QToolButton>(w.get(), u"v3d"_qs)->isChecked());
        QCOMPARE(child<QToolButton>(w.get(), u"tipo3"_qs)->toolTip(), u"Grafico de Barra Horiz"_qs);
        // Enter moves from field to field
        QTest::keyClicks(w->d1(), u"01"_qs);
        QTest::keyClick(w->d1(), Qt::Key_Return);
        QVERIFY(w->d2()->hasFocus());
    }

    // An empty message marks input that is accepted, possibly completed or normalised into the
    // text in "after". For rejected input "after" is the blank mask, two spaces, a slash and four
    // spaces.
    void monthCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");
        // A missing year is filled in with the current one, so the expectation has to be computed
        // at run time.
        const QString year = QString::number(QDate::currentDate().year());
        QTest::newRow("month 13") << "13/2024"
                                  << "Mês de Competência não existe"
                                  << "  /    ";
        QTest::newRow("month 00") << "00/2024"
                                  << "Mês de Competência não existe"
                                  << "  /    ";
        QTest::newRow("no year") << "05/    "
                                 << ""
                                 << "05/" + year;
        QTest::newRow("two-digit year") << "05/24  "
                                        << "Indique o ano de Competência corretamente"
                                        << "  /    ";
        QTest::newRow("blank inside the year") << "05/2 24"
                                               << "Indique o ano de Competência corretamente"
                                               << "  /    ";
        QTest::newRow("year 0000") << "05/0000"
                                   << "Indique o ano de Competência corretamente"
                                   << "  /    ";
        QTest::newRow("valid") << "05/2024"
                               << ""
                               << "05/2024";
        QTest::newRow("one-digit month") << "5 /2024"
                                         << ""
                                         << "05/2024";
    }
    void monthCheck() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, after);
        MessageRecorder recorder;
        auto w = openMonthly();
        w->d1()->setText(typed);
        w->d2()->setFocus(); // leaving d1
        QCOMPARE(recorder.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(w->d1()->Text(), after);
        // Rejected input brings the focus back to d1, while accepted input lets it move on to d2.
        QCOMPARE(w->d1()->hasFocus(), !message.isEmpty());
        // One valid month is not enough to build, so the button stays disabled even in the rows
        // that are accepted.
        QVERIFY(!w->montarButton()->isEnabled());
    }

    void reversedPeriodShowsOnlyTheGoalPoints() {
        MessageRecorder recorder;
        auto w = openMonthly();
        setMonths(w.get(), u"05/2024"_qs, u"03/2024"_qs);
        QCOMPARE(recorder.texts(), QStringList{"Competência Final menor que a Inicial."});
        QVERIFY(w->montarButton()->isEnabled()); // this indicator keeps d2
        // The build still runs, but a period from 05/2024 to 03/2024 contains no months. That
        // leaves the two goal points in the bars and nothing in the pie.
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "Meta Futura"}));
        QCOMPARE(values(w.get()), QList<double>({100, 80}));
        QCOMPARE(w->chartView()->chart().series(4).Count(), 0);
    }

    void monthlyBuild() {
        auto w = openMonthly();
        setMonths(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        // This is a reference to the live chart, so the checks after each click read the state
        // that click left behind.
        const Chart& chart = w->chartView()->chart();
        QCOMPARE(chart.title().lines(), QStringList({"VIACAO PRIMEIRA", "VALORES NO PERÍODO DE 01/2024 a 03/2024"}));
        QCOMPARE(chart.foot().lines(), QStringList{"Período"});
        QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "01/2024", "02/2024", "03/2024", "Meta Futura"}));
        // The months exceed their goals: 100 > 93.3333, 95 > 86.6667 and 200 > 80. Points 0 and 4
        // are the goals themselves and have their own colour.
        QCOMPARE(values(w.get()), QList<double>({100, 100, 95, 200, 80}));
        // goal line 93.3333, 86.6667, 80: rule above
        const Series& bars = chart.series(1);
        QCOMPARE(bars.ValueColor(0), ChartColours::kGoal);
        QCOMPARE(bars.ValueColor(1), ChartColours::kGood);
        QCOMPARE(bars.ValueColor(2), ChartColours::kGood);
        QCOMPARE(bars.ValueColor(4), ChartColours::kGoal);
        QCOMPARE(chart.series(4).Count(), 3);
        // The build fills the main window's period list with one entry per month, written as the
        // month's last day. entryValue() receives entries of this kind.
        QCOMPARE(m_principal->meses()->count(), 3);
        QCOMPARE(m_principal->meses()->item(2)->text(), u"31/03/2024"_qs);
        // chart type buttons: one series at a time, marks with the legend button, pie not orthogonal
        QVERIFY(bars.Active() && !chart.series(0).Active());
        QTest::mouseClick(child<QToolButton>(w.get(), u"tipo5"_qs), Qt::LeftButton);
        QVERIFY(chart.series(4).Active() && !bars.Active());
        QVERIFY(!chart.orthogonal());
        QTest::mouseClick(child<QToolButton>(w.get(), u"legenda"_qs), Qt::LeftButton);
        QVERIFY(chart.series(0).marksVisible() && chart.series(4).marksVisible());
        QTest::mouseClick(child<QToolButton>(w.get(), u"v3d"_qs), Qt::LeftButton);
        QVERIFY(!chart.View3D());
    }

    // A period of more than ten years (a year mistyped) asks first; "Não" leaves the chart as it was.
    void longPeriodAsksFirst() {
        MessageRecorder recorder;
        auto w = openMonthly();
        setMonths(w.get(), u"01/2000"_qs, u"12/2020"_qs);
        // Drops whatever was recorded while the months were typed, so that the question is the
        // only text compared.
        recorder.clear();
        // The answer must be set before the click, because the question is asked and answered
        // while the click is being handled.
        Messages::setQuestionAnswer(false);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(recorder.texts(), QStringList{"O período tem 252 meses. Deseja montar o gráfico assim mesmo?"});
        QCOMPARE(labels(w.get()), QStringList{});
        Messages::setQuestionAnswer(true);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        // January 2000 to December 2020 is 21 years of 12 months, 252 points, plus the two goal
        // points.
        QCOMPARE(labels(w.get()).size(), 252 + 2);
        // ten years build without a question
        recorder.clear();
        // Exactly 120 months, the longest period that still builds without asking.
        setMonths(w.get(), u"01/2011"_qs, u"12/2020"_qs);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(recorder.texts(), QStringList{});
        QCOMPARE(labels(w.get()).size(), 120 + 2);
    }

    // The dashed goal line shows the goals the points are coloured against: one per point, from goal point to goal
    // point; a company choice clears it with the chart.
    void goalLineIsTheColoursGoal() {
        auto w = openMonthly();
        setMonths(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        w->montarClick();
        const Chart& chart = w->chartView()->chart();
        const auto& goals = chart.goalLine();
        const Series& bars = chart.series(1);
        QCOMPARE(goals.size(), std::size_t(bars.Count()));
        // The fall from 100 to 80 over three months is a step of 6.6667: 100, 93.3333, 86.6666. A
        // third step would give 79.9999, so the last month is set to the goal of 80 itself, and
        // the future goal point repeats it.
        const QList<double> expected{100, 93.3333, 86.6666, 80, 80}; // steps of whole 1/10000 units, ending on the goal
        for (int i = 0; i < bars.Count(); ++i) {
            // An entry may hold no goal, so its presence is checked before it is dereferenced
            // below.
            QVERIFY(goals[std::size_t(i)]);
            QVERIFY2(qAbs(*goals[std::size_t(i)] - expected[i]) < 1e-9, qPrintable(QString::number(i)));
        }
        for (int i = 1; i + 1 < bars.Count(); ++i) // rule above: good when the value exceeds the goal
            QCOMPARE(bars.ValueColor(i) == ChartColours::kGood, bars.YValue(i) > *goals[std::size_t(i)]);
        QVERIFY(!w->chartView()->chartLayout().axes.goalLine.empty());
        // the goal points open nothing, the months do
        QVERIFY(!w->drillsDown(1, 0) && w->drillsDown(1, 1) && !w->drillsDown(1, 4) && w->drillsDown(4, 0));
        QVERIFY(!chart.noRecords() && !w->chartView()->chartLayout().notice);
        w->todas_as_empresasClick();
        QVERIFY(chart.goalLine().empty());
    }

    // A period without records keeps its goal points and says over the plot that it found nothing.
    void periodWithoutRecordsSaysSo() {
        auto w = openMonthly();
        setMonths(w.get(), u"01/2020"_qs, u"02/2020"_qs);
        w->montarClick();
        const Chart& chart = w->chartView()->chart();
        // Months without rows total 0 and are still drawn between the goal points, so the values
        // alone do not tell an empty period from one of real zeros; noRecords() carries that.
        QCOMPARE(values(w.get()), QList<double>({100, 0, 0, 80}));
        QVERIFY(chart.noRecords());
        const ChartLayout& layout = w->chartView()->chartLayout();
        QVERIFY(layout.notice && layout.axes.visible);
        QCOMPARE(layout.notice->lines, QStringList{"Nenhum registro no período"});
        QCOMPARE(layout.axes.categoryLabels.size(), std::size_t(4));
        w->todas_as_empresasClick();
        QVERIFY(!chart.noRecords());
    }

    void drillDownsAndTheCompanyMend() {
        auto w = openMonthly();
        QTest::keyClicks(child<QLineEdit>(w.get(), u"L1"_qs), u"010"_qs);
        setMonths(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        w->montarClick();
        ModalScript script;
        QStringList dailyPeriod;
        QList<double> dailyValues;
        QString detailCaption;
        int detailRows = -1;
        // Steps are keyed by class name and run while that window is open, which is what makes the
        // static_cast in each step valid.
        script.steps[u"TTest_c"_qs] = [&](QDialog* d) {
            detailCaption = d->windowTitle();
            detailRows = static_cast<TDetailWindow*>(d)->gridModel()->rowCount();
        };
        script.steps[u"TTest_g"_qs] = [&](QDialog* d) {
            auto* daily = static_cast<TTest_g*>(d);
            // The state is copied into locals of the test because the comparisons are made after
            // Chart1ClickSeries() has returned.
            dailyPeriod << daily->Per1()->Text() << daily->Per2()->Text() << daily->Dias()->currentText()
                        << child<QLineEdit>(daily, u"L1"_qs)->text() << child<QLineEdit>(daily, u"L2"_qs)->text();
            dailyValues = values(daily);
            // the days of the period, and a click on the second day point (02/02) opens its records
            dailyPeriod << QString::number(m_principal->meses()->count());
            // Index 0 is the goal point, so index 2 is the second day drawn. The detail window
            // opens inside this step, nested in the daily one.
            daily->Chart1ClickSeries(1, 2);
            // another company chosen in the daily window
            daily->companies()->setCurrentIndex(1);
            daily->todas_as_empresasClick();
            // A failed QCOMPARE here returns from the lambda only; the test function itself goes
            // on.
            QCOMPARE(Generic::companyCode.value(), u"002"_qs);
        };
        w->Chart1ClickSeries(1, 2); // 02/2024
        QCOMPARE(script.opened, QStringList({"TTest_g", "TTest_c"}));
        // The final 29 is the length of the main window's period list, now refilled with the days
        // of February 2024. It counts the days without a value too, although they get no point.
        QCOMPARE(dailyPeriod, QStringList({"01/02/2024", "29/02/2024", "Todos os dias", "010", "", "29"}));
        // Between the goals 40 and 30 lie the days 01/02, 02/02 and 29/02. Their 30 + 40 + 25
        // makes 95, the February bar of the monthly chart.
        QCOMPARE(dailyValues, QList<double>({40, 30, 40, 25, 30})); // zero days get no point
        QCOMPARE(detailCaption, u"Consulta Valores em 02/02/2024"_qs);
        QCOMPARE(detailRows, 1);
        QCOMPARE(Generic::companyCode.value(), u"001"_qs); // back on the company the monthly window shows

        // goal points do nothing; the pie opens its own month, although the daily chart refilled the period list
        script.opened.clear();
        w->Chart1ClickSeries(1, 0);
        w->Chart1ClickSeries(1, 4);
        QVERIFY(script.opened.isEmpty());
        script.steps[u"TTest_g"_qs] = [&](QDialog* d) { dailyPeriod = {static_cast<TTest_g*>(d)->Per1()->Text()}; };
        // The pie has no goal points, so index 2 is the third month, 03/2024, while index 2 in the
        // bars was 02/2024.
        w->Chart1ClickSeries(4, 2);
        QCOMPARE(script.opened, QStringList{"TTest_g"});
        QCOMPARE(dailyPeriod, QStringList{"01/03/2024"});
    }

    // Without a word in its traits a daily window draws every day of its period, those without a value at 0.
    void dailyWindowKeepsZeroDaysByDefault() {
        Generic::companyCode = u"001"_qs;
        // Passing false stands for the framework default, as opposed to the dropping variant used
        // from the monthly window.
        TTest_g w(m_principal.get(), false);
        QVERIFY(showActive(&w));
        w.openFor({QDate(2024, 2, 1), QDate(2024, 2, 29)}, {});
        w.montarClick();
        const QList<double> points = values(&w);
        QCOMPARE(points.size(), 29 + 2); // and the two goal points
        // Cuts off the goal point at each end, so index 0 is 01/02 and index 28 is 29/02. Three of
        // the 29 days have a value, which leaves 26 zeros.
        const QList<double> days = points.mid(1, 29);
        QCOMPARE(days.count(0.0), 29 - 3);
        QCOMPARE((QList<double>{days.at(0), days.at(1), days.at(28)}), QList<double>({30, 40, 25}));
    }

    void failingStatementKeepsEarlierPoints() {
        MessageRecorder recorder;
        auto w = openMonthly();
        w->failFrom = u"02/2024"_qs;
        setMonths(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(recorder.all().size(), 1);
        QCOMPARE(recorder.all().first().kind, ShownMessage::Kind::Error);
        // The current goal goes in before the months and the future goal after them. An error at
        // the second month therefore leaves the first goal and January, without "Meta Futura".
        QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "01/2024"}));
        // the window stays usable
        w->failFrom.clear();
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(labels(w.get()).size(), 5);
    }

    // A build that runs past its delay shows its progress and a busy cursor; Esc stops it, the chart is left empty
    // without a message, and the window builds again at once.
    void escCancelsALongBuild() {
        MessageRecorder recorder;
        auto w = openMonthly();
        setMonths(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        // With no delay the progress display appears at once, so the test needs no slow build. The
        // guard restores the delay even when a failed check returns early.
        BuildProgress::setDelay(0);
        const auto restore = qScopeGuard([] { BuildProgress::setDelay(1000); });
        bool shown = false, busy = false;
        // The click is handled synchronously, so this runs during the build only because the build
        // processes events. If it did not, both flags would still be false at the checks below.
        QTimer::singleShot(0, w.get(), [&] {
            shown = child<QWidget>(w.get(), u"progresso"_qs)->isVisible();
            busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            QTest::keyClick(w->montarButton(), Qt::Key_Escape);
        });
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QVERIFY(shown);
        QVERIFY(busy);
        QVERIFY2(recorder.all().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        // Unlike a failed statement, a cancelled build keeps none of the points it had already
        // drawn.
        QCOMPARE(labels(w.get()), QStringList());
        QVERIFY(!child<QWidget>(w.get(), u"progresso"_qs)->isVisible());
        // A busy cursor left on the override stack would stay in force for the whole application,
        // so none may remain.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(w->montarButton()->isEnabled());
        BuildProgress::setDelay(1000);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(values(w.get()), QList<double>({100, 100, 95, 200, 80}));
    }

    void companyChoiceClearsAndGoalsEditorOpens() {
        auto w = openMonthly();
        setMonths(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        w->montarClick();
        w->companies()->setCurrentIndex(1);
        // The test calls the choice handler itself after setting the index; the company code, the
        // status panel and the cleared chart are checked after that call.
        w->todas_as_empresasClick();
        QCOMPARE(Generic::companyCode.value(), u"002"_qs);
        QCOMPARE(m_principal->statusPanel(1), u"Licenciado para 002 VIACAO SEGUNDA"_qs);
        QCOMPARE(w->chartView()->chart().series(1).Count(), 0);
        QVERIFY(!w->montarButton()->isEnabled());
        ModalScript script;
        QString key, caption;
        script.steps[u"TEditar_Metas"_qs] = [&](QDialog* editor) {
            // The request key is read while the editor is open. It must be the monthly goal key
            // from the traits of TTest_g2, not the daily one.
            key = Generic::requestKey;
            caption = editor->windowTitle();
        };
        QTest::mouseClick(child<QPushButton>(w.get(), u"BitBtn1"_qs), Qt::LeftButton);
        QCOMPARE(script.opened, QStringList{"TEditar_Metas"});
        QCOMPARE(key, u"TST_01_M"_qs);
        // the editor names the indicator and the company it edits
        QCOMPARE(caption, u"Editar Metas — "_qs + w->windowTitle() + u" — 002 VIACAO SEGUNDA"_qs);
        Generic::companyCode = u"001"_qs;
    }

    void closingEmptiesTheInputs() {
        auto w = openMonthly();
        setMonths(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        w->montarClick();
        // Closing does not delete the window, which the unique_ptr still owns, so its fields and
        // chart can be inspected afterwards.
        w->reject();
        QCOMPARE(w->d1()->Text(), u"  /    "_qs);
        QCOMPARE(w->chartView()->chart().series(1).Count(), 0);
    }
};

// The Q_OBJECT classes are defined in this source file rather than in a header, so the moc output
// has to be included at its end.
QTEST_MAIN(TestChartWindows)
#include "tst_chart_windows.moc"
