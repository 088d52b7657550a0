/*
 * Runs a Qt Test suite over the database layer against one real backend: quoting, dates,
 * transactions, batches, traces, time limits and lost connections. initTestCase creates a database
 * with a small PEOPLE table and opens the shared connection, which most cases reach through the
 * exec, open and readAll helpers; cases that must fail to connect or lose their server use a
 * connection of their own. Qt Test runs the slots in declaration order and calls a slot ending in
 * _data first to supply the rows of its namesake. That order matters: commitAndRollback leaves a
 * fourth row in PEOPLE, so exact row counts stand before it and looser checks after it. The
 * display date format set by one case is likewise still in force in later ones.
 */
#include "core/Generic.h"
#include "core/db/connection.h"
#include "core/db/database_error.h"
#include "core/db/date_check.h"
#include "core/db/query.h"
#include "core/db/query_model.h"
#include "core/db/server_probe.h"
#include "core/db/sql_trace.h"
#include "core/db/statement_batch.h"
#include "os_test.h"
#include "test_database.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace gi;

// The same cases on every server the run names.
class TestDbLayer : public QObject {
    Q_OBJECT
private:
    // Declared before m_connection so that, members being destroyed in reverse order, the
    // connection goes before the database it was opened on.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<Connection> m_connection;

    // How connecting with `settings` went: whether it raised, with what text, and whether it stayed open after.
    struct Refusal {
        bool raised = false;
        QString message;
        bool connected = false;
    };
    // Tries the settings on a connection local to the call, so the shared one is untouched. Only
    // DatabaseError counts as a refusal; another exception passes through to the caller.
    // isConnected is read after the try block, so a connection that raised and still claims to be
    // open shows up as raised and connected together.
    static Refusal connectWith(const ConnectionSettings& settings) {
        Connection c;
        c.setSettings(settings);
        Refusal r;
        try {
            c.connect();
        } catch (const DatabaseError& e) {
            r.raised = true;
            r.message = e.message();
        }
        r.connected = c.isConnected();
        return r;
    }

    // Runs a statement on the shared connection through a query of its own. A DatabaseError is not
    // caught here, which lets failedStatementInTransactionRollsBackCleanly expect one from it.
    void exec(const QString& sql) {
        Query q(m_connection.get());
        q.SQL().Add(sql);
        q.ExecSQL();
    }
    // Clears the text first, because Add appends a line and a reused query would otherwise send
    // the old statement and the new one joined. Returns the same query, so a caller can read a
    // field in the same expression.
    Query& open(Query& q, const QString& sql) {
        q.SQL().Clear();
        q.SQL().Add(sql);
        q.Open();
        return q;
    }
    // Every row of every statement, each field as text.
    QStringList readAll(const QStringList& statements) {
        QStringList out;
        Query q(m_connection.get());
        for (const QString& sql : statements) {
            for (open(q, sql); !q.Eof(); q.Next())
                for (int c = 0; c < q.FieldCount(); ++c)
                    out << q.Fields(c).AsString();
            // Marks the end of a statement even when it had no rows. Without the mark, a row that
            // moved from one statement's answer to the next would give the same flat list, and an
            // empty answer would leave no trace in it.
            out << QStringLiteral("|");
        }
        return out;
    }

private slots:
    void initTestCase() {
        qInfo() << "backend:" << TestDatabase::backendName();
        Generic::resetGlobals();
        // Set before any date literal is built. ISO order matches how the rows below are written,
        // which SQLite needs because it compares these dates as text.
        Generic::databaseDateFormat = QStringLiteral("yyyy-mm-dd");
        m_db = std::make_unique<TestDatabase>();
        // A failure in initTestCase makes Qt Test skip the test functions, so a database that
        // could not be created is reported once, with its own error text.
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        // Later cases rely on these values: P_QTD adds up to 3 + 4 = 7, P_VAL to 10.5 + 20.25 =
        // 30.75, and row 000003 holds NULL in its number and date columns. One name carries an
        // apostrophe for the quoting cases. Changing a row here means changing the expected
        // numbers below.
        m_db->load(QStringLiteral("CREATE TABLE PEOPLE (P_COD VARCHAR(6) NOT NULL PRIMARY KEY, P_NOM VARCHAR(40), "
                                  "P_VAL NUMERIC(15,2), P_QTD INTEGER, P_DAT DATE);\n"
                                  "INSERT INTO PEOPLE VALUES ('000001', 'O''Brien', 10.5, 3, '2024-03-01');\n"
                                  "INSERT INTO PEOPLE VALUES ('000002', 'Ana', 20.25, 4, '2024-03-15');\n"
                                  "INSERT INTO PEOPLE VALUES ('000003', 'Bia', NULL, NULL, NULL);\n"
                                  "CREATE TABLE RECTROCA (T_DAT DATE);\n"
                                  "INSERT INTO RECTROCA VALUES ('2024-03-01');\n"));
        m_connection = m_db->connect();
    }
    // Closes the shared connection before the database it belongs to is torn down.
    void cleanupTestCase() {
        m_connection.reset();
        m_db.reset();
    }

    // Two calls to Add must give two lines joined by a newline, with no separator after the last.
    // The word after the table name stays in the text, and the statement must still run with it
    // there and find Ana.
    void linesJoinAndHintAfterTableName() {
        Query q(m_connection.get());
        q.SQL().Add(QStringLiteral("SELECT P_NOM FROM PEOPLE NOHOLDLOCK"));
        q.SQL().Add(QStringLiteral("WHERE P_COD = ") + Generic::quoted(QStringLiteral("000002")));
        QCOMPARE(q.SQL().text(), QStringLiteral("SELECT P_NOM FROM PEOPLE NOHOLDLOCK\nWHERE P_COD = '000002'"));
        q.Open();
        QVERIFY(q.Active());
        QVERIFY(!q.Eof());
        QCOMPARE(q.FieldByName(QStringLiteral("P_NOM")).AsString(), QStringLiteral("Ana"));
    }

