#include "app/u_principal.h"
#include "core/db/sql_trace.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/finance/u_Fin_c_PgtoConta.h"
#include "indicators/finance/u_Fin_g_PgtoConta.h"
#include "indicators/registry.h"
#include "spreadsheet_cells.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace gi;

using namespace IndicatorChecks;

// Movements by account on account_movements.sql, company 001 in February 2024: revenue accounts 1001 (1,000 +
// 250.25) and 5000 (40); expense accounts 5100 (100 + 20.50) and 6100 (250.50). Account 4000 is not charted, 7000
// has no catalogue row, and company 002 keeps 1001 and 5100 in the catalogue too.
class TestPgtoConta : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TFin_g_PgtoConta> buildChart(bool expenses) {
        auto w = openWindow<TFin_g_PgtoConta>();
        type(w.get(), u"Per1"_qs, u"01022024"_qs);
        type(w.get(), u"Per2"_qs, u"29022024"_qs);
        child<QRadioButton>(w.get(), expenses ? u"despesa"_qs : u"receita"_qs)->click();
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        return w;
    }
    static const Series& series(const TChartWindow* w, int index) { return w->chartView()->chart().series(index); }

private slots:
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "account_movements.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(3, 2), u"TFin_g_PgtoConta"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(3, 2)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // One bar per charted account, summed once however many companies keep the account in the catalogue; each
    // account has one colour in the line, bar, horizontal bar and area views.
    void accountsOfEachKind_data() {
        QTest::addColumn<bool>("expenses");
        QTest::addColumn<QStringList>("accounts");
        QTest::addColumn<QList<double>>("sums");
        QTest::addColumn<QString>("periodTitle");
        QTest::newRow("revenue up to 5000") << false << QStringList{"1001", "5000"} << QList<double>{1250.25, 40}
                                            << "Receitas no Período de 01/02/2024 a 29/02/2024";
        QTest::newRow("expenses above 5000") << true << QStringList{"5100", "6100"} << QList<double>{120.5, 250.5}
                                             << "Despesas no Período de 01/02/2024 a 29/02/2024";
    }
    void accountsOfEachKind() {
        QFETCH(bool, expenses);
        QFETCH(QStringList, accounts);
        QFETCH(QList<double>, sums);
        QFETCH(QString, periodTitle);
        MessageRecorder recorder;
        auto w = buildChart(expenses);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QVERIFY(!child<QPushButton>(w.get(), u"BitBtn1"_qs)->isEnabled());
        for (int s = 0; s < 5; ++s) {
            QStringList labels;
            QList<double> points;
            for (int i = 0; i < series(w.get(), s).Count(); ++i) {
                labels << series(w.get(), s).XLabel(i);
                points << fourDecimals(series(w.get(), s).YValue(i));
                if (s > 0 && s < 4)
                    QCOMPARE(series(w.get(), s).ValueColor(i), series(w.get(), 0).ValueColor(i));
            }
            QCOMPARE(labels, accounts);
            QCOMPARE(points, sums);
        }
        QCOMPARE(titles(w.get()), QStringList({"VIACAO PRIMEIRA", "MOVIMENTO FINANCEIRO POR CONTA", periodTitle}));
        QCOMPARE(foot(w.get()), QStringList());
    }

    // "Mostrar Legenda" shows the legend; each entry reads the account and its description from the catalogue of
    // company 001, and an account missing there keeps a blank after its code.
    void legendNamesTheAccounts() {
        auto w = buildChart(false);
        Chart& chart = w->chartView()->chart();
        QVERIFY(!chart.legendVisible());
        auto* detalhes = child<QCheckBox>(w.get(), u"detalhes"_qs);
        QCOMPARE(detalhes->text(), u"Mostrar Legenda"_qs);
        detalhes->click();
        QVERIFY(chart.legendVisible());
        QStringList legend;
        for (int i = 0; i < 2; ++i)
            legend << chart.legendText(LegendStyle::Values, i, series(w.get(), 1).XLabel(i));
        legend << chart.legendText(LegendStyle::Values, 2, u"7000"_qs);
        QCOMPARE(legend, QStringList({"1001 VENDA DE PASSAGENS", "5000 CONTA LIMITE", "7000 "}));
        QVERIFY(!w->chartView()->grab().isNull()); // the legend is drawn with those texts
        detalhes->click();
        QVERIFY(!chart.legendVisible());
    }

    // A click on an account's bar lists that account's movements of the period, which add up to the bar.
    void drillDownListsTheAccount() {
        auto w = buildChart(false);
        ModalScript script;
        QString caption, byValue;
        QSize size;
        QList<int> widths;
        QList<QStringList> rows, sorted;
        QStringList totals, titles;
        QString sheetPath = m_dir.filePath(u"conta.xlsx"_qs);
        bool sheetSaved = false;
        double sum = 0;
        script.steps[u"TFin_c_PgtoConta"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TFin_c_PgtoConta*>(d);
            caption = detail->windowTitle();
            size = detail->size();
            for (int c = 0; c < 5; ++c)
                widths << detail->grid()->columnWidth(c);
            rows = gridRows(detail);
            sum = columnSum(detail, 4);
            auto* totalsLabel = child<QLabel>(detail, u"Totais"_qs);
            totals << totalsLabel->text();
            // typing in the search box narrows the rows, the totals follow
            auto* search = child<QLineEdit>(detail, u"Localizar"_qs);
            QTest::keyClicks(search, u"237"_qs);
            totals << totalsLabel->text();
            sheetSaved = detail->saveSpreadsheet(sheetPath);
            titles = detail->rows().value(0);
            QTest::keyClicks(search, u"x"_qs);
            totals << totalsLabel->text();
            search->clear();
            totals << totalsLabel->text();
            detail->DBGrid1TitleClick(4);
            byValue = detail->listingSql().section(u'\n', -1);
            sorted = gridRows(detail);
        };
        w->Chart1ClickSeries(2, 0); // the horizontal bar of 1001
        QCOMPARE(child<QLineEdit>(w.get(), u"conta"_qs)->text(), u"1001"_qs);
        QCOMPARE(caption, u"Movimento Financeiro da Conta 1001  VENDA DE PASSAGENS"_qs);
        QCOMPARE(size, QSize(733, 564));
        const QList<int> given{81, 63, 96, 354, 100}; // minimums: a column widens to its title and rows
        for (int c = 0; c < 5; ++c)
            QVERIFY2(widths.at(c) >= given.at(c), qPrintable(QString::number(c)));
        const QStringList first{"05/02/2024", "001", "DEP-1", "DEPOSITO DAS PASSAGENS", "1,000.00"};
        const QStringList second{"20/02/2024", "237", "DEP-2", "DEPOSITO DAS PASSAGENS", "250.25"};
        QCOMPARE(rows, QList<QStringList>({first, second}));
        QCOMPARE(sum, series(w.get(), 2).YValue(0));
        QCOMPARE(byValue, u" ORDER BY M_EMP,M_VAL"_qs);
        QCOMPARE(sorted, QList<QStringList>({second, first}));
        QCOMPARE(totals, QStringList({"2 registros · Total: 1,250.25", "1 registro · Total: 250.25",
                                      "0 registros · Total: 0.00", "2 registros · Total: 1,250.25"}));

        // the spreadsheet of the narrowed listing: caption, titles, then the row with its date and amount typed
        QVERIFY(sheetSaved);
        QMap<QString, QString> styles;
        const QMap<QString, QString> cells = spreadsheetCells(sheetPath, &styles);
        QCOMPARE(cells.value(u"A1"_qs).section(u':', 1), caption);
        QCOMPARE(cells.value(u"A3"_qs).section(u':', 1), titles.value(0));
        QCOMPARE(cells.value(u"E3"_qs).section(u':', 1), titles.value(4));
        QCOMPARE(cells.value(u"E4"_qs), u"n:250.25"_qs);
        QCOMPARE(cells.value(u"A4"_qs), u"n:45342"_qs);      // 20/02/2024 as the spreadsheet counts days
        QVERIFY(!styles.value(u"A4"_qs).isEmpty());          // shown as a date
        QVERIFY(cells.value(u"B4"_qs).endsWith(u":237"_qs)); // a code stays a text
        QVERIFY(!cells.value(u"B4"_qs).startsWith(u"n:"_qs));
        QVERIFY(!cells.contains(u"A5"_qs));
    }
};

QTEST_MAIN(TestPgtoConta)
#include "tst_pgto_conta.moc"
