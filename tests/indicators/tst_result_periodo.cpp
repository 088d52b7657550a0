/*
 * Checks the accounting result chart, which shows the balance of five account classes up to a
 * chosen month, and the list of that month's entries behind it. One month field controls the
 * build: a valid month enables the button, a refused or emptied one disables it. The chart
 * remembers the month it was built for, so a click still lists that month after the field has
 * changed. Most tests go through build() and clickDetail(), the latter returning both the rows and
 * the statement of the detail window.
 */
#include "app/u_principal.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/accounting/u_Ctb_c_ResultPeriodo.h"
#include "indicators/accounting/u_Ctb_g_ResultPeriodo.h"
#include "indicators/registry.h"

#include <QTemporaryDir>

using namespace gi;

using namespace IndicatorChecks;

class TestResultPeriodo : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TCtb_g_ResultPeriodo> open() { return openWindow<TCtb_g_ResultPeriodo>(); }
    // Hides the shared helper of the same name that other suites call with a start and an end
    // month; this window has a single month field.
    static void build(TCtb_g_ResultPeriodo* w, const QString& month) {
        type(w, u"d1"_qs, month);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
    }
    // Returns the values unrounded, so the expected balances have to match to the cent as the
    // window computed them.
    static QList<double> points(const TChartWindow* w, int series) {
        QList<double> v;
        for (int i = 0; i < w->chartView()->chart().series(series).Count(); ++i)
            v << w->chartView()->chart().series(series).YValue(i);
        return v;
    }
    // The detail shown by a click on the chart: its listing as text, and its statement.
    static std::pair<QList<QStringList>, QString> clickDetail(TCtb_g_ResultPeriodo* w, int series, int index) {
        ModalScript script;
        std::pair<QList<QStringList>, QString> shown;
        // Must be registered before the click that opens the window. The check of the caption
        // returns from the lambda alone when it fails; shown then stays empty and the caller's
        // comparison of the rows fails too. In clickDetail itself the macro could not be used,
        // because it returns without a value.
        script.steps[u"TCtb_c_ResultPeriodo"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TCtb_c_ResultPeriodo*>(d);
            QCOMPARE(detail->windowTitle(), u"Consulta do Resultado Contábil no Período"_qs);
            shown = {gridRows(detail), detail->listingSql()};
        };
        w->Chart1ClickSeries(series, index);
        return shown;
    }

