/*
 * Checks, as text, the SQL and titles for payments made and for movement per account, without
 * running a statement. Payments come in three forms, a month's sum, a day's sum and a day's
 * detail, which share the expense conditions but treat the account range differently. Movement per
 * account has a grouped chart statement plus reads of single accounts and their entries. The date
 * format is a global set once for the whole run, and the expected dates depend on it.
 */
#include "core/Generic.h"
#include "indicators/finance/pgto_conta.h"
#include "indicators/finance/pgto_efetuado.h"

#include <QTest>

using namespace gi;

// The statements of the finance charts and details as text, with dates in the database format "yyyy-mm-dd".
class TestStatementsFinance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The reset comes first so that it cannot undo the format set next; both run once, as no
        // test here assigns the globals again.
        Generic::resetGlobals();
        Generic::databaseDateFormat = QStringLiteral("yyyy-mm-dd");
    }

    // A month filters accounts only with both ends given; a day and its detail take each end on its own. Expense
    // accounts only, never the two technical ones.
    void paymentStatements_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("account1");
        QTest::addColumn<QString>("account2");
        QTest::addColumn<QString>("expected");
        const QString month = "Select SUM(M_VAL) FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= '001' AND "
                              "M_DAT>='2024-02-01' AND M_DAT<='2024-02-29'";
        const QString day = "Select SUM(M_VAL) FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= '001' AND M_DAT = '2024-02-05'";
        const QString detail = "Select * FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= '001' AND M_DAT='2024-02-05'";
        // Accounts are compared as text, so 999T sorts above 5000 and would pass the first
        // condition; that is why it has to be excluded by name.
        const QString expenses = "\n AND M_CON > '5000'\n AND M_CON <> '999T'\n AND M_CON <> '000T'";
        QTest::newRow("month, all accounts") << "month"
                                             << ""
                                             << "" << month + expenses;
        QTest::newRow("month, both ends") << "month"
                                          << "6000"
                                          << "9999" << month + "\n AND M_CON >= '6000' AND M_CON <= '9999'" + expenses;
        QTest::newRow("month, first end only") << "month"
                                               << "6000"
                                               << "" << month + expenses;
        // An end made of spaces counts as not given, so this row expects the same text as the
        // empty last end, and the month drops the first end too.
        QTest::newRow("month, blank last end") << "month"
                                               << "6000"
                                               << "    " << month + expenses;
        QTest::newRow("day, first end only") << "day"
                                             << "6000"
                                             << "" << day + "\n AND M_CON >= '6000'" + expenses;
        QTest::newRow("day, blank ends") << "day"
                                         << "  "
                                         << "    " << day + expenses;
        // Day and detail put each bound on a line of its own; the month, which needs both, writes
        // them in one.
        QTest::newRow("detail, both ends")
            << "detail"
            << "6000"
            << "9999" << detail + "\n AND M_CON >= '6000'\n AND M_CON <= '9999'" + expenses;
    }
    void paymentStatements() {
        QFETCH(QString, statement);
        QFETCH(QString, account1);
        QFETCH(QString, account2);
        QFETCH(QString, expected);
        const PgtoEfetuado::Filter filter{account1, account2};
        const QString company = QStringLiteral("001");
        QStringList lines;
        // The three builders differ in their arguments, so the data picks one by name; anything
        // but month or day runs as the detail, and the names must be spelled exactly.
        if (statement == u"month")
            lines = PgtoEfetuado::monthStatement(company, QDate(2024, 2, 1), QDate(2024, 2, 29), filter);
        else if (statement == u"day")
            lines = PgtoEfetuado::dayStatement(company, QDate(2024, 2, 5), filter);
        else
            lines = PgtoEfetuado::detailStatement(company, QDate(2024, 2, 5), filter);
        QCOMPARE(lines.join(u'\n'), expected);
    }

    void paymentTitles() {
        // The title goes by the first end alone and leaves the second empty, whereas
        // monthStatement applies the range only when both ends are given.
        QCOMPARE(PgtoEfetuado::Month::titleLines({u"02/2024"_qs, u"03/2024"_qs, {}}, {u"6000"_qs, u""_qs}),
                 QStringList({"PAGAMENTOS EFETUADOS NO PERÍODO DE 02/2024 a 03/2024", "Da Conta 6000 a "}));
        QCOMPARE(PgtoEfetuado::rangeTitles({u""_qs, u"9999"_qs}), QStringList());
    }

    // Revenue accounts run up to "5000" included, expense accounts above it; descriptions come from the catalogue
    // of company 001, whose rows alone are joined.
    void accountChart_data() {
        QTest::addColumn<int>("accounts");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("kind");
        QTest::newRow("revenue") << int(PgtoConta::Accounts::Revenue) << " AND M_CON <= '5000'"
                                 << "Receitas";
        QTest::newRow("expenses") << int(PgtoConta::Accounts::Expenses) << " AND M_CON > '5000'"
                                  << "Despesas";
    }
    void accountChart() {
        QFETCH(int, accounts);
        QFETCH(QString, bound);
        QFETCH(QString, kind);
        const PgtoConta::Filter filter{static_cast<PgtoConta::Accounts>(accounts)};
        // Company 002 is asked for, yet the catalogue stays at 001, so the two conditions can be
        // told apart. Without the catalogue condition, an account listed for several companies
        // would join more than once and inflate its SUM.
        QCOMPARE(PgtoConta::chartStatement(u"002"_qs, QDate(2024, 2, 1), QDate(2024, 2, 29), filter),
                 QStringList({"Select M_EMP,M_CON,SUM(M_VAL) FROM CPGCAIXA,CPGCONTA NOHOLDLOCK WHERE M_EMP= '002' AND "
                              "M_DAT >= '2024-02-01' AND M_DAT <= '2024-02-29'",
                              bound, " AND C_CO=M_CON AND C_RE='0'", " AND C_EM='001'", " GROUP BY M_EMP,M_CON",
                              " ORDER BY M_EMP,M_CON"}));
        QCOMPARE(PgtoConta::titleLines(u"01/02/2024"_qs, u"29/02/2024"_qs, filter),
                 QStringList({"MOVIMENTO FINANCEIRO POR CONTA", kind + " no Período de 01/02/2024 a 29/02/2024"}));
    }

    void accountStatements() {
        QCOMPARE(PgtoConta::legendStatement(u"1001"_qs),
                 u"Select * from CPGCONTA NOHOLDLOCK WHERE C_EM='001' AND C_CO='1001'"_qs);
        QCOMPARE(PgtoConta::accountStatement(u"10'1"_qs),
                 u"Select * FROM CPGCONTA NOHOLDLOCK WHERE C_EM= '001' AND C_CO='10''1'"_qs);
        // Here the company does matter: the rows are those of company 002, first and last day
        // included, with no join to the catalogue.
        QCOMPARE(PgtoConta::detailStatement(u"002"_qs, u"1001"_qs, QDate(2024, 2, 1), QDate(2024, 2, 29)),
                 u"Select * FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= '002' AND M_CON='1001' AND M_DAT>='2024-02-01' AND "
                 "M_DAT<='2024-02-29'"_qs);
    }
};

QTEST_GUILESS_MAIN(TestStatementsFinance)
#include "tst_statements_finance.moc"