    void fieldNamesAreCaseInsensitive() {
        Query q(m_connection.get());
        open(q, QStringLiteral("SELECT P_COD, P_QTD FROM PEOPLE ORDER BY P_COD"));
        QCOMPARE(q.FieldByName(QStringLiteral("p_cod")).AsString(), QStringLiteral("000001"));
        QCOMPARE(q.FieldByName(QStringLiteral("P_Qtd")).AsInteger(), 3);
        QCOMPARE(q.Fields(1).AsInteger(), 3);
        // A name the result does not have raises an error instead of giving an empty field, so a
        // misspelt column cannot pass for a NULL one.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.FieldByName(QStringLiteral("NOPE")));
    }

    void walkForwardAndBackToFirst() {
        Query q(m_connection.get());
        open(q, QStringLiteral("SELECT P_COD FROM PEOPLE NOHOLDLOCK ORDER BY P_COD"));
        QStringList codes;
        for (; !q.Eof(); q.Next())
            codes << q.Fields(0).AsString();
        QCOMPARE(codes, QStringList({"000001", "000002", "000003"}));
        // Goes back after the walk has reached the end: First has to clear the end state as well
        // as return to the first row, without the statement being opened again by the caller.
        q.First();
        QVERIFY(!q.Eof());
        QCOMPARE(q.Fields(0).AsString(), QStringLiteral("000001"));
        q.Close();
        QVERIFY(!q.Active());
    }

    // Two queries share one connection, and the inner one is opened again for each outer row. The
    // outer result must keep its place meanwhile; if opening the inner query disturbed it, the
    // walk would stop short of three names or the second one would not be Ana.
    void secondStatementWhileWalkingAResult() {
        Query outer(m_connection.get()), inner(m_connection.get());
        open(outer, QStringLiteral("SELECT P_COD FROM PEOPLE ORDER BY P_COD"));
        QStringList names;
        for (; !outer.Eof(); outer.Next()) {
            open(inner, QStringLiteral("SELECT P_NOM FROM PEOPLE WHERE P_COD = ") +
                            Generic::quoted(outer.Fields(0).AsString()));
            names << inner.Fields(0).AsString();
        }
        QCOMPARE(names.size(), 3);
        QCOMPARE(names.at(1), QStringLiteral("Ana"));
    }

    // Covers three ways of having no value. An aggregate without GROUP BY over no rows still
    // returns one row, of NULLs, so Eof is false. A plain SELECT with no match is at Eof at once,
    // yet its fields must still be found by name. Row 000003 exists but holds NULLs. In all three,
    // numbers read as 0 and text as empty.
    void nullsAndEmptyResultsReadAsZero() {
        Query q(m_connection.get());
        open(q, QStringLiteral("SELECT SUM(P_VAL), SUM(P_QTD), MAX(P_NOM) FROM PEOPLE WHERE P_COD = 'none'"));
        QVERIFY(!q.Eof());
        QCOMPARE(q.Fields(0).AsFloat(), 0.0);
        QCOMPARE(q.Fields(1).AsInteger(), 0);
        QCOMPARE(q.Fields(2).AsString(), QString());
        open(q, QStringLiteral("SELECT P_VAL, P_QTD, P_NOM, P_DAT FROM PEOPLE WHERE P_COD = 'none'"));
        QVERIFY(q.Eof());
        QCOMPARE(q.FieldByName(QStringLiteral("P_VAL")).AsFloat(), 0.0);
        QCOMPARE(q.FieldByName(QStringLiteral("P_QTD")).AsInteger(), 0);
        QCOMPARE(q.FieldByName(QStringLiteral("P_NOM")).AsString(), QString());
        // A missing date has no zero to stand in for it, so it reads as an invalid date and time;
        // callers must test isValid before using it.
        QVERIFY(!q.FieldByName(QStringLiteral("P_DAT")).AsDateTime().isValid());
        open(q, QStringLiteral("SELECT P_VAL, P_QTD, P_DAT FROM PEOPLE WHERE P_COD = '000003'"));
        QCOMPARE(q.Fields(0).AsFloat(), 0.0);
        QCOMPARE(q.Fields(1).AsInteger(), 0);
        QCOMPARE(q.Fields(2).AsString(), QString());
    }

    // SUM skips the NULLs of row 000003 while COUNT(*) counts the row: 10.5 + 20.25 = 30.75, 3 + 4
    // = 7, and 3 rows.
    void sumsReadAsNumbers() {
        Query q(m_connection.get());
        open(q, QStringLiteral("SELECT SUM(P_VAL), SUM(P_QTD), COUNT(*) FROM PEOPLE NOHOLDLOCK"));
        QCOMPARE(q.Fields(0).AsFloat(), 30.75);
        QCOMPARE(q.Fields(1).AsInteger(), 7);
        QCOMPARE(q.Fields(2).AsInteger(), 3);
    }

