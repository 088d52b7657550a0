/*
 * Fixes the SQL, the titles and the percentage arithmetic behind Faturamento and VtReceita. Two
 * table-driven tests share their first five columns through columns() and add a sixth that picks
 * the builder or the section to run. Builders that return a list have it joined with line feeds,
 * so one expected string shows both the words and the line breaks. The date format is set once in
 * initTestCase, which is enough because no test here assigns the globals again.
 */
#include "core/Generic.h"
#include "indicators/revenue/faturamento.h"
#include "indicators/revenue/vt_receita.h"

#include <QTest>

using namespace gi;

using RevenueEntries::Days;
using RevenueEntries::Section;

// The statements of the revenue charts and details as text, with dates in the database format "yyyy-mm-dd".
// A month of February 2024 or the day 10/02/2024; lines "002" to "005" unless a row says otherwise.
class TestStatementsRevenue : public QObject {
    Q_OBJECT
private:
    // Turns the row's flag into a period: 10/02/2024 alone, or the whole leap-year February up to
    // the 29th.
    static Days daysOf(bool single) {
        return single ? Days::day(QDate(2024, 2, 10)) : Days::month(QDate(2024, 2, 1), QDate(2024, 2, 29));
    }
    // Call this first in a data function and add the function's own column afterwards, since each
    // row streams its values in that order. It is not a slot, so Qt Test does not run it as a
    // test.
    static void columns() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("expected");
    }