private slots:
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "accounting.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(6, 1), u"TCtb_g_ResultPeriodo"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(6, 1)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // The opening balance as a whole number, then each month's debits and credits with their cents.
    void balancesUpToTheMonth_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QList<double>>("balances");
        // 1001 + (100.25 - 20.05) + (50 - 5) + (10.10 - 0.05); -500 - 300.01 - 0.01 - 0.01
        QTest::newRow("March") << "03/2003" << QList<double>{1136.25, -800.03, 0, 0, 0};
        // Compared with March, class 1 gains 1,000.00 and class 2 falls by 0.09, which proves that
        // the months after March are added up to the one chosen.
        QTest::newRow("December") << "12/2003" << QList<double>{2136.25, -800.12, 0, 0, 0};
    }
    void balancesUpToTheMonth() {
        QFETCH(QString, month);
        QFETCH(QList<double>, balances);
        MessageRecorder recorder;
        auto w = open();
        QVERIFY(!child<QPushButton>(w.get(), u"BitBtn1"_qs)->isEnabled());
        build(w.get(), month);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        for (int s = 0; s < 5; ++s)
            QCOMPARE(points(w.get(), s), balances);
        QCOMPARE(labels(w.get()),
                 QStringList({"ATIVO", "PASSIVO", "RECEITAS OPERACIONAI", "DESPESAS", "CUSTOS"})); // 20 characters
        // The colour belongs to the class, not to the balance: the last three classes all stand at
        // 0 and yet differ in colour.
        const QList<std::uint32_t> colours{ChartColours::kGoal, ChartColours::kBad, ChartColours::kGoal,
                                           ChartColours::kBad, ChartColours::kBad};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(bars(w.get()).ValueColor(i), colours.at(i));
        QCOMPARE(titles(w.get()),
                 QStringList({"VIACAO PRIMEIRA", "RESULTADO CONTÁBIL DO PERÍODO", "EXERCÍCIO " + month}));
        // The foot is one line holding a blank, which is not the same as having no foot.
        QCOMPARE(foot(w.get()), QStringList{" "});
    }

    void monthCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("messages");
        // Taken from the clock because the window completes a month typed alone with the current
        // year; a fixed year would fail after New Year.
        const QString year = QString::number(QDate::currentDate().year());
        QTest::newRow("month only") << "03"
                                    << "03/" + year << true << QStringList{};
        // A refused month is wiped: what remains is the bare mask, two blanks, the slash and four
        // blanks.
        QTest::newRow("month 13") << "13/2003"
                                  << "  /    " << false << QStringList{"Mês de Competência não existe"};
        QTest::newRow("two-digit year") << "03/03"
                                        << "  /    " << false
                                        << QStringList{"Indique o ano de Competência corretamente"};
        QTest::newRow("emptied") << ""
                                 << "  /    " << false << QStringList{};
    }
    void monthCheck() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        QFETCH(QStringList, messages);
        MessageRecorder recorder;
        auto w = open();
        // Starts from a valid month, so that the later state of field and button is the work of
        // the second entry.
        type(w.get(), u"d1"_qs, u"03/2003"_qs);
        QVERIFY(w->montarButton()->isEnabled());
        type(w.get(), u"d1"_qs, typed);
        QCOMPARE(w->d1()->Text(), shown);
        QCOMPARE(w->montarButton()->isEnabled(), enabled);
        QCOMPARE(recorder.texts(), messages);
    }

    // Any class lists every entry of the month once, although the account codes also exist in another chart of
    // accounts; the amount goes under "DÉBITO" or "CRÉDITO" by the entry's kind.
    void entriesOfTheMonth() {
        auto w = open();
        build(w.get(), u"03/2003"_qs);
        // The click is on class 2, yet the rows of account 1000 are expected too: the class does
        // not narrow the list.
        const auto [rows, sql] = clickDetail(w.get(), 1, 1); // the bar of class 2
        QVERIFY(sql.contains(u" AND C_PC='001'"_qs));
        // The third entry's kind is neither debit nor credit, so it is listed with both amount
        // columns blank.
        QCOMPARE(rows, QList<QStringList>({{"05/03/2003", "1000", "ATIVO", "COMPRA A VISTA", "10.10", ""},
                                           {"06/03/2003", "1000", "ATIVO", "ESTORNO", "", "0.05"},
                                           {"07/03/2003", "2000", "PASSIVO", "AJUSTE", "", ""}}));
        // the month's debits less credits of account 1000 are what March added to class 1
        type(w.get(), u"d1"_qs, u"02/2003"_qs);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        // Up to February class 1 stands at 1001 + 80.20 + 45 = 1,126.20, and 1,136.25 - 1,126.20 =
        // 10.05, the same as 10.10 - 0.05 from the rows above.
        QCOMPARE(1136.25 - bars(w.get()).YValue(0), 10.10 - 0.05);
    }

    // After the month field was refused, the chart on screen still lists the month it was built for.
    void drillDownUsesTheBuiltMonth() {
        MessageRecorder recorder;
        auto w = open();
        build(w.get(), u"03/2003"_qs);
        type(w.get(), u"d1"_qs, u"13/2003"_qs);
        QVERIFY(!w->montarButton()->isEnabled());
        // The button is disabled, so this click neither rebuilds nor clears the chart.
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(points(w.get(), 1).size(), 5); // the chart stays
        const auto [rows, sql] = clickDetail(w.get(), 4, 0);
        // The statement still names March 2003 although 13/2003 was typed last, so the month comes
        // from the build and not from the field.
        QVERIFY(sql.contains(u" AND L_mes =03\n AND L_Ano =2003"_qs));
        QCOMPARE(rows.size(), 3);
        // Exactly one message: it came from the refused month, and neither the dead click nor the
        // drill-down added another.
        QCOMPARE(recorder.texts(), QStringList{"Mês de Competência não existe"});
    }
};

// Creates the QApplication and runs the slots in the order they are declared, with initTestCase
// first and cleanupTestCase last.
QTEST_MAIN(TestResultPeriodo)
#include "tst_result_periodo.moc"
