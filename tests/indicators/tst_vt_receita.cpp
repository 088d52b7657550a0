/*
 * Checks the three windows that show transport vouchers as a percentage of net revenue. One set of
 * SQL fixtures is loaded before the first test, and each test then opens its own window, fills its
 * fields and builds the chart. The drill-down test follows one click from the monthly chart to the
 * daily chart and on to the list of sheets. There the dialogs are handled by scripted steps that
 * run while the click is still being processed, and most results are compared after it returns.
 */
#include "app/u_principal.h"
#include "core/formats.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/registry.h"
#include "indicators/revenue/u_Rec_c_VtReceita.h"
#include "indicators/revenue/u_Rec_g2_VtReceita.h"
#include "indicators/revenue/u_Rec_g_VtReceita.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace gi;

using namespace IndicatorChecks;

// Voucher share on trips.sql and vouchers.sql, by the day an entry is billed to. Company 001 in February: fares
// 450 + 10 + 100 (10/02) + 50 (12/02) = 610, less the deduction 12 (11/02) and the control amount 50 (10/02) = 548
// net; vouchers 82 + 10 = 92, so 16.7883 %. In March the deduction 15 and the control amount 20 exceed the fares
// 30: 0 % despite vouchers of 8. On 10/02 alone: 92 of 560 - 50 = 18.0392 %.
class TestVtReceita : public IndicatorSuite {
    Q_OBJECT
private:
    // The mark a point of a series shows.
    static QString mark(const TChartWindow* w, int series, int index) {
        // The text is made with the format of the series itself, so one share can read differently
        // from series to series.
        const Series& s = w->chartView()->chart().series(series);
        return formatNumber(s.YValue(index), s.valueFormat());
    }

private slots:
    void initTestCase() {
        // The expected figures are totals over exactly these fixtures: a row added to one of them
        // for company 001 or 002 in February or March 2024 can change the shares below.
        QVERIFY(startOn({"shell.sql", "goals.sql", "trips.sql", "catalogues.sql", "vouchers.sql"}));
        // The class name is only text, so the next check makes sure that the registry knows a
        // window under that same name.
        QCOMPARE(TPrincipal::windowClassFor(2, 2), u"TRec_g2_VtReceita"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(2, 2)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // Lines are plain text of any length: "0020" is kept whole and lets only line 002 through.
    void monthlyShare_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("L2");
        QTest::addColumn<QList<double>>("shares");
        QTest::addColumn<QStringList>("rangeTitle");
        QTest::newRow("company 001") << "001"
                                     << ""
                                     << "" << QList<double>{16.7883, 0} << QStringList();
        // Compared as text, "002" is a prefix of "0020" and so sorts before it, while "001" falls
        // below the range and "003" above it. Both limits also appear as typed in an extra title
        // line, which the rows with empty limits don't have.
        QTest::newRow("company 001, line 002") << "001"
                                               << "002"
                                               << "0020" << QList<double>{100, 0} << QStringList{"Da linha 002 a 0020"};
        QTest::newRow("company 002 reads no control amount") << "002"
                                                             << ""
                                                             << "" << QList<double>{25, 0} << QStringList();
    }
    void monthlyShare() {
        QFETCH(QString, company);
        QFETCH(QString, L1);
        QFETCH(QString, L2);
        QFETCH(QList<double>, shares);
        QFETCH(QStringList, rangeTitle);
        auto w = openWindow<TRec_g2_VtReceita>(company);
        type(w.get(), u"L1"_qs, L1);
        type(w.get(), u"L2"_qs, L2);
        // The line limits are typed first, because the chart is built from what the fields hold at
        // that moment.
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        QCOMPARE(values(w.get()), shares);
        // The label at position 0 is passed over: the two months stand at positions 1 and 2.
        QCOMPARE(labels(w.get()).mid(1, 2), QStringList({"02/2024", "03/2024"}));
        // The first title is left out of the comparison. The range title is appended, so an empty
        // list demands that no further title follows the period.
        QCOMPARE(titles(w.get()).mid(1),
                 QStringList({"PERCENTUAL DE VALE TRANSPORTE S/RECEITA", "No período de 02/2024 a 03/2024"}) +
                     rangeTitle);
        QCOMPARE(foot(w.get()), QStringList{"Período"});
    }

    // Lower is better: February's share lies on the goal line and is green, as is March's 0.
    void monthlyStatementsAndColours() {
        auto w = openWindow<TRec_g2_VtReceita>();
        type(w.get(), u"d1"_qs, u"02/2024"_qs);
        type(w.get(), u"d2"_qs, u"03/2024"_qs);
        // Only the click is traced, so statements run while the window opens or its fields are
        // typed in can't satisfy the order check below.
        const QString sql = traced([&] { QTest::mouseClick(w->montarButton(), Qt::LeftButton); });
        QCOMPARE(colours(w.get()), QList<std::uint32_t>({ChartColours::kGood, ChartColours::kGood}));
        // per month: revenue, deductions, control amounts, vouchers
        const QStringList order{u"S_TIP=0"_qs, u"S_TIP=1"_qs, u"FROM CONTROLE"_qs, u"S_TIP=2"_qs};
        // Each search starts at the previous hit, and a text that isn't found gives -1. A step
        // that is missing, or that stands only before the one preceding it, therefore fails the
        // comparison with the last position.
        qsizetype at = 0;
        for (const QString& step : order) {
            const qsizetype next = sql.indexOf(step, at);
            QVERIFY2(next > at, qPrintable(step));
            at = next;
        }
        // The typed month becomes a range of whole days, here up to the 29th because 2024 is a
        // leap year.
        QVERIFY(sql.contains(u" AND R_DAF>='2024-02-01' AND R_DAF<='2024-02-29'\n AND R_SEC=S_COD AND S_TIP=2"_qs));
    }

    // Month → days → sheets. The daily chart has a point for every day, 0 % for a day of fares without vouchers;
    // the sheets show their own three values in any order they are listed, each sheet read once.
    void drillDownToTheSheets() {
        auto w = openWindow<TRec_g2_VtReceita>();
        type(w.get(), u"L1"_qs, u""_qs);
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);

        // The steps are keyed by window class and must be in place before the click that opens the
        // first dialog. They copy what the dialogs show into the locals below, which outlive the
        // dialogs.
        ModalScript script;
        QString per1, per2, carried, caption, lastDayItem, weekdayLabel;
        QStringList dailyTitles, marks;
        QList<double> daily;
        QList<std::uint32_t> dailyColours;
        QList<QStringList> byGuia, byDriver;
        QString driverOrder;
        script.steps[u"TRec_g_VtReceita"_qs] = [&](QDialog* d) {
            auto* chart = static_cast<TRec_g_VtReceita*>(d);
            per1 = chart->Per1()->Text();
            per2 = chart->Per2()->Text();
            lastDayItem = chart->Dias()->itemText(8);
            // The label is found through its buddy, the Dias combo box, so the check also proves
            // that the two are linked.
            for (auto* label : chart->findChildren<QLabel*>())
                if (label->buddy() == chart->Dias())
                    weekdayLabel = label->text();
            daily = values(chart);
            dailyColours = colours(chart);
            dailyTitles = titles(chart);
            // Points of the chart count from 1 for the first day, while the list from values()
            // counts from 0: 10/02 is point 10 here and index 9 in daily. Series 0 shows 18.0392
            // as "18.0 %", series 1 as "18 %" and series 2 as "18.0".
            marks = {mark(chart, 0, 10), mark(chart, 1, 10), mark(chart, 0, 12), mark(chart, 1, 12),
                     mark(chart, 2, 10)};
            // Clicking the point of 10/02 opens the list of sheets for that day, so the next
            // scripted step runs inside this call. Afterwards d1 holds the clicked day instead of
            // the first of the month.
            chart->Chart1ClickSeries(1, 10);
            carried = child<TDataEdit>(chart, u"d1"_qs)->Text();
        };
        script.steps[u"TRec_c_VtReceita"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TRec_c_VtReceita*>(d);
            caption = detail->windowTitle();
            byGuia = gridRows(detail);
            detail->DBGrid1TitleClick(4); // "VT" does not sort
            QCOMPARE(detail->orderedColumn(), 0);
            // Column 1 holds the driver, so sheet 7 (000001) moves ahead of sheets 1 (000007) and
            // 2 (000009).
            detail->DBGrid1TitleClick(1);
            // The last line of the listing's statement is its ORDER BY clause.
            driverOrder = detail->listingSql().section(u'\n', -1);
            byDriver = gridRows(detail);
            // One more listing of the same rows, which must not read the sheets' sums again: the
            // count at the end stays 3 sheets × 3 sums = 9.
            detail->rows();
        };
        const QString sql = traced([&] { w->Chart1ClickSeries(4, 0); }); // February's pie slice
        QCOMPARE(per1, u"01/02/2024"_qs);
        QCOMPARE(per2, u"29/02/2024"_qs);
        QCOMPARE(lastDayItem, u"Dias Úteis"_qs);
        QCOMPARE(weekdayLabel, u"Dia da semana:"_qs);
        QCOMPARE(dailyTitles.mid(1),
                 QStringList({"PERCENTUAL DE VALE TRANSPORTE S/RECEITA", "No período de 01/02/2024 a 29/02/2024"}));
        QCOMPARE(daily.size(), 29);
        QCOMPARE(daily.mid(9, 3), QList<double>({18.0392, 0, 0}));
        // the daily line stays at 10: above it red, at 0 green
        QCOMPARE(dailyColours.at(9), ChartColours::kBad);
        QCOMPARE(dailyColours.at(11), ChartColours::kGood);
        QCOMPARE(marks, QStringList({"18.0 %", "18 %", "0.0 %", "0 %", "18.0"}));
        QCOMPARE(carried, u"10/02/2024"_qs);
        QCOMPARE(caption, u"Consulta Percentual de Vale Transportes sobre Receita em 10/02/2024"_qs);
        const QStringList sheet1{"1", "000007", "000008", "450.00", "82.00", "18.22"};
        const QStringList sheet2{"2", "000009", "000010", "10.00", "10.00", "100.00"};
        const QStringList sheet7{"7", "000001", "000002", "100.00", "0.00", "0.00"};
        QCOMPARE(byGuia, QList<QStringList>({sheet1, sheet2, sheet7}));
        QCOMPARE(driverOrder, u" ORDER BY R_EMP,R_DAF,R_MOT"_qs);
        QCOMPARE(byDriver, QList<QStringList>({sheet7, sheet1, sheet2}));
        // three sums per sheet, however often the rows are listed and shown
        QCOMPARE(sql.count(u"AND R_NUM="_qs), 3 * 3);
    }

    void lookupsFillTheirWindowsLineFields_data() {
        lookupColumns();
        QTest::newRow("monthly L1") << "TRec_g2_VtReceita"
                                    << "BitBtn2"
                                    << "L1"
                                    << "G1";
        QTest::newRow("monthly L2") << "TRec_g2_VtReceita"
                                    << "SpeedButton1"
                                    << "L2"
                                    << "G2";
        QTest::newRow("daily L1") << "TRec_g_VtReceita"
                                  << "BitBtn2"
                                  << "L1"
                                  << "I1";
        QTest::newRow("daily L2") << "TRec_g_VtReceita"
                                  << "SpeedButton1"
                                  << "L2"
                                  << "I2";
    }
    // The lookup window and the code 001 are the same for all four rows, so they are given here
    // and not as columns.
    void lookupsFillTheirWindowsLineFields() { checkLookupFillsField(u"TT_con_linha"_qs, u"001"_qs); }
};

QTEST_MAIN(TestVtReceita)
#include "tst_vt_receita.moc"
