/*
 * Pins down the SQL text and the Portuguese titles that PagtoPessoal and Dobras build, as pure
 * string comparisons that open no database. Qt Test calls each function ending in _data once to
 * fill a table of rows, then runs the test of the same name once per row, fetching the columns by
 * name. The init slot runs before each of those runs, so every row starts from the same global
 * date format. Statements are compared as lists, so where a statement is split into lines matters
 * as much as its words.
 */
#include "core/Generic.h"
#include "indicators/payroll/dobras.h"
#include "indicators/payroll/pagto_pessoal.h"

#include <QTest>

using namespace gi;

// The statements of the payroll indicators, composed from the company, the period entry and what the user chose
// alone. A company with a quote shows that every value is spliced quoted; the database date format differs from the
// display one, so a date written the wrong way shows.
class TestStatementsPayroll : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The reset comes before the assignment so that it cannot undo the format set for the
        // test.
        Generic::resetGlobals();
        Generic::databaseDateFormat = QStringLiteral("yyyy-mm-dd");
    }

    // The amount chosen selects the sum; each chosen cost centre bounds the rows and names itself in the title. The
    // year and the month come from the period entry as written.
    void staffPayments_data() {
        // The columns are filled in the order they are added here, so the values streamed into
        // each row must follow this order and these types. QFETCH finds them by the same names.
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("costCentre1");
        QTest::addColumn<QString>("costCentre2");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("statement");
        QTest::addColumn<QStringList>("centreTitle");
        // Amount 0 sums F_TPR. With both centres empty there is no F_CCU condition and no extra
        // title line. The entry "31/03/2003" gives F_ANO='2003' and F_MES='03'; its day appears
        // nowhere in the statement.
        QTest::newRow("earnings, every centre")
            << 0 << ""
            << ""
            << "31/03/2003"
            << QStringList{"SELECT F_EMP,F_ANO,F_MES,SUM(F_TPR)", " FROM FOLMOVIM NOHOLDLOCK WHERE F_EMP = '0''1'",
                           " AND F_ANO='2003' AND F_MES='03'", " GROUP BY F_EMP,F_ANO,F_MES",
                           " ORDER BY F_EMP,F_ANO,F_MES"}
            << QStringList{};
        // Amount 1 sums F_TPR-F_TDE. The quote in the last centre is doubled in the SQL,
        // '00''0009', but stays single in the title, which is text for display and not a literal.
        QTest::newRow("net pay, a range of centres") << 1 << "0000001"
                                                     << "00'0009"
                                                     << "28/02/2003"
                                                     << QStringList{"SELECT F_EMP,F_ANO,F_MES,SUM(F_TPR-F_TDE)",
                                                                    " FROM FOLMOVIM NOHOLDLOCK WHERE F_EMP = '0''1'",
                                                                    " AND F_ANO='2003' AND F_MES='02'",
                                                                    " AND F_CCU>='0000001'",
                                                                    " AND F_CCU<='00''0009'",
                                                                    " GROUP BY F_EMP,F_ANO,F_MES",
                                                                    " ORDER BY F_EMP,F_ANO,F_MES"}
                                                     << QStringList{"Do Centro de Custo 0000001 ao 00'0009"};
        // Amount 2 sums F_BIN+F_BIA. With just the first centre given, the lower bound stands
        // alone and the title changes from a range to an open start.
        QTest::newRow("social-security base, from a centre")
            << 2 << "0000001"
            << ""
            << "31/12/2002"
            << QStringList{"SELECT F_EMP,F_ANO,F_MES,SUM(F_BIN+F_BIA)",
                           " FROM FOLMOVIM NOHOLDLOCK WHERE F_EMP = '0''1'",
                           " AND F_ANO='2002' AND F_MES='12'",
                           " AND F_CCU>='0000001'",
                           " GROUP BY F_EMP,F_ANO,F_MES",
                           " ORDER BY F_EMP,F_ANO,F_MES"}
            << QStringList{"A partir do Centro de Custo 0000001"};
        // The mirror case: just the upper bound is written, and the title has its own wording for
        // it.
        QTest::newRow("earnings, up to a centre")
            << 0 << ""
            << "0000009"
            << "31/01/2003"
            << QStringList{"SELECT F_EMP,F_ANO,F_MES,SUM(F_TPR)", " FROM FOLMOVIM NOHOLDLOCK WHERE F_EMP = '0''1'",
                           " AND F_ANO='2003' AND F_MES='01'",    " AND F_CCU<='0000009'",
                           " GROUP BY F_EMP,F_ANO,F_MES",         " ORDER BY F_EMP,F_ANO,F_MES"}
            << QStringList{"Até o Centro de Custo 0000009"};
    }
    void staffPayments() {
        QFETCH(int, amount);
        QFETCH(QString, costCentre1);
        QFETCH(QString, costCentre2);
        QFETCH(QString, entry);
        QFETCH(QStringList, statement);
        QFETCH(QStringList, centreTitle);
        const PagtoPessoal::Filter filter{amount, costCentre1, costCentre2};
        // The period entry goes in as text, not as a QDate, which is why the year and the month
        // keep their leading zeros.
        QCOMPARE(PagtoPessoal::monthStatement("0'1", entry, filter), statement);
        // The two periods are the same for every row, so only the centre line varies; an empty
        // centreTitle adds nothing to the two fixed lines.
        QCOMPARE(PagtoPessoal::titleLines("01/2003", "03/2003", filter),
                 QStringList({"PAGAMENTO DE PESSOAL", "Período de 01/2003 a 03/2003"}) + centreTitle);
    }

    // The payroll of a clicked month lists every employee, whatever cost centres the chart used.
    void staffPaymentsOfAMonth() {
        // No filter is passed, so the chart's amount and centres cannot narrow this list. The
        // three amounts the chart can sum are instead read side by side, as F_TPR, LIQUIDO and
        // BASE. The month arrives as "03/2003", without a day, unlike the entry given to
        // monthStatement.
        QCOMPARE(PagtoPessoal::detailStatement("0'1", "03/2003"),
                 QStringList({"SELECT F_EMP,F_ANO,F_MES,F_CCU,F_COD,FP_NOM,F_TPR,F_TPR-F_TDE AS LIQUIDO,"
                              "F_BIN+F_BIA AS BASE FROM FOLMOVIM,FOLFUNCI NOHOLDLOCK WHERE",
                              " F_EMP='0''1'", " AND F_ANO='2003'", " AND F_MES='03'",
                              " AND F_EMP = FP_EMP AND F_COD = FP_COD ", " ORDER BY F_EMP,F_ANO,F_MES,F_COD"}));
        QCOMPARE(PagtoPessoal::costCentresStatement(), QStringList{"Select * FROM FOLCCUST NOHOLDLOCK ORDER BY C_CO"});
    }

    // Counted or summed per kind of service over the month; the kinds checked only shape the title.
    void doubleShifts_data() {
        QTest::addColumn<bool>("counts");
        QTest::addColumn<QList<bool>>("kinds");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("title");
        QTest::newRow("counted, every kind")
            << true << QList<bool>{true, true, true} << "Select D_EMP,D_SER,COUNT(*) FROM RECDOBRA NOHOLDLOCK"
            << "PAGAMENTO DE DOBRAS / FOLGAS / OUTROS";
        QTest::newRow("summed, without days off")
            << false << QList<bool>{true, false, true} << "Select D_EMP,D_SER,SUM(D_VLR) FROM RECDOBRA NOHOLDLOCK"
            << "PAGAMENTO DE DOBRAS / OUTROS";
        // The slash belongs to the first kind and is kept when nothing follows it. The comparison
        // is exact, so the blank at the end counts here and in the row with no kinds.
        QTest::newRow("double shifts only")
            << true << QList<bool>{true, false, false} << "Select D_EMP,D_SER,COUNT(*) FROM RECDOBRA NOHOLDLOCK"
            << "PAGAMENTO DE DOBRAS / ";
        QTest::newRow("none") << false << QList<bool>{false, false, false}
                              << "Select D_EMP,D_SER,SUM(D_VLR) FROM RECDOBRA NOHOLDLOCK"
                              << "PAGAMENTO DE ";
    }
    void doubleShifts() {
        QFETCH(bool, counts);
        QFETCH(QList<bool>, kinds);
        QFETCH(QString, select);
        QFETCH(QString, title);
        // The order of the three flags is fixed: DOBRAS, FOLGAS, OUTROS. Each row must supply
        // three values, since at() asserts on an index beyond the list.
        const Dobras::Filter filter{counts, {kinds.at(0), kinds.at(1), kinds.at(2)}};
        // The kinds have no trace in the WHERE clause: the query groups by D_SER whatever was
        // checked. Both days are included in the range, written from QDate as '2003-02-01' and
        // '2003-02-28'.
        QCOMPARE(Dobras::monthStatement("0'1", QDate(2003, 2, 1), QDate(2003, 2, 28), filter),
                 QStringList({select, " WHERE D_EMP='0''1' AND D_DAT>='2003-02-01' AND D_DAT<='2003-02-28'"
                                      " GROUP BY D_EMP,D_SER"}));
        QCOMPARE(Dobras::titleLines("02/2003", "04/2003", filter),
                 QStringList({title, "No período de 02/2003 a 04/2003"}));
    }
};

// Supplies a main() with a QCoreApplication, so the test needs no display. The moc file is
// included afterwards because a class with Q_OBJECT defined in a .cpp file needs its meta-object
// code compiled in the same unit.
QTEST_GUILESS_MAIN(TestStatementsPayroll)
#include "tst_statements_payroll.moc"
