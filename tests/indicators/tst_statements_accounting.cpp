/*
 * Compares the SQL text and title lines of the accounting statements with literal expected
 * strings. Nothing is executed, so no database or window is needed, and a changed space or line
 * split fails a test just as a changed condition does. The calls are static and get their values
 * as arguments, while the globals are reset before each test and data row so that no earlier state
 * carries over.
 */
#include "core/Generic.h"
#include "indicators/accounting/account_classes.h"
#include "indicators/accounting/comparativo.h"
#include "indicators/accounting/result_periodo.h"

#include <QTest>

using namespace gi;

// The statements of the accounting indicators, composed from the company, its chart of accounts and the month or
// period entry alone. A company with a quote shows that every value is spliced quoted; the year is spliced as typed.
class TestStatementsAccounting : public QObject {
    Q_OBJECT
private slots:
    void init() { Generic::resetGlobals(); }

    void companyReads() {
        // The apostrophe in 0'1 must come out doubled, as '0''1', or the literal would end right
        // after the 0.
        QCOMPARE(AccountClasses::namesStatement("0'1"),
                 QStringList{"SELECT * FROM CTBPARA2 NOHOLDLOCK WHERE C_COD = '0''1'"});
        QCOMPARE(AccountClasses::chartOfAccountsStatement("0'1"),
                 QStringList{"SELECT * FROM CTBEMPR2 NOHOLDLOCK WHERE E_CO ='0''1'"});
    }

    // "Exercício" mm/yyyy: the balances of its year up to it, and the entries of its month in the company's chart.
    void resultPerPeriod_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("accountClass");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QStringList>("entries");
        // From 03/2003 the balance takes only the year, 2003, while the entries take month and
        // year, the month with its leading zero. Class 1 becomes the code 1.0.00.00.0000.
        QTest::newRow("March, class 1")
            << "03/2003" << 1
            << "SELECT * FROM CTBSALD2,CTBCONTA NOHOLDLOCK WHERE S_EMP='0''1' AND S_ANO=2003 AND C_PC='0''7'"
               " AND C_CL='1.0.00.00.0000' AND C_CO=S_CON"
            << QStringList{" Select L_DAT,L_CON,C_DE,L_HIS,L_D_C,L_VAL ",
                           " FROM CTBLANC2,CTBCONTA",
                           " WHERE L_EMP = '0''1'",
                           " AND L_mes =03",
                           " AND L_Ano =2003",
                           " AND L_con = C_CO",
                           " AND C_PC='0''7'",
                           " ORDER BY L_DAT,L_CON,L_D_C"};
        QTest::newRow("December, class 5")
            << "12/2002" << 5
            << "SELECT * FROM CTBSALD2,CTBCONTA NOHOLDLOCK WHERE S_EMP='0''1' AND S_ANO=2002 AND C_PC='0''7'"
               " AND C_CL='5.0.00.00.0000' AND C_CO=S_CON"
            << QStringList{" Select L_DAT,L_CON,C_DE,L_HIS,L_D_C,L_VAL ",
                           " FROM CTBLANC2,CTBCONTA",
                           " WHERE L_EMP = '0''1'",
                           " AND L_mes =12",
                           " AND L_Ano =2002",
                           " AND L_con = C_CO",
                           " AND C_PC='0''7'",
                           " ORDER BY L_DAT,L_CON,L_D_C"};
    }
    void resultPerPeriod() {
        QFETCH(QString, month);
        QFETCH(int, accountClass);
        QFETCH(QString, balance);
        QFETCH(QStringList, entries);
        // Company and chart of accounts get different codes, 0'1 and 0'7, so that swapping them
        // would show. The month is the last argument here but the second one in detailStatement.
        QCOMPARE(ResultPeriodo::classStatement("0'1", "0'7", accountClass, month), QStringList{balance});
        QCOMPARE(ResultPeriodo::detailStatement("0'1", month, "0'7"), entries);
        QCOMPARE(ResultPeriodo::titleLines(month),
                 QStringList({"RESULTADO CONTÁBIL DO PERÍODO", "EXERCÍCIO " + month}));
    }

    // A period across the turn of a year reads each month's balances in that month's own year.
    void comparison_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("accountClass");
        QTest::addColumn<QString>("balance");
        // The entry is a full date, but the statement shows only its year: November and December
        // 2002 differ in nothing but the class, and February 2003 moves S_ANO to 2003.
        QTest::newRow("November 2002, class 1")
            << "30/11/2002" << 1
            << "SELECT * FROM CTBSALD2,CTBCONTA NOHOLDLOCK WHERE S_EMP='001' AND S_ANO=2002 AND C_PC='001'"
               " AND C_CL='1.0.00.00.0000' AND C_CO=S_CON";
        QTest::newRow("December 2002, class 6")
            << "31/12/2002" << 6
            << "SELECT * FROM CTBSALD2,CTBCONTA NOHOLDLOCK WHERE S_EMP='001' AND S_ANO=2002 AND C_PC='001'"
               " AND C_CL='6.0.00.00.0000' AND C_CO=S_CON";
        QTest::newRow("February 2003, class 3")
            << "28/02/2003" << 3
            << "SELECT * FROM CTBSALD2,CTBCONTA NOHOLDLOCK WHERE S_EMP='001' AND S_ANO=2003 AND C_PC='001'"
               " AND C_CL='3.0.00.00.0000' AND C_CO=S_CON";
    }
    void comparison() {
        QFETCH(QString, entry);
        QFETCH(int, accountClass);
        QFETCH(QString, balance);
        QCOMPARE(Comparativo::classStatement("001", "001", accountClass, entry), QStringList{balance});
        // The titles take the ends of the period as mm/yyyy, not as the full dates above, and do
        // not depend on the data row.
        QCOMPARE(Comparativo::titleLines("11/2002", "02/2003"),
                 QStringList({"COMPARATIVO ENTRE CONTAS CONTÁBEIS", "Competência: 11/2002 a 02/2003"}));
    }
};

// A QCoreApplication without GUI is enough, since only strings are compared.
QTEST_GUILESS_MAIN(TestStatementsAccounting)
#include "tst_statements_accounting.moc"
