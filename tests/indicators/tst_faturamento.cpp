#include "core/db/sql_trace.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/registry.h"
#include "indicators/revenue/u_Rec_c_Faturamento.h"
#include "indicators/revenue/u_Rec_g2_Faturamento.h"
#include "indicators/revenue/u_Rec_g_Faturamento.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace gi;

using namespace IndicatorChecks;

// Billing on trips.sql and revenue.sql, by the day an entry is billed to (R_DAF). Company 001 in February: fares
// 450 + 10, less the deductions 0 + 12.34 (billed on the 11th), less the control amount 50 of the 10th = 397.66;
// in March: 99.99 less the control amount 20 = 79.99. Company 002 on 10/02: 100.10 less 0.05 (its control amount 5
// is never read; the voucher section counts neither way).
class TestFaturamento : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TRec_g2_Faturamento> openMonthly(const QString& company = u"001"_qs) {
        return openWindow<TRec_g2_Faturamento>(company);
    }

private slots:
    void initTestCase() { QVERIFY(startOn({"shell.sql", "goals.sql", "trips.sql", "catalogues.sql", "revenue.sql"})); }
    void cleanupTestCase() { m_principal.reset(); }

    void monthlyBilling_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<double>>("billing");
        QTest::newRow("company 001") << "001"
                                     << "" << QList<double>{397.66, 79.99};
        QTest::newRow("company 001, line 002") << "001"
                                               << "002" << QList<double>{10, 0};
        QTest::newRow("company 002") << "002"
                                     << "" << QList<double>{100.05, 0};
    }
    void monthlyBilling() {
        QFETCH(QString, company);
        QFETCH(QString, line);
        QFETCH(QList<double>, billing);
        auto w = openMonthly(company);
        type(w.get(), u"L1"_qs, line);
        type(w.get(), u"L2"_qs, line);
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        QCOMPARE(values(w.get()), billing);
        QCOMPARE(titles(w.get()).at(1), u"FATURAMENTO NO PERÍODO DE 02/2024 a 03/2024"_qs);
        QCOMPARE(titles(w.get()).size(), line.isEmpty() ? 2 : 3);
    }

    // Higher is better: the goal line runs 397.66, 79.9899. February on the line is red, March 0.0001 above green.
    void monthlyColoursInFixedPoint() {
        auto w = openMonthly();
        build(w.get(), u"02/2024"_qs, u"03/2024"_qs);
        QCOMPARE(colours(w.get()), QList<std::uint32_t>({ChartColours::kBad, ChartColours::kGood}));
    }

    // A line field of blanks (as a lookup may write it) filters the deductions and the control amounts, not the fares.
    void blankLineFieldFiltersOnlyDeductionsAndControl() {
        auto w = openMonthly();
        type(w.get(), u"d1"_qs, u"02/2024"_qs);
        type(w.get(), u"d2"_qs, u"02/2024"_qs);
        child<QLineEdit>(w.get(), u"L1"_qs)->setText(u"   "_qs);
        const QString sql = traced([&] { w->montarClick(); }); // the field is not left again
        QCOMPARE(values(w.get()), QList<double>{397.66});
        QVERIFY(!sql.contains(u"R_LIN>="_qs));
        QVERIFY(sql.contains(u"\n AND R_LIN >= '   '\n AND R_SEC = S_COD AND S_TIP = 1"_qs));
        QVERIFY(sql.contains(u"\n AND C_LIN>='   '"_qs));
        QCOMPARE(titles(w.get()).at(2), u"Da linha     a "_qs);
    }

    // Every day of the month gets a point; the detail lists the sheets billed on the day with each sheet's own
    // revenue (by the sheet's day, without the control amount), worked out once per sheet.
    void dailyChartAndSheetRevenue_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<double>("tenth");
        QTest::addColumn<double>("eleventh");
        QTest::addColumn<QStringList>("revenue");
        QTest::newRow("company 002") << "002" << 100.05 << 0.0 << QStringList{"100.05"};
        QTest::newRow("company 001") << "001" << 410.0 << -12.34 << QStringList{"437.66", "10.00"};
    }
    void dailyChartAndSheetRevenue() {
        QFETCH(QString, company);
        QFETCH(double, tenth);
        QFETCH(double, eleventh);
        QFETCH(QStringList, revenue);
        auto w = openMonthly(company);
        build(w.get(), u"02/2024"_qs, u"02/2024"_qs);

        ModalScript script;
        QList<double> daily;
        QStringList dailyTitles, listed;
        QString weekdayLabel, carried, caption, sortedByShift;
        int points = 0;
        script.steps[u"TRec_g_Faturamento"_qs] = [&](QDialog* d) {
            auto* chart = static_cast<TRec_g_Faturamento*>(d);
            points = bars(chart).Count();
            daily = values(chart);
            dailyTitles = titles(chart);
            for (auto* label : chart->findChildren<QLabel*>())
                if (label->buddy() == chart->Dias())
                    weekdayLabel = label->text();
            chart->Chart1ClickSeries(1, 10);
            carried = child<TDataEdit>(chart, u"dt1"_qs)->Text();
        };
        script.steps[u"TRec_c_Faturamento"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TRec_c_Faturamento*>(d);
            caption = detail->windowTitle();
            for (const QStringList& row : gridRows(detail))
                listed << row.at(6);
            detail->rows(); // scrolling back over the rows works nothing out again
            detail->DBGrid1TitleClick(6);
            QCOMPARE(detail->orderedColumn(), 0);
            detail->DBGrid1TitleClick(1);
            sortedByShift = detail->listingSql().section(u'\n', -1);
            detail->rows();
        };
        const QString sql = traced([&] { w->Chart1ClickSeries(1, 1); });
        QCOMPARE(points, 29 + 2);
        QCOMPARE(daily.at(9), tenth);
        QCOMPARE(daily.at(10), eleventh);
        QCOMPARE(dailyTitles.mid(1),
                 QStringList({"FATURAMENTO NO PERÍODO DE 01/02/2024 a 29/02/2024", "Dia da Semana ( Todos os dias )"}));
        QCOMPARE(weekdayLabel, u"Dia da semana:"_qs);
        QCOMPARE(carried, u"10/02/2024"_qs);
        QCOMPARE(caption, u"Consulta Faturamento em 10/02/2024"_qs);
        QCOMPARE(listed, revenue);
        QCOMPARE(sql.count(u"Select * from RECRECEI,RECSECAO"_qs), 2 * revenue.size()); // once per sheet and listing
        QCOMPARE(sortedByShift, u" ORDER BY T_EMP,T_TUR,T_NUM"_qs);
    }

    void lookupsFillTheirWindowsLineFields_data() {
        lookupColumns();
        QTest::newRow("monthly L1") << "TRec_g2_Faturamento"
                                    << "BitBtn2"
                                    << "L1"
                                    << "F1";
        QTest::newRow("monthly L2") << "TRec_g2_Faturamento"
                                    << "SpeedButton1"
                                    << "L2"
                                    << "F2";
        QTest::newRow("daily L1") << "TRec_g_Faturamento"
                                  << "BitBtn2"
                                  << "L1"
                                  << "H1";
        QTest::newRow("daily L2") << "TRec_g_Faturamento"
                                  << "SpeedButton1"
                                  << "L2"
                                  << "H2";
    }
    void lookupsFillTheirWindowsLineFields() { checkLookupFillsField(u"TT_con_linha"_qs, u"001"_qs); }
};

QTEST_MAIN(TestFaturamento)
#include "tst_faturamento.moc"