    void datesInTheConfiguredFormats() {
        Query q(m_connection.get());
        // The range from 2 to 31 March leaves out 000001, dated 1 March, and 000003, whose NULL
        // date satisfies no comparison. Only 000002 remains, which the Eof check at the end
        // confirms.
        open(q, QStringLiteral("SELECT P_COD, P_DAT FROM PEOPLE WHERE P_DAT >= ") +
                    Generic::sqlDate(QDate(2024, 3, 2)) + QStringLiteral(" AND P_DAT <= ") +
                    Generic::sqlDate(QDate(2024, 3, 31)));
        QCOMPARE(q.Fields(0).AsString(), QStringLiteral("000002"));
        QCOMPARE(q.Fields(1).AsDateTime().date(), QDate(2024, 3, 15));
        // The format is applied when the field is read as text, not when the query is opened: the
        // same open row gives 15/03/2024 and then 03/15/2024 as the setting changes.
        Generic::setDisplayDateFormat(QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(q.Fields(1).AsString(), QStringLiteral("15/03/2024"));
        Generic::setDisplayDateFormat(QStringLiteral("mm/dd/yyyy"));
        QCOMPARE(q.Fields(1).AsString(), QStringLiteral("03/15/2024"));
        // Puts day first back for the cases that follow; tableModelShowsRowsAndDisplayDates
        // expects its dates in this form.
        Generic::setDisplayDateFormat(QStringLiteral("dd/mm/yyyy"));
        q.Next();
        QVERIFY(q.Eof());
    }

    // The rows column is the number of people bearing exactly that name. If a literal ended early
    // the count would give it away: the value with OR would match all 3 rows instead of 0, and the
    // one with Ana would match 1 instead of 0.
    void quotesInSplicedValuesStayOneLiteral_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rows");
        QTest::newRow("apostrophe") << "O'Brien" << 1;
        QTest::newRow("injection") << "' OR '1'='1" << 0;
        QTest::newRow("comment") << "Ana'--" << 0;
        // half of an emoji, as a length limit can leave it, must not swallow the closing quote
        const QString high = QString::fromUtf8("\xF0\x9F\x98\x80").left(1);
        // The character takes two UTF-16 units in a QString, so high is only its first unit. Here
        // the closing quote follows it directly; in the next two rows a quote from the value
        // itself comes after it.
        QTest::newRow("lone half at the end") << "xxxxx" + high << 0;
        QTest::newRow("lone half then injection") << "x" + high + "' OR '1'='1" << 0;
        QTest::newRow("lone half then comment") << high + "'--" << 0;
    }
    void quotesInSplicedValuesStayOneLiteral() {
        QFETCH(QString, value);
        QFETCH(int, rows);
        Query q(m_connection.get());
        open(q, QStringLiteral("SELECT COUNT(*) FROM PEOPLE WHERE P_NOM = ") + Generic::quoted(value));
        QCOMPARE(q.Fields(0).AsInteger(), rows);
    }