private slots:
    void initTestCase() {
        Generic::resetGlobals();
        Generic::databaseDateFormat = QStringLiteral("yyyy-mm-dd");
    }

    // Revenue sections skip a line bound of blanks; deductions (spaced) and control amounts still filter by it.
    void billingStatements_data() {
        columns();
        QTest::addColumn<QString>("statement");
        // The company is written into this text, so a row that uses it must pass "001".
        const QString sum = "Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP='001'";
        const QString month = " AND R_DAF>='2024-02-01' AND R_DAF<='2024-02-29'";
        // The period follows the company on the first line, and the section condition closes the
        // statement on a line of its own.
        QTest::newRow("revenue of a month, no lines") << "001" << false << ""
                                                      << "" << sum + month + "\n AND R_SEC=S_COD AND S_TIP=0"
                                                      << "revenue";
        // A single day is compared with one equality instead of a range with equal ends.
        QTest::newRow("revenue of a day, lines")
            << "001" << true << "002"
            << "005"
            << sum + " AND R_DAF='2024-02-10'\n AND R_LIN>='002'\n AND R_LIN<='005'\n AND R_SEC=S_COD AND S_TIP=0"
            << "revenue";
        // Both bounds hold nothing but blanks, and the expected text is the same as with no lines.
        QTest::newRow("revenue skips blank lines") << "001" << false << "   "
                                                   << " " << sum + month + "\n AND R_SEC=S_COD AND S_TIP=0"
                                                   << "revenue";
        // The blank first line is kept as a bound, '   ', while the empty last line adds nothing:
        // here only an empty text means no bound.
        QTest::newRow("deduction of a day, blank first line")
            << "001" << true << "   "
            << "" << sum + " AND R_DAF = '2024-02-10'\n AND R_LIN >= '   '\n AND R_SEC = S_COD AND S_TIP = 1"
            << "deduction";
        // The blanks around operators apply to the line and section conditions, and to the day in
        // the row above, but not to the month's range, which is the same text that revenue uses.
        QTest::newRow("deduction of a month, lines")
            << "001" << false << "002"
            << "005" << sum + month + "\n AND R_LIN >= '002'\n AND R_LIN <= '005'\n AND R_SEC = S_COD AND S_TIP = 1"
            << "deduction";
        // Control amounts come from CONTROLE, with its own columns and no section join, so the
        // statement ends at the line bounds.
        QTest::newRow("control of a month, lines")
            << "001" << false << "002"
            << "005"
            << "SELECT SUM(C_VAL) FROM CONTROLE NOHOLDLOCK WHERE C_EMP='001' AND C_DAT>='2024-02-01' AND "
               "C_DAT<='2024-02-29'\n AND C_LIN>='002'\n AND C_LIN<='005'"
            << "control";
        QTest::newRow("control of a day, last line only")
            << "002" << true << ""
            << "005"
            << "SELECT SUM(C_VAL) FROM CONTROLE NOHOLDLOCK WHERE C_EMP='002' AND C_DAT='2024-02-10'\n AND C_LIN<='005'"
            << "control";
        // This row must be a single day: the detail builder receives just days.first, which for a
        // month would be 01/02/2024. A blank last line is skipped, as in the revenue rows.
        QTest::newRow("sheets of a day, blank last line")
            << "001" << true << "002"
            << "  "
            << "Select * FROM RECTROCA NOHOLDLOCK WHERE T_EMP= '001' AND T_DAF='2024-02-10'\n AND T_LIN>='002'"
            << "detail";
    }
    void billingStatements() {
        QFETCH(QString, company);
        QFETCH(bool, single);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QString, expected);
        QFETCH(QString, statement);
        const Days days = daysOf(single);
        const Faturamento::Filter filter{line1, line2};
        QStringList lines;
        // The last column names the builder. An unknown name falls through to the detail
        // statement, so a misspelt one shows up as a mismatch of text.
        if (statement == u"revenue")
            lines = Faturamento::revenueStatement(company, days, filter);
        else if (statement == u"deduction")
            lines = Faturamento::deductionStatement(company, days, filter);
        else if (statement == u"control")
            lines = RevenueEntries::controlStatement(company, days, filter);
        else
            lines = Faturamento::detailStatement(company, days.first, filter);
        QCOMPARE(lines.join(u'\n'), expected);
    }

    // Every line bound filters, blanks and quotes included.
    void voucherShareStatements_data() {
        columns();
        // The enum travels as an int, which Qt's meta-type system already knows, and is cast back
        // when the statement is built. The expected S_TIP shows the mapping: Revenue 0, Deduction
        // 1, Voucher 2.
        QTest::addColumn<int>("section");
        const QString sum = "Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP='001'";
        // The four-character "0020" is written as given, neither padded nor cut to the three
        // characters of the other line codes.
        QTest::newRow("vouchers of a month, lines")
            << "001" << false << "002"
            << "0020"
            << sum + " AND R_DAF>='2024-02-01' AND R_DAF<='2024-02-29'\n AND R_LIN>='002'\n AND R_LIN<='0020'\n "
                     "AND R_SEC=S_COD AND S_TIP=2"
            << int(Section::Voucher);
        QTest::newRow("deductions of a day, blank first line")
            << "001" << true << "  "
            << "" << sum + " AND R_DAF='2024-02-10'\n AND R_LIN>='  '\n AND R_SEC=S_COD AND S_TIP=1"
            << int(Section::Deduction);
        // The quote inside the line is doubled, so A'B stays one SQL literal, 'A''B'.
        QTest::newRow("revenue of a day, quoted line")
            << "001" << true << ""
            << "A'B" << sum + " AND R_DAF='2024-02-10'\n AND R_LIN<='A''B'\n AND R_SEC=S_COD AND S_TIP=0"
            << int(Section::Revenue);
    }
    void voucherShareStatements() {
        QFETCH(QString, company);
        QFETCH(bool, single);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QString, expected);
        QFETCH(int, section);
        const QStringList lines =
            VtReceita::sectionStatement(company, daysOf(single), {line1, line2}, static_cast<Section>(section));
        QCOMPARE(lines.join(u'\n'), expected);
    }

    void sheetStatements() {
        // DISTINCT folds rows of RECRECEI that agree in these five columns into one, so a sheet
        // with several amounts is not repeated.
        QCOMPARE(VtReceita::detailStatement(u"002"_qs, QDate(2024, 2, 10), {u"  "_qs, u"A'B"_qs}).join(u'\n'),
                 u"Select DISTINCT R_EMP,R_DAF,R_NUM,R_MOT,R_COB from RECRECEI NOHOLDLOCK WHERE R_EMP='002' AND "
                 "R_DAF='2024-02-10'\n AND R_LIN>='  '\n AND R_LIN<='A''B'"_qs);
        // The sheet's number is spliced unquoted, as a number, and the result is a single string,
        // so there is nothing to join.
        QCOMPARE(VtReceita::sheetStatement(u"001"_qs, QDate(2024, 2, 10), 7, Section::Deduction),
                 u"Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP='001' AND R_DAF='2024-02-10' AND "
                 "R_NUM=7 AND R_SEC=S_COD AND S_TIP=1"_qs);
        // a sheet's billing revenue is read by the sheet's own day
        QCOMPARE(Faturamento::sheetStatement(u"001"_qs, QDate(2024, 2, 9), 12),
                 u"Select * from RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP='001' AND R_DAA='2024-02-09' AND R_NUM=12 "
                 "AND R_SEC=S_COD"_qs);
    }

    // In units of 1/10000: 92 of 548 is 16.7883 %; nothing without vouchers or without a net revenue above 0.
    void voucherShare_data() {
        QTest::addColumn<qint64>("vouchers");
        QTest::addColumn<qint64>("revenue");
        QTest::addColumn<qint64>("share");
        // 920000 / 5480000 is 0.1678832, which as a percentage in units of 1/10000 is 167883. On
        // that scale 100 % is 1000000, as the next row shows.
        QTest::newRow("92 of 548") << qint64(920000) << qint64(5480000) << qint64(167883);
        QTest::newRow("all vouchers") << qint64(100000) << qint64(100000) << qint64(1000000);
        QTest::newRow("no vouchers") << qint64(0) << qint64(5480000) << qint64(0);
        // A revenue of zero gives a share of 0 instead of a division by zero.
        QTest::newRow("no revenue") << qint64(80000) << qint64(0) << qint64(0);
        // Dividing here would give -160 %; a negative net revenue yields 0 instead.
        QTest::newRow("deductions above the fares") << qint64(80000) << qint64(-50000) << qint64(0);
    }
    void voucherShare() {
        QFETCH(qint64, vouchers);
        QFETCH(qint64, revenue);
        QFETCH(qint64, share);
        QCOMPARE(VtReceita::shareOf(vouchers, revenue), share);
    }

    // Billing names the weekday of a daily chart; the voucher share titles a day's chart as a month's.
    void titleLines() {
        // The third member is the weekday, left empty for a chart of months.
        const PeriodShown months{u"02/2024"_qs, u"03/2024"_qs, {}};
        const PeriodShown days{u"01/02/2024"_qs, u"29/02/2024"_qs, u"Domingo"_qs};
        QCOMPARE(Faturamento::Month::titleLines(months, {u"002"_qs, u"005"_qs}),
                 QStringList({"FATURAMENTO NO PERÍODO DE 02/2024 a 03/2024", "Da linha 002 a 005"}));
        // An empty filter drops the line title, and the weekday takes its own line in parentheses.
        QCOMPARE(Faturamento::Day::titleLines(days, {}),
                 QStringList({"FATURAMENTO NO PERÍODO DE 01/02/2024 a 29/02/2024", "Dia da Semana ( Domingo )"}));
        // The last line is empty, yet the title is still written and ends in "a " with its blank.
        // The weekday in days is left out of this title.
        QCOMPARE(VtReceita::Day::titleLines(days, {u"002"_qs, u""_qs}),
                 QStringList({"PERCENTUAL DE VALE TRANSPORTE S/RECEITA", "No período de 01/02/2024 a 29/02/2024",
                              "Da linha 002 a "}));
        // The first line alone decides whether there is a title: with just "005" as the last line
        // the list is empty, although a statement would still filter by it.
        QCOMPARE(lineTitles({u""_qs, u"005"_qs}), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestStatementsRevenue)
#include "tst_statements_revenue.moc"