    // What reaches the server is one literal: the lone half arrives as U+FFFD, a whole pair as it is.
    void surrogatesReachTheServerInOneLiteral_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString replaced(QChar(QChar::ReplacementCharacter));
        QTest::newRow("whole pair") << "a" + grin << "a" + grin;
        QTest::newRow("high half") << "a" + grin.left(1) << "a" + replaced;
        // mid(1) keeps the second unit without its first. The apostrophe after it is doubled on
        // the way out and read back as one, so only the half character differs in the expected
        // text.
        QTest::newRow("low half and a quote") << grin.mid(1) + "'b" << replaced + "'b";
    }
    void surrogatesReachTheServerInOneLiteral() {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Query q(m_connection.get());
        // Sends the value in the select list and reads it back, which shows what the server
        // understood and not just whether a comparison matched. The WHERE clause picks a single
        // person, so there is exactly one row to read.
        open(q, QStringLiteral("SELECT ") + Generic::quoted(value) +
                    QStringLiteral(" AS V FROM PEOPLE WHERE P_NOM = ") + Generic::quoted(QStringLiteral("O'Brien")));
        // Firebird types the literal CHAR of its length in bytes and pads it
        QCOMPARE(q.Fields(0).AsString().trimmed(), expected);
    }

    // Whatever the database's default for backslashes in literals (an older PostgreSQL database may keep
    // standard_conforming_strings off), a value stays one literal and reaches the server as it was typed.
    void literalsKeepBackslashesWhateverTheServerDefault_data() {
        QTest::addColumn<bool>("standardStrings");
        QTest::addColumn<QString>("value");
        // Only PostgreSQL has the setting, so the other backends run the rows once, under "on",
        // and the test then alters nothing.
        const QList<bool> defaults =
            m_db->backend() == Backend::PostgreSql ? QList<bool>{true, false} : QList<bool>{true};
        for (bool on : defaults) {
            const char* setting = on ? "on" : "off";
            // The value is 12 followed by one backslash. Where backslashes escape, an unprepared
            // literal would turn its own closing quote into text and run on past its end.
            QTest::addRow("%s lone backslash", setting) << on << QStringLiteral("12\\");
            QTest::addRow("%s backslash quote", setting) << on << QStringLiteral("\\'");
            QTest::addRow("%s backslash quote then statement", setting)
                << on << QStringLiteral("\\';UPDATE PEOPLE SET P_QTD = 99;--");
            QTest::addRow("%s escapes", setting) << on << QStringLiteral("a\\nb\\tc\\\\");
        }
    }
    void literalsKeepBackslashesWhateverTheServerDefault() {
        QFETCH(bool, standardStrings);
        QFETCH(QString, value);
        const QString database = m_db->settings().database;
        // A database-wide setting applies to sessions started afterwards. The shared connection
        // keeps the mode it logged in with, which is why the value is tested on a new connection
        // opened below.
        if (!standardStrings)
            exec(QStringLiteral("ALTER DATABASE \"%1\" SET standard_conforming_strings = off").arg(database));
        // Runs on an early return from a failed check too, so the altered default does not leak
        // into later cases. Being declared before the new connection, it acts after that one is
        // closed.
        const auto restore = qScopeGuard([&] {
            if (!standardStrings)
                exec(QStringLiteral("ALTER DATABASE \"%1\" RESET standard_conforming_strings").arg(database));
        });
        auto connection = m_db->connect();
        Query q(connection.get());
        open(q, QStringLiteral("SELECT ") + Generic::quoted(value) +
                    QStringLiteral(" AS V FROM PEOPLE WHERE P_COD = '000001'"));
        QCOMPARE(q.Fields(0).AsString().trimmed(), value);
        // Shows that the UPDATE inside one of the values was never run: it would have set three
        // rows to 99, giving 297 instead of 7.
        open(q, QStringLiteral("SELECT SUM(P_QTD) FROM PEOPLE"));
        QCOMPARE(q.Fields(0).AsInteger(), 7);
    }

    // One statement reaches the server as one statement: a text holding a second one after a ";" is refused before
    // it is sent; a ";" inside a literal, a quoted name or a comment is no second statement.
    void secondStatementIsNeverSent_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("refused");
        QTest::newRow("update after select") << "SELECT COUNT(*) FROM PEOPLE; UPDATE PEOPLE SET P_QTD = 99" << true;
        QTest::newRow("after a literal") << "SELECT COUNT(*) FROM PEOPLE WHERE P_NOM = 'a''b';DELETE FROM PEOPLE"
                                         << true;
        QTest::newRow("inside a literal")
            << "SELECT COUNT(*) FROM PEOPLE WHERE P_NOM = 'a;DELETE FROM PEOPLE'" << false;
        QTest::newRow("inside a comment") << "SELECT COUNT(*) FROM PEOPLE -- a; DELETE FROM PEOPLE\n" << false;
        QTest::newRow("inside a block comment") << "SELECT COUNT(*) /* a; b */ FROM PEOPLE" << false;
    }
    void secondStatementIsNeverSent() {
        QFETCH(QString, sql);
        QFETCH(bool, refused);
        Query q(m_connection.get());
        // Both outcomes are checked: a statement that should be refused fails the test if open
        // returns, and one that should pass fails it if open raises. The exact message tells the
        // layer's own refusal from a syntax error sent back by the server.
        try {
            open(q, sql);
            QVERIFY2(!refused, "sent");
        } catch (const DatabaseError& e) {
            QVERIFY2(refused, qPrintable(e.message()));
            QCOMPARE(e.message(),
                     QStringLiteral("O comando tem mais de uma instrução SQL e não foi enviado ao Servidor de Dados."));
        }
        // Still 3 rows and a sum of 7, so neither the DELETE nor the UPDATE behind a semicolon
        // took effect, and the same query object can be used again after a refusal.
        open(q, QStringLiteral("SELECT COUNT(*), SUM(P_QTD) FROM PEOPLE"));
        QCOMPARE(q.Fields(0).AsInteger(), 3);
        QCOMPARE(q.Fields(1).AsInteger(), 7);
    }

    // The configured recording format must write dates the server compares as the dates they are: PostgreSQL
    // reads day first (the session's date style), Firebird reads "/" month first, SQLite compares text.
    void recordingFormatAgainstTheServersDates_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("accepted"); // the servers that accept it
        QTest::newRow("iso") << "yyyy-mm-dd"
                             << "sqlite postgres firebird";
        QTest::newRow("day first") << "dd/mm/yyyy"
                                   << "postgres";
        QTest::newRow("missing: day first") << ""
                                            << "postgres";
        QTest::newRow("month first") << "mm/dd/yyyy"
                                     << "firebird";
        QTest::newRow("nonsense") << "xx"
                                  << "";
        // the servers read it as the dates; SQLite holds its dates written otherwise
        QTest::newRow("year first with slashes") << "yyyy/mm/dd"
                                                 << "postgres firebird";
    }
    void recordingFormatAgainstTheServersDates() {
        QFETCH(QString, format);
        QFETCH(QString, accepted);
        const QString problem = DateCheck::recordingProblem(*m_connection, format);
        // The accepted column lists backend names separated by spaces, and an empty one names no
        // server, so every backend must then report a problem. An empty result from
        // recordingProblem means the format is fine; the comparison fails both on a missed problem
        // and on a false alarm.
        QCOMPARE(problem.isEmpty(), accepted.split(u' ').contains(TestDatabase::backendName()));
        // The text must name the setting and quote the configured format, even a missing one,
        // which shows as an empty pair of quotes.
        if (!problem.isEmpty())
            QVERIFY2(problem.contains(QStringLiteral("Data_gravacao ([Mascaras]) \"") + format + u'"'),
                     qPrintable(problem));
        // the connection stays usable after a refused literal
        Query q(m_connection.get());
        open(q, QStringLiteral("SELECT COUNT(*) FROM PEOPLE"));
        QCOMPARE(q.Fields(0).AsInteger(), 3);
    }

    void rejectedStatementRaisesTheServerText() {
        Query q(m_connection.get());
        q.SQL().Add(QStringLiteral("SELECT * FROM NO_SUCH_TABLE"));
        try {
            q.Open();
            QFAIL("no exception");
        } catch (const DatabaseError& e) {
            // Case is ignored because servers fold unquoted names differently: PostgreSQL to lower
            // case, Firebird to upper case.
            QVERIFY2(e.message().contains(QStringLiteral("NO_SUCH_TABLE"), Qt::CaseInsensitive),
                     qPrintable(e.message()));
            // the connection is not taken for lost
            QVERIFY2(!e.message().contains(QStringLiteral("perdida")), qPrintable(e.message()));
        }
        // A failed Open must not leave the query looking active, or a caller would go on to read
        // fields of a result that does not exist.
        QVERIFY(!q.Active());
        // the connection stays usable
        open(q, QStringLiteral("SELECT COUNT(*) FROM PEOPLE"));
        QCOMPARE(q.Fields(0).AsInteger(), 3);
    }

    // Of the two inserted codes only the committed one may remain, hence a count of 1. Row 000011
    // stays in PEOPLE for the rest of the run, making four rows; its quantity is NULL, so the sum
    // of P_QTD is still 7.
    void commitAndRollback() {
        m_connection->StartTransaction();
        exec(QStringLiteral("INSERT INTO PEOPLE (P_COD, P_NOM) VALUES ('000010', 'Rolled')"));
        m_connection->Rollback();
        m_connection->StartTransaction();
        exec(QStringLiteral("INSERT INTO PEOPLE (P_COD, P_NOM) VALUES ('000011', 'Kept')"));
        m_connection->Commit();
        Query q(m_connection.get());
        open(q, QStringLiteral("SELECT COUNT(*) FROM PEOPLE WHERE P_COD IN ('000010', '000011')"));
        QCOMPARE(q.Fields(0).AsInteger(), 1);
        open(q, QStringLiteral("SELECT P_NOM FROM PEOPLE WHERE P_COD = '000011'"));
        QCOMPARE(q.Fields(0).AsString(), QStringLiteral("Kept"));
    }

    void failedStatementInTransactionRollsBackCleanly() {
        m_connection->StartTransaction();
        // None of the three servers accepts this statement. PostgreSQL then refuses everything
        // else in the same transaction until it is rolled back, so the count after Rollback shows
        // that the connection has really left the failed transaction.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, exec(QStringLiteral("Alter SESSION set NLS_LANGUAGE = American")));
        m_connection->Rollback();
        Query q(m_connection.get());
        open(q, QStringLiteral("SELECT COUNT(*) FROM PEOPLE"));
        QVERIFY(q.Fields(0).AsInteger() >= 3);
    }

    void tableModelShowsRowsAndDisplayDates() {
        QueryTableModel model;
        // Watches the model's signals and indexes from here on and reports inconsistencies as test
        // failures, including during the second open, which raises. It is declared after the model
        // and so is destroyed before it.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.open(*m_connection,
                   QStringLiteral("SELECT P_COD, P_DAT FROM PEOPLE WHERE P_DAT IS NOT NULL ORDER BY P_COD"));
        // Only 000001 and 000002 have a date; 000011 was inserted without one. Index (1, 1) is
        // therefore the date of 000002, in the display format left by the date case.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("15/03/2024"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, model.open(*m_connection, QStringLiteral("SELECT nope FROM nowhere")));
    }

    void traceRecordsStatementsWithoutThePassword() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.sql"));
        SqlTrace::setFile(path);
        {
            Query q(m_connection.get());
            open(q, QStringLiteral("SELECT P_COD FROM PEOPLE ORDER BY P_COD"));
            // One Next after opening brings the walk to the second row, and the trace is expected
            // to say 2 rows although the table holds more: it counts the rows read, not those the
            // statement could give.
            q.Next();
            q.Close();
            // Logs in while the trace is being written, so that anything recorded about connecting
            // is covered by the password check below.
            Connection other;
            other.setSettings(m_db->settings());
            other.connect();
        }
        // The trace target is shared by the whole program, so it is moved off this file before the
        // file is read and before the temporary folder is removed.
        SqlTrace::setFile(QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString trace = QString::fromUtf8(file.readAll());
        QVERIFY2(trace.contains(QStringLiteral("SELECT P_COD FROM PEOPLE ORDER BY P_COD")), qPrintable(trace));
        QVERIFY2(trace.contains(QStringLiteral(" ms, 2 rows")), qPrintable(trace));
        const QString password = m_db->settings().password;
        // Every string contains the empty string, so without this test a backend with no password
        // would fail the check.
        if (!password.isEmpty())
            QVERIFY(!trace.contains(password));
    }

    void connectionFailuresRaise_data() {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("messagePart");
        QTest::newRow("unknown protocol") << "mssql-2019"
                                          << "mssql-2019";
        QTest::newRow("unreachable server") << ""
                                            << "";
    }
    void connectionFailuresRaise() {
        QFETCH(QString, protocol);
        QFETCH(QString, messagePart);
        ConnectionSettings settings = m_db->settings();
        // An empty protocol marks the row that keeps the backend's own protocol and spoils the
        // address instead: a missing folder for SQLite, a dead port for the servers. Its empty
        // messagePart matches any text, so that row only asks for some message.
        if (!protocol.isEmpty()) {
            settings.protocol = protocol;
        } else if (m_db->backend() == Backend::Sqlite) {
            settings.database = QStringLiteral("/nonexistent/folder/db.sqlite");
        } else {
            settings.port = 1; // nothing listens there
        }
        const Refusal r = connectWith(settings);
        QVERIFY2(r.raised, "connected");
        QVERIFY(!r.message.isEmpty());
        QVERIFY2(r.message.contains(messagePart), qPrintable(r.message));
        QVERIFY(!r.connected);
    }

    // SQLite opens a file lazily; a path that is no database must fail at connecting, in SQLite's own words.
    void sqlitePathsThatAreNoDatabaseFailToConnect_data() {
        QTest::addColumn<QByteArray>("contents"); // empty: the path is a folder
        QTest::addColumn<QString>("messagePart");
        QTest::newRow("folder") << QByteArray() << "unable to open";
        // The file needs contents that are not an SQLite header, because SQLite takes an empty
        // file for a new, empty database and would not complain.
        QTest::newRow("text file") << QByteArray(4096, 'x') << "not a database";
    }
    void sqlitePathsThatAreNoDatabaseFailToConnect() {
        if (m_db->backend() != Backend::Sqlite)
            QSKIP("a file path is an SQLite setting");
        QFETCH(QByteArray, contents);
        QFETCH(QString, messagePart);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("db"));
        if (contents.isEmpty()) {
            QVERIFY(QDir().mkdir(path));
        } else {
            // The inner block closes the file, and so writes its contents out, before SQLite opens
            // the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        ConnectionSettings settings = m_db->settings();
        settings.database = path;
        const Refusal r = connectWith(settings);
        QVERIFY2(r.raised, "connected");
        QVERIFY2(r.message.contains(messagePart, Qt::CaseInsensitive), qPrintable(r.message));
        QVERIFY(!r.connected);
    }

    // A server that accepts the connection and never answers is given up after the time limit; one that refuses it
    // is left to the driver, which names the refusal itself.
    void silentServerIsGivenUp() {
        if (m_db->backend() != Backend::Sqlite)
            QSKIP("needs no database server; runs once");
        QTcpServer silent; // the system accepts the connection; nothing ever reads or answers it
        // No port is given, so the system picks a free one, which the probe is then told. No event
        // loop has to run: the system completes the connection by itself.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QString message = ServerProbe::firebirdSilence(QStringLiteral("127.0.0.1"), silent.serverPort(),
                                                             QStringLiteral("/db/erp.fdb"), 300);
        QVERIFY2(message.contains(QStringLiteral("não respondeu")), qPrintable(message));
        // Read before close, since serverPort gives 0 once the server no longer listens. The
        // second probe then meets a refused connection and must return an empty text, leaving the
        // report to the driver.
        const quint16 port = silent.serverPort();
        silent.close();
        QCOMPARE(ServerProbe::firebirdSilence(QStringLiteral("127.0.0.1"), port, QStringLiteral("x"), 300), QString());
    }

    // A database named in URL form to a server that never answers is given up as the other forms are.
    void silentServerNamedByUrlIsGivenUp_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("inet") << "inet://127.0.0.1:%1//db/erp.fdb";
        QTest::newRow("inet4") << "inet4://127.0.0.1:%1/db/erp.fdb";
    }
    void silentServerNamedByUrlIsGivenUp() {
        if (m_db->backend() != Backend::Firebird)
            QSKIP("a Firebird setting");
        QFETCH(QString, form);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        ConnectionSettings settings = m_db->settings();
        // With host and port emptied, the address can only come from the URL in the database name,
        // which is what this case has to prove.
        settings.host.clear();
        settings.port = 0;
        settings.database = form.arg(silent.serverPort());
        QElapsedTimer clock;
        clock.start();
        const Refusal r = connectWith(settings);
        QVERIFY(r.raised);
        QVERIFY2(r.message.contains(QStringLiteral("não respondeu em 10 segundos")), qPrintable(r.message));
        // The message promises 10 seconds; the bound of 15 leaves room for a slow machine while
        // still catching a wait that starts over or lasts much longer.
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    }

    // The Firebird server a connection reaches, given as a host or named inside the database.
    void firebirdServerFromTheSettings_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("port");
        // Port 0 in the expected column means that none was named. A port is passed to the
        // function only together with a host, so in the other rows a port found must have been
        // read out of the database text.
        QTest::newRow("host given") << "srv"
                                    << "/db/erp.fdb"
                                    << "srv" << 3051;
        QTest::newRow("host in the database") << ""
                                              << "10.0.0.5:/db/erp.fdb"
                                              << "10.0.0.5" << 0;
        QTest::newRow("host and port in the database") << ""
                                                       << "127.0.0.1/3055:/db/erp.fdb"
                                                       << "127.0.0.1" << 3055;
        QTest::newRow("local path") << ""
                                    << "/db/erp.fdb"
                                    << "" << 0;
        QTest::newRow("drive letter") << ""
                                      << "C:\\dados\\erp.fdb"
                                      << "" << 0;
        QTest::newRow("URL with port") << ""
                                       << "inet://127.0.0.1:3056//db/erp.fdb"
                                       << "127.0.0.1" << 3056;
        QTest::newRow("URL, IPv4") << ""
                                   << "inet4://srv/C:\\dados\\erp.fdb"
                                   << "srv" << 0;
        // The brackets keep the colons of the address apart from the one before the port and are
        // dropped from the host: [::1]:3057 gives ::1 and 3057. The scheme is matched whatever its
        // case.
        QTest::newRow("URL, IPv6 with port") << ""
                                             << "INET6://[::1]:3057/db/erp.fdb"
                                             << "::1" << 3057;
    }
    void firebirdServerFromTheSettings() {
        QFETCH(QString, host);
        QFETCH(QString, database);
        QFETCH(QString, server);
        QFETCH(int, port);
        const ServerProbe::Server found = ServerProbe::firebirdServer(host, host.isEmpty() ? 0 : 3051, database);
        QCOMPARE(found.host, server);
        QCOMPARE(found.port, port);
    }

    // A statement past the time limit ends with the limit named: PostgreSQL's statement_timeout ends a long one,
    // and a server that no longer answers at all (its process stopped) is given up a few seconds later.
    void statementPastTheTimeLimit() {
        if (m_db->backend() != Backend::PostgreSql)
            QSKIP("the time limit is PostgreSQL's statement_timeout and the program's own wait");
        ConnectionSettings settings = m_db->settings();
        settings.timeLimitSeconds = 1;
        settings.batchStatements = false;
        // A connection of its own, so the one-second limit does not apply to the shared one.
        Connection connection;
        connection.setSettings(settings);
        try {
            connection.connect();
        } catch (const DatabaseError& e) {
            QFAIL(qPrintable(e.message()));
        }
        Query q(&connection);
        const QString limit = QStringLiteral("O Servidor de Dados não respondeu dentro do tempo limite de 1 segundos");
        try {
            // Sleeps for 3 seconds against a limit of 1, so the statement can only end by being
            // cut off. The message must begin with the limit, whatever the server's own text adds
            // after it.
            open(q, QStringLiteral("SELECT pg_sleep(3)"));
            QFAIL("the statement ran past the limit");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith(limit), qPrintable(e.message()));
        }
        // Must succeed after the timeout, which shows the connection is still usable. The number
        // is the server process behind this session: it is stopped below and later compared with
        // that of the new session.
        open(q, QStringLiteral("SELECT pg_backend_pid()"));
        const qint64 backend = q.Fields(0).AsInteger();
        if (!ostest::available())
            QSKIP("the server's process cannot be stopped from here");
        QVERIFY(ostest::stopProcess(backend));
        // Wakes the process on any early return, so a failed check does not leave it frozen on the
        // server. On the normal path the explicit call further down has already done so and this
        // is a second one.
        const auto resume = qScopeGuard([&] { ostest::resumeProcess(backend); });
        QElapsedTimer waited;
        waited.start();
        try {
            open(q, QStringLiteral("SELECT COUNT(*) FROM PEOPLE"));
            QFAIL("a stopped server answered");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith(limit), qPrintable(e.message()));
        }
        QVERIFY(waited.elapsed() < 20000);
        ostest::resumeProcess(backend);
        // the next statement opens the connection again
        open(q, QStringLiteral("SELECT pg_backend_pid()"));
        // PostgreSQL gives each session its own process, so a different number means the
        // connection was opened anew and the old session was not picked up again.
        QVERIFY(q.Fields(0).AsInteger() != backend);
    }

    // A batch told to stop while it waits asks the server to cancel: it ends at once without the slow statement's
    // answer, and the statements then refuse to run until the work is wanted again.
    void cancelledBatchEndsAtOnce() {
        if (m_db->backend() != Backend::PostgreSql)
            QSKIP("a batch waits on the server on PostgreSQL only");
        QElapsedTimer clock;
        clock.start();
        // The work is wanted for the first 300 ms only, so the sleep is under way when the answer
        // turns to false. The callback holds a reference to clock; the guard, declared later,
        // removes it before clock goes out of scope, so the shared connection never calls into a
        // dead variable.
        m_connection->setWanted([&] { return clock.elapsed() < 300; });
        const auto restore = qScopeGuard([&] { m_connection->setWanted(nullptr); });
        StatementBatch batch;
        batch.record(QStringLiteral("SELECT COUNT(*) FROM PEOPLE"));
        batch.record(QStringLiteral("SELECT pg_sleep(5)"));
        batch.record(QStringLiteral("SELECT 1"));
        m_connection->sendBatch(batch);
        // Well under the 5 seconds of the sleep, so the batch was cancelled and not waited out.
        // The count recorded ahead of the sleep keeps its answer; the sleep itself has none to
        // take.
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(batch.take(QStringLiteral("SELECT COUNT(*) FROM PEOPLE")));
        QVERIFY(!batch.take(QStringLiteral("SELECT pg_sleep(5)")));
        Query q(m_connection.get());
        // The callback still says the work is not wanted, so even a fast statement is refused,
        // with an exception type of its own. Removing the callback is all it takes to make the
        // same query run again.
        QVERIFY_THROWS_EXCEPTION(StatementsCancelled, open(q, QStringLiteral("SELECT 1")));
        m_connection->setWanted(nullptr);
        open(q, QStringLiteral("SELECT COUNT(*) FROM PEOPLE"));
        QVERIFY(q.Fields(0).AsInteger() >= 3);
    }

    // A build whose first statement's rows decide the next ones, read twice: the first batch ends at the deciding
    // statement, the second carries what its rows decided, and nothing is sent from a guessed empty answer.
    void decidingStatementEndsTheFirstBatch() {
        // One lambda serves as the plain run, as the pass handed to BatchScope and as the final
        // read, so all three ask for the same statements. It depends only on rows read, and two
        // passes that see the same answers therefore build the same text.
        const auto pass = [&] {
            Query q(m_connection.get());
            // Marks a statement whose rows decide what is asked next. Ana and Bia give 000002 and
            // 000003; each is counted twice, which makes the 4 results checked below.
            q.OpenDeciding({QStringLiteral("SELECT P_COD FROM PEOPLE WHERE P_NOM IN ('Ana', 'Bia') ORDER BY P_COD")});
            QStringList codes;
            for (; !q.Eof(); q.Next())
                codes << q.Fields(0).AsString();
            if (codes.isEmpty())
                codes << QString(); // none: all of them
            QStringList counts;
            for (const QString& code : codes) // the same statement twice: sent once
                for (int i = 0; i < 2; ++i)
                    counts << open(q, QStringLiteral("SELECT COUNT(*) FROM PEOPLE WHERE P_COD >= '%1'").arg(code))
                                  .Fields(0)
                                  .AsString();
            return counts;
        };
        const QStringList alone = pass();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.sql"));
        SqlTrace::setFile(path);
        QStringList batched;
        {
            const BatchScope batch(m_connection.get(), pass);
            batched = pass();
        }
        SqlTrace::setFile(QString());
        QCOMPARE(batched, alone);
        QCOMPARE(alone.size(), 4);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString trace = QString::fromUtf8(file.readAll());
        // This text would appear only if the fallback for no codes had been reached, that is, if
        // the pass had gone on with an empty answer in place of the real one.
        QVERIFY(!trace.contains(QStringLiteral("P_COD >= ''")));
        if (m_db->backend() == Backend::Sqlite)
            return;
        // The first batch carries the deciding statement alone. The second carries 2 statements,
        // not 4, because each count is asked for twice and sent once.
        QCOMPARE(trace.count(QStringLiteral("-- batch of 1 statements")), 1);
        QCOMPARE(trace.count(QStringLiteral("-- batch of 2 statements")), 1);
        QCOMPARE(trace.count(QStringLiteral("end of batch: ")), 2);
    }

    void batchAnswersAsEachStatementAlone_data() {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<int>("prepared");   // answered through templates on PostgreSQL
        QTest::addColumn<QString>("around"); // what the batch runs inside
        const QString byCode = QStringLiteral("SELECT P_NOM, P_QTD, P_DAT FROM PEOPLE WHERE P_COD = '%1'");
        // Uses the value twice, once only in a test for NULL, where nothing tells the server its
        // type when it is a parameter. Written out as a literal, the same statement is accepted.
        const QString untyped = QStringLiteral("SELECT P_COD FROM PEOPLE WHERE ('%1') IS NOT NULL AND P_COD = '%1'");
        // Three statements that differ only in the quoted value share one template. The last finds
        // no row, so an empty answer has to come through a template as well.
        QTest::newRow("one template") << QStringList{byCode.arg(QStringLiteral("000001")),
                                                     byCode.arg(QStringLiteral("000003")),
                                                     byCode.arg(QStringLiteral("none"))}
                                      << 3 << QString();
        const QStringList two{byCode.arg(QStringLiteral("000001")), byCode.arg(QStringLiteral("000002"))};
        // a template refused inside a transaction block would abort the caller's transaction: none is made there
        QTest::newRow("inside a transaction") << two << 0 << QStringLiteral("transaction");
        // where backslashes in quotes are escapes, a value is not read the same way as a parameter
        QTest::newRow("backslashes as escapes") << two << 0 << QStringLiteral("escapes");
        // Two shapes with two statements each, so all 4 go through templates. The doubled quote in
        // O''Brien has to become a single one when the value is passed as a parameter, and the
        // second shape carries two values per statement.
        QTest::newRow("quotes and ranges")
            << QStringList{QStringLiteral("SELECT P_COD FROM PEOPLE WHERE P_NOM = 'O''Brien'"),
                           QStringLiteral("SELECT P_COD FROM PEOPLE WHERE P_NOM = 'Ana'"),
                           QStringLiteral(
                               "SELECT COUNT(*) FROM PEOPLE WHERE P_DAT BETWEEN '2024-03-01' AND '2024-03-14'"),
                           QStringLiteral(
                               "SELECT COUNT(*) FROM PEOPLE WHERE P_DAT BETWEEN '2024-03-02' AND '2024-12-31'")}
            << 4 << QString();
        // a value tested only for null has no type the server can tell as a parameter: from that template on, the
        // statements go as written
        QTest::newRow("template refused")
            << QStringList{byCode.arg(QStringLiteral("000001")), byCode.arg(QStringLiteral("000002")),
                           untyped.arg(QStringLiteral("000001")), untyped.arg(QStringLiteral("000002")),
                           byCode.arg(QStringLiteral("000003"))}
            << 2 << QString();
    }
    // A batch answers each statement as the statement alone would, whichever way it travelled, and leaves no
    // prepared template behind on the server.
    void batchAnswersAsEachStatementAlone() {
        QFETCH(QStringList, statements);
        QFETCH(int, prepared);
        QFETCH(QString, around);
        const bool postgres = m_db->backend() == Backend::PostgreSql;
        // Read before any transaction or changed setting, as the yardstick for the batched
        // answers.
        const QStringList alone = readAll(statements);
        if (around == u"transaction")
            m_connection->StartTransaction();
        else if (around == u"escapes" && postgres)
            exec(QStringLiteral("SET standard_conforming_strings = off"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.sql"));
        SqlTrace::setFile(path);
        QStringList batched;
        {
            // The pass given to BatchScope discards what it reads; the second call, inside the
            // scope, is the one whose answers are compared.
            const BatchScope batch(m_connection.get(), [&] { readAll(statements); });
            batched = readAll(statements);
        }
        // Undone before the first check, because a failed QCOMPARE returns from the function and
        // would leave the shared connection inside a transaction or reading backslashes as
        // escapes.
        if (around == u"transaction")
            m_connection->Rollback();
        else if (around == u"escapes" && postgres)
            exec(QStringLiteral("RESET standard_conforming_strings"));
        SqlTrace::setFile(QString());
        QCOMPARE(batched, alone);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString trace = QString::fromUtf8(file.readAll());
        if (m_db->backend() == Backend::Sqlite)
            return; // nothing to batch in process
        const QString all = QString::number(statements.size());
        // Both places take the same number, so every recorded statement must have been answered,
        // for instance "5 of 5" in the refused-template row, where some of them went as written.
        QVERIFY2(trace.contains(QStringLiteral("end of batch: %1 of %1 answered").arg(all)), qPrintable(trace));
        if (!postgres)
            return;
        static const QRegularExpression through(QStringLiteral(", (\\d+) through \\d+ prepared statements"));
        const QRegularExpressionMatch m = through.match(trace);
        // The captured number is how many statements went through templates. No such text in the
        // trace counts as 0, which is what the transaction and escapes rows expect.
        QCOMPARE(m.hasMatch() ? m.captured(1).toInt() : 0, prepared);
        Query left(m_connection.get());
        // PostgreSQL lists here only the prepared statements of the asking session, so the
        // question has to go through the same connection that ran the batch.
        QCOMPARE(open(left, QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'gi%'"))
                     .Fields(0)
                     .AsInteger(),
                 0);
    }

    // A server that drops the connection: the statement then says the connection was lost (never an empty text),
    // and the next one opens it again, readied as at login (PostgreSQL reads dates day first).
    void lostConnectionIsNamedAndOpenedAgain() {
        if (m_db->backend() == Backend::Sqlite)
            QSKIP("SQLite has no server to lose");
        // The connection to be cut is a separate one, and the shared one gives the order to end
        // it, so the later cases keep a working connection.
        std::unique_ptr<Connection> doomed = m_db->connect();
        Query own(doomed.get());
        const bool postgres = m_db->backend() == Backend::PostgreSql;
        // Asks the server for the number of this session: it is needed to end the session from
        // outside and to recognise afterwards that a new one has taken its place.
        const QString whoAmI = postgres ? QStringLiteral("SELECT pg_backend_pid()")
                                        : QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
        const qint64 id = open(own, whoAmI).Fields(0).AsInteger();
        own.Close();
        // PostgreSQL ends a session through a function call; Firebird does so when its row is
        // deleted from the monitoring table.
        exec(postgres ? QStringLiteral("SELECT pg_terminate_backend(%1)").arg(id)
                      : QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(id));
        try {
            open(own, QStringLiteral("SELECT P_NOM FROM PEOPLE"));
            QFAIL("the statement ran on a lost connection");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("A conexão com o Servidor de Dados foi perdida.")),
                     qPrintable(e.message()));
        }
        // No explicit connect stands between the failure and this statement: running it must
        // reopen the connection, and a new session has another number.
        QVERIFY(open(own, whoAmI).Fields(0).AsInteger() != id);
        // The date style belongs to the session, so it is lost with the old one. Read day first,
        // 02/01/2024 is 2 January; if the setting were not applied again, a month-first server
        // would give 1 February.
        if (postgres)
            QCOMPARE(open(own, QStringLiteral("SELECT CAST('02/01/2024' AS DATE)")).Fields(0).AsDateTime(),
                     QDate(2024, 1, 2).startOfDay());
    }
};

// Runs the tests under a core application without a GUI, so no display is needed. The include
// after it brings in the meta-object code, required because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestDbLayer)
#include "tst_db_layer.moc"
