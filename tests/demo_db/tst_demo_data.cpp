/*
 * Fills the database under test and a SQLite file with demo data from the same options, then
 * checks the result with SQL. The load happens once, in initTestCase, and later tests read it
 * through m_connection and m_reference, so they depend on that slot having passed. Tests that need
 * a different load make their own database or file and leave the shared one alone. Slots ending in
 * _data supply rows of parameters which the slot of the same name fetches and runs once per row.
 * The two configuration file tests run the demo command as a child process and judge it by exit
 * code, error text and what the database then holds.
 */
#include "core/Generic.h"
#include "core/db/connection.h"
#include "core/db/database_error.h"
#include "core/db/query.h"
#include "demo_data.h"
#include "table_writer.h"
#include "test_database.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace gi;

using namespace Qt::StringLiterals;

namespace {

// Reads the schema from the source tree, so GI_SOURCE_DIR must be a string literal set by the
// build. A failure to open it ends the whole run through qFatal, because no test can do without
// the schema.
QString schemaScript() {
    QFile file(QStringLiteral(GI_SOURCE_DIR "/tools/demo-db/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the schema");
    return QString::fromUtf8(file.readAll());
}

// A year of a small fleet: July 2023 to June 2024.
DemoOptions sampleOptions() {
    // These values decide which rows are generated, so changing the scale, the month or the span
    // also changes the fixed hash that recordsOfTheSeedAreKept expects.
    DemoOptions options;
    options.scale = 0.1;
    options.lastMonth = QDate(2024, 6, 1);
    // Counts the months before the last one: 11 back from June 2024 is July 2023, which gives
    // twelve months in all. With 0 the span is the last month alone.
    options.months = 11;
    options.schemaScript = schemaScript();
    return options;
}

// Returns a connection to an empty SQLite database at the path, owned by the caller, or null when
// the file cannot be created.
std::unique_ptr<Connection> newSqliteFile(const QString& path) {
    QFile file(path);
    // WriteOnly creates the file or empties an existing one, and SQLite takes a file of zero bytes
    // as an empty database.
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    // The handle is released before the driver opens the same path.
    file.close();
    auto connection = std::make_unique<Connection>();
    ConnectionSettings settings;
    settings.protocol = u"sqlite-3"_s;
    settings.database = path;
    connection->setSettings(settings);
    connection->connect();
    return connection;
}

// The rows of a table as text that reads the same from every server, sorted, hashed.
QByteArray tableDigest(Connection& connection, const QString& table, qint64* rows) {
    // Turns each row into one line of text and hashes the sorted lines, so two servers that hold
    // the same rows give the same digest even when their drivers return different types or a
    // different row order.
    Query q(&connection);
    q.SQL().Add(u"SELECT * FROM "_s + table);
    q.Open();
    QStringList lines;
    for (; !q.Eof(); q.Next()) {
        QStringList fields;
        for (int i = 0; i < q.FieldCount(); ++i) {
            const QVariant v = q.Fields(i).AsVariant();
            switch (v.typeId()) {
            // A value without a type stands for SQL NULL. A typed null that reaches the default
            // branch gets the same word, so both forms hash alike.
            case QMetaType::UnknownType:
                fields.append(u"NULL"_s);
                break;
            case QMetaType::QDate:
                fields.append(v.toDate().toString(Qt::ISODate));
                break;
            case QMetaType::QDateTime:
                // Some servers return a DATE column as a timestamp. Dropping the time makes it
                // read the same as a plain date from another server.
                fields.append(v.toDateTime().date().toString(Qt::ISODate));
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Double:
                // Integers and floating point numbers share one format because a column may arrive
                // as either: 12 and 12.0 both become "12.0000". Differences beyond the fourth
                // decimal do not show in the digest unless they change the rounding.
                fields.append(QString::number(v.toDouble(), 'f', 4));
                break;
            default:
                fields.append(v.isNull() ? u"NULL"_s : v.toString());
            }
        }
        lines.append(fields.join(u'|'));
    }
    *rows = lines.size();
    // The SELECT has no ORDER BY, so the server may return rows in any order. Sorting removes that
    // difference but keeps duplicates, so a row stored twice still changes the digest.
    lines.sort();
    return QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

// The demo data on every server: the same rows as a SQLite file made with the same seed and span, every
// movement naming records that exist, day totals that add up, and figures of a bus company.
class TestDemoData : public QObject {
    Q_OBJECT
private:
    // Must outlive m_connection, which is opened from it.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<Connection> m_connection;
    DemoResult m_result;
    // Holds the SQLite and configuration files and is deleted with the object. It is declared
    // before m_reference, so that connection is destroyed first.
    QTemporaryDir m_dir;
    // The SQLite copy that sameSeedAndSpanGiveTheSameRows compares with, table by table.
    std::unique_ptr<Connection> m_reference;

    // Runs a statement on a query that may already have been used: it is closed and its text
    // cleared first, since Add would otherwise append to the old statement. Returning the query
    // lets callers read a field in the same expression.
    Query& open(Query& q, const QString& sql) {
        q.Close();
        q.SQL().Clear();
        q.SQL().Add(sql);
        q.Open();
        return q;
    }
    // Reads the first column of the first row, so any further columns in the statement are
    // ignored.
    double number(const QString& sql) {
        Query q(m_connection.get());
        return open(q, sql).Fields(0).AsFloat();
    }
    qint64 count(const QString& sql) {
        Query q(m_connection.get());
        return open(q, sql).Fields(0).AsInteger();
    }

private slots:
    // Qt Test runs this slot before the others and skips them all if a check in it fails.
    void initTestCase() {
        qInfo() << "backend:" << TestDatabase::backendName();
        // The global settings are put in a known state before anything is generated. The
        // year-first format matches the date literals written out in the tests below.
        Generic::resetGlobals();
        Generic::databaseDateFormat = u"yyyy-mm-dd"_s;
        m_db = std::make_unique<TestDatabase>();
        // The error is checked before connect, so a server that cannot be reached is reported with
        // its own message.
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        m_connection = m_db->connect();
        m_result = generateDemoData(*m_connection, sampleOptions());
        // the same seed and span once more, into a SQLite file
        m_reference = newSqliteFile(m_dir.filePath(u"reference.db"_s));
        QVERIFY(m_reference);
        generateDemoData(*m_reference, sampleOptions());
    }
    // The connections are closed before the test database they may point to is released.
    void cleanupTestCase() {
        m_reference.reset();
        m_connection.reset();
        m_db.reset();
    }

    // Checks two ways to set the span. A given last month runs to its final day, while a span set
    // by today stops on that very day.
    void spanEndsWithTheLastMonth() {
        QCOMPARE(m_result.span.first, QDate(2023, 7, 1));
        QCOMPARE(m_result.span.last, QDate(2024, 6, 30));
        DemoOptions options;
        options.today = QDate(2024, 6, 12);
        // Only today is set here, so the default number of months applies: 24 back from June 2024
        // gives 1 June 2022. No database is involved.
        const DemoSpan span = demoSpan(options);
        QCOMPARE(span.first, QDate(2022, 6, 1));
        QCOMPARE(span.last, QDate(2024, 6, 12));
        // No sheet may lie outside the span, and the next two checks require sheets on its first
        // and last day, so both ends are exact.
        QCOMPARE(count(u"SELECT COUNT(*) FROM RECTROCA WHERE T_DAT < '2023-07-01' OR T_DAT > '2024-06-30'"_s), 0);
        QVERIFY(count(u"SELECT COUNT(*) FROM RECTROCA WHERE T_DAT = '2023-07-01'"_s) > 0);
        QVERIFY(count(u"SELECT COUNT(*) FROM RECTROCA WHERE T_DAT = '2024-06-30'"_s) > 0);
    }

    void sameSeedAndSpanGiveTheSameRows_data() {
        QTest::addColumn<QString>("table");
        // The test rows come from the parsed schema, so a table added to the script is compared
        // without any change here.
        const DemoSchema schema(schemaScript());
        for (const SchemaTable& table : schema.tables())
            QTest::newRow(qPrintable(table.name)) << table.name;
    }
    void sameSeedAndSpanGiveTheSameRows() {
        QFETCH(QString, table);
        qint64 rows = 0, referenceRows = 0;
        const QByteArray digest = tableDigest(*m_connection, table, &rows);
        const QByteArray reference = tableDigest(*m_reference, table, &referenceRows);
        // Two empty tables have equal digests, so the comparison below means something only once
        // there are rows.
        QVERIFY2(rows > 0, "every table is filled");
        QCOMPARE(rows, referenceRows);
        QCOMPARE(digest, reference);
    }

    // The rows of the seed and span, every table but the goals: the goals are set from the data, never the data
    // from the goals, so a change to how the goals are set leaves the company's records as they were.
    void recordsOfTheSeedAreKept() {
        // Joins the name and digest of each table in schema order and hashes the result. A renamed
        // or reordered table therefore changes the value just as a changed row does.
        const DemoSchema schema(schemaScript());
        QStringList digests;
        for (const SchemaTable& table : schema.tables()) {
            if (table.name == u"METAS")
                continue;
            // tableDigest needs somewhere to put the count, which plays no part in this test.
            qint64 rows = 0;
            digests << table.name + u' ' + QString::fromLatin1(tableDigest(*m_connection, table.name, &rows));
        }
        const QByteArray digest = QCryptographicHash::hash(digests.join(u'\n').toUtf8(), QCryptographicHash::Sha256);
        // The expected value belongs to the options of sampleOptions. Because tableDigest evens
        // out driver differences, one value serves all servers; a deliberate change to the
        // generated records needs a new one.
        QCOMPARE(digest.toHex(), QByteArray("c49a8b7964249ffc77fcbc20fd6e1157a877bb48384b9675c4506e438ac7ff30"));
    }

    void anotherSeedGivesOtherRows() {
        // One month at half the usual scale is enough to tell two seeds apart.
        DemoOptions options = sampleOptions();
        options.scale = 0.05;
        options.months = 0;
        qint64 rows = 0;
        const auto first = newSqliteFile(m_dir.filePath(u"seed-a.db"_s));
        generateDemoData(*first, options);
        // The seed is the one option that differs between the two loads, so any difference in the
        // rows comes from it.
        options.seed += 1;
        const auto second = newSqliteFile(m_dir.filePath(u"seed-b.db"_s));
        generateDemoData(*second, options);
        QVERIFY(tableDigest(*first, u"RECTROCA"_s, &rows) != tableDigest(*second, u"RECTROCA"_s, &rows));
    }

    void movementsNameExistingRecords_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("exists");
        // Takes the row name, the table to check and a subquery that finds the record a row of
        // that table refers to.
        const auto add = [](const char* name, const char* table, const char* exists) {
            QTest::newRow(name) << QString::fromLatin1(table) << QString::fromLatin1(exists);
        };
        // Column names carry no table prefix: SQL looks for them in the subquery's table first and
        // then in the outer one. Here C_EMP belongs to MANCARRO and T_EMP to RECTROCA. If both
        // tables had a column of the same name, the subquery would compare its own table with
        // itself, so a new entry must use distinct names.
        add("sheet vehicle", "RECTROCA", "SELECT 1 FROM MANCARRO WHERE C_EMP=T_EMP AND C_COD=T_CAR AND C_CON='A'");
        // Sheets may use just the lines with L_LIS=0, a condition that the other line checks do
        // not make.
        add("sheet line", "RECTROCA", "SELECT 1 FROM RECLINHA WHERE L_EMP=T_EMP AND L_COD=T_LIN AND L_LIS=0");
        add("sheet driver", "RECTROCA", "SELECT 1 FROM FOLFUNCI WHERE FP_EMP=T_EMP AND FP_COD=T_MOT");
        add("sheet conductor", "RECTROCA", "SELECT 1 FROM FOLFUNCI WHERE FP_EMP=T_EMP AND FP_COD=T_COB");
        // Six columns must agree, so a revenue entry repeats both dates of its sheet: R_DAA equals
        // T_DAT and R_DAF equals T_DAF. The day totals below rely on this when they select by one
        // date or the other.
        add("revenue sheet", "RECRECEI",
            "SELECT 1 FROM RECTROCA WHERE T_EMP=R_EMP AND T_NUM=R_NUM AND T_DAT=R_DAA AND T_DAF=R_DAF "
            "AND T_LIN=R_LIN AND T_MOT=R_MOT");
        add("revenue section", "RECRECEI", "SELECT 1 FROM RECSECAO WHERE S_COD=R_SEC");
        add("control line", "CONTROLE", "SELECT 1 FROM RECLINHA WHERE L_EMP=C_EMP AND L_COD=C_LIN");
        add("fuel vehicle", "MANABAST", "SELECT 1 FROM MANCARRO WHERE C_EMP=A_EMP AND C_COD=A_CAR");
        add("breakdown vehicle", "MANOCORR", "SELECT 1 FROM MANCARRO WHERE C_EMP=B_EMP AND C_COD=B_VEI");
        add("breakdown driver", "MANOCORR", "SELECT 1 FROM FOLFUNCI WHERE FP_EMP=B_EMP AND FP_COD=B_MOT");
        add("work order vehicle", "MANMOVIM", "SELECT 1 FROM MANCARRO WHERE C_EMP=M_EMP AND C_COD=M_CAR");
        add("work order service", "MANMOVIM", "SELECT 1 FROM MANSERVI WHERE S_COD=M_SER");
        add("executed service order", "MANSEXEC", "SELECT 1 FROM MANMOVIM WHERE M_OSE=E_OSE");
        add("executed service", "MANSEXEC", "SELECT 1 FROM MANSERVI WHERE S_COD=E_SER");
        add("tachograph vehicle", "MANTACOG", "SELECT 1 FROM MANCARRO WHERE C_EMP=T_EMP AND C_COD=T_CAR");
        add("suppressed vehicle", "TRASUPRI", "SELECT 1 FROM MANCARRO WHERE C_EMP=S_EMP AND C_COD=S_CAR");
        add("suppressed line", "TRASUPRI", "SELECT 1 FROM RECLINHA WHERE L_EMP=S_EMP AND L_COD=S_LIN");
        add("suppressed driver", "TRASUPRI", "SELECT 1 FROM FOLFUNCI WHERE FP_EMP=S_EMP AND FP_COD=S_MOT");
        // The company is fixed to 001 here because the reasons are looked up there for suppressed
        // trips of all companies. The payment account, job, body and chassis checks do the same.
        add("suppressed reason", "TRASUPRI", "SELECT 1 FROM MANPANE WHERE P_EM='001' AND P_CO=S_COD");
        add("accident vehicle", "MANACIDE", "SELECT 1 FROM MANCARRO WHERE C_EMP=A_EMP AND C_COD=A_CAR");
        add("accident driver", "MANACIDE", "SELECT 1 FROM FOLFUNCI WHERE FP_EMP=A_EMP AND FP_COD=A_MOT");
        add("occurrence employee", "RECINFMO", "SELECT 1 FROM FOLFUNCI WHERE FP_EMP=I_EMP AND FP_COD=I_FUN");
        add("occurrence infraction", "RECINFMO", "SELECT 1 FROM RECINFRA WHERE I_CO=I_INF");
        add("damage vehicle", "RECAVARI", "SELECT 1 FROM MANCARRO WHERE C_EMP=A_EMP AND C_COD=A_CAR");
        add("damage line", "RECAVARI", "SELECT 1 FROM RECLINHA WHERE L_EMP=A_EMP AND L_COD=A_LIN");
        // A fine is tied to its vehicle by plate, not by vehicle code.
        add("fine plate", "RECMULTA", "SELECT 1 FROM MANCARRO WHERE C_EMP=M_EMP AND C_PLA=M_PLA");
        add("fine driver", "RECMULTA", "SELECT 1 FROM FOLFUNCI WHERE FP_EMP=M_EMP AND FP_COD=M_MOT");
        add("extra service employee", "RECDOBRA", "SELECT 1 FROM FOLFUNCI WHERE FP_EMP=D_EMP AND FP_COD=D_FUN");
        add("payment account", "CPGCAIXA", "SELECT 1 FROM CPGCONTA WHERE C_EM='001' AND C_CO=M_CON");
        // A tyre is found by company and number together, so the same number may occur in two
        // companies.
        add("retread tyre", "PNEMOVRE", "SELECT 1 FROM PNEPNEU WHERE P_EM=MR_EMP AND P_NF=MR_PNE");
        add("repair tyre", "PNEMOVCO", "SELECT 1 FROM PNEPNEU WHERE P_EM=MC_EMP AND P_NF=MC_PNE");
        add("tyre brand", "PNEPNEU", "SELECT 1 FROM PNEMARCA WHERE M_CO=P_MA");
        // An account code is unique only within a chart, so the path runs from the company to its
        // chart (E_PCO) and then to the account.
        add("ledger account", "CTBLANC2",
            "SELECT 1 FROM CTBEMPR2, CTBCONTA WHERE E_CO=L_EMP AND C_PC=E_PCO AND C_CO=L_CON");
        add("balance account", "CTBSALD2",
            "SELECT 1 FROM CTBEMPR2, CTBCONTA WHERE E_CO=S_EMP AND C_PC=E_PCO AND C_CO=S_CON");
        add("stock material", "ESTMOVIM", "SELECT 1 FROM ESTMATER WHERE M_CO=M_MAT");
        add("stock warehouse", "ESTMOVIM", "SELECT 1 FROM ESTALMOX WHERE A_CO=M_ALM");
        // Stock may leave without a vehicle. An empty M_CAR makes the condition true for any row
        // of MANCARRO, so such a movement passes.
        add("stock vehicle", "ESTMOVIM", "SELECT 1 FROM MANCARRO WHERE M_CAR='' OR (C_EMP=M_EMP AND C_COD=M_CAR)");
        add("stock item material", "ESTITEM", "SELECT 1 FROM ESTMATER WHERE M_CO=IE_CO");
        add("payroll employee", "FOLMOVIM", "SELECT 1 FROM FOLFUNCI WHERE FP_EMP=F_EMP AND FP_COD=F_COD");
        add("payroll cost centre", "FOLMOVIM", "SELECT 1 FROM FOLCCUST WHERE C_CO=F_CCU");
        add("employee job", "FOLFUNCI", "SELECT 1 FROM FOLFUNCA WHERE F_EM='001' AND F_CO=FP_FUN");
        add("vehicle body", "MANCARRO", "SELECT 1 FROM MANCARCE WHERE A_EM='001' AND A_CO=C_AMA");
        add("vehicle chassis", "MANCARRO", "SELECT 1 FROM MANCHASS WHERE C_EM='001' AND C_CO=C_CMA");
        add("company chart", "CTBEMPR2", "SELECT 1 FROM CTBPARA2 WHERE C_COD=E_CO");
    }
    void movementsNameExistingRecords() {
        QFETCH(QString, table);
        QFETCH(QString, exists);
        // With an empty table the next check would find nothing wrong and pass, so rows are
        // required first.
        QVERIFY(count(u"SELECT COUNT(*) FROM "_s + table) > 0);
        // Both arguments go into one arg call, which replaces the markers in a single pass and
        // leaves the text of the subquery as it is.
        QCOMPARE(count(u"SELECT COUNT(*) FROM %1 WHERE NOT EXISTS (%2)"_s.arg(table, exists)), 0);
    }

    // Days of each kind, each company
    void dayTotalsAddUp_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("day");
        // 4, 9 and 10 March 2024 fall on a Monday, a Saturday and a Sunday.
        QTest::newRow("monday") << u"001"_s << u"2024-03-04"_s;
        QTest::newRow("saturday") << u"001"_s << u"2024-03-09"_s;
        QTest::newRow("sunday") << u"003"_s << u"2024-03-10"_s;
        // The last date of the loaded span, after which there are no more sheets.
        QTest::newRow("last day") << u"002"_s << u"2024-06-30"_s;
    }
    // Compares totals that are reached by different routes for one company and day. Passengers and
    // kilometres go by the day of the trip (T_DAT, R_DAA, A_DAT), but billing and vouchers go by
    // the billing date (T_DAF, R_DAF). The two differ for sheets billed the next day, so the
    // selections cannot be swapped.
    void dayTotalsAddUp() {
        QFETCH(QString, company);
        QFETCH(QString, day);
        const QString c = Generic::quoted(company);
        const QString d = Generic::quoted(day);
        // passengers of the trip sheets = passengers of their revenue entries
        const double passengers =
            number(u"Select SUM(T_PAS) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= %1 AND T_DAT = %2"_s.arg(c, d));
        // Rules out a match between two zeros.
        QVERIFY(passengers > 0);
        QCOMPARE(number(u"Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_EMP= %1 AND R_DAA=%2"_s.arg(c, d)),
                 passengers);

        // the day's billing (revenue less deductions) = the revenue of the trip sheets its detail lists
        const double revenue =
            number(u"Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=%1 AND R_DAF=%2\n"
                   " AND R_SEC=S_COD AND S_TIP=0"_s.arg(c, d)) -
            number(u"Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=%1 AND R_DAF = %2\n"
                   " AND R_SEC = S_COD AND S_TIP = 1"_s.arg(c, d));
        // Selecting by T_DAF lists the sheets billed on this day, including those of the day
        // before that were billed late.
        Query sheets(m_connection.get());
        open(sheets,
             u"Select * FROM RECTROCA NOHOLDLOCK WHERE T_EMP= %1 AND T_DAF=%2\n ORDER BY T_EMP,T_NUM"_s.arg(c, d));
        // The trip day is kept beside the number because the entries are looked up by R_DAA. For a
        // sheet driven on 9 March and billed on the 10th, the list for the 10th must remember the
        // 9th.
        QList<std::pair<QDate, qint64>> listed;
        for (; !sheets.Eof(); sheets.Next())
            listed.append({sheets.FieldByName(u"T_DAT"_s).asDate(), sheets.FieldByName(u"T_NUM"_s).AsInteger()});
        // The list is complete in memory and its query closed before the queries for single sheets
        // start.
        sheets.Close();
        double detail = 0;
        for (const auto& [sheetDay, sheetNumber] : listed) {
            Query sheet(m_connection.get());
            open(
                sheet,
                u"Select * from RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=%1 AND R_DAA=%2 AND R_NUM=%3 AND R_SEC=S_COD"_s
                    .arg(c, Generic::sqlDate(sheetDay))
                    .arg(sheetNumber));
            for (; !sheet.Eof(); sheet.Next()) {
                const qint64 type = sheet.FieldByName(u"S_TIP"_s).AsInteger();
                const double value = sheet.FieldByName(u"R_VLR"_s).AsFloat();
                // Type 0 adds, type 1 deducts, and other types such as vouchers (2) count as
                // nothing. Entries of 100.00, 15.00 and 40.00 of types 0, 1 and 2 give 85.00.
                detail += type == 0 ? value : type == 1 ? -value : 0.0;
            }
        }
        QVERIFY(!listed.isEmpty());
        // One sum is added up by the server and the other here in floating point, so a difference
        // below half a cent is accepted.
        QVERIFY2(std::abs(detail - revenue) < 0.005, qPrintable(u"%1 <> %2"_s.arg(detail).arg(revenue)));

        // the day's voucher revenue = the vouchers of the sheets of the voucher-share detail
        const double vouchers =
            number(u"Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=%1 AND R_DAF=%2\n"
                   " AND R_SEC=S_COD AND S_TIP=2"_s.arg(c, d));
        // Driver and conductor are part of the DISTINCT. If entries of one sheet number named two
        // crews, the number would be listed twice and its vouchers counted twice, so the equality
        // below also requires one crew per number and billing day.
        Query distinct(m_connection.get());
        open(distinct,
             u"Select DISTINCT R_EMP,R_DAF,R_NUM,R_MOT,R_COB from RECRECEI NOHOLDLOCK WHERE R_EMP=%1 AND R_DAF=%2\n"
             " ORDER BY R_EMP,R_DAF,R_NUM"_s.arg(c, d));
        QList<qint64> numbers;
        for (; !distinct.Eof(); distinct.Next())
            numbers.append(distinct.FieldByName(u"R_NUM"_s).AsInteger());
        distinct.Close();
        double perSheet = 0;
        for (const qint64 sheetNumber : numbers)
            perSheet +=
                number(u"Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=%1 AND R_DAF=%2 AND R_NUM=%3"
                       " AND R_SEC=S_COD AND S_TIP=2"_s.arg(c, d)
                           .arg(sheetNumber));
        QVERIFY(vouchers > 0);
        QVERIFY2(std::abs(perSheet - vouchers) < 0.005, qPrintable(u"%1 <> %2"_s.arg(perSheet).arg(vouchers)));

        // kilometres supplied = kilometres of the trip sheets = the vehicles' rows of the km-per-litre detail
        const double km =
            number(u"Select SUM(A_HKM), SUM(A_ODI) FROM MANABAST NOHOLDLOCK WHERE A_EMP= %1 AND A_DAT=%2"_s.arg(c, d));
        // number() takes the kilometres from the first column, so the SUM(A_ODI) beside it has no
        // effect here. QCOMPARE allows a small relative difference between doubles.
        QCOMPARE(number(u"Select SUM(T_KM+T_KMI) FROM RECTROCA NOHOLDLOCK WHERE T_EMP=%1 AND T_DAT=%2"_s.arg(c, d)),
                 km);
        Query vehicles(m_connection.get());
        open(vehicles,
             u"Select A_EMP,A_DAT,A_CAR,Sum(A_HKM) as KM,Sum(A_ODI) as ODI from MANABAST NOHOLDLOCK\n"
             " WHERE A_EMP=%1 AND A_DAT =%2\n GROUP BY A_EMP,A_DAT,A_CAR\n ORDER BY A_EMP,A_DAT,A_CAR"_s.arg(c, d));
        // Field 3 is KM, the first column after the three grouping columns. Adding the groups must
        // give the ungrouped sum again.
        double vehicleKm = 0;
        for (; !vehicles.Eof(); vehicles.Next())
            vehicleKm += vehicles.Fields(3).AsFloat();
        QCOMPARE(vehicleKm, km);
    }

    void figuresOfABusCompany() {
        QVERIFY(count(u"SELECT COUNT(*) FROM RECTROCA"_s) > 1000);
        // Counts the sheets outside the ranges, so a single bad sheet fails the test. The limits
        // themselves are allowed: 300 and 900 passengers, 6 and 12 for T_VIA, 150 and 300
        // kilometres.
        QCOMPARE(count(u"SELECT COUNT(*) FROM RECTROCA WHERE T_PAS < 300 OR T_PAS > 900 OR T_VIA < 6 OR T_VIA > 12 "
                       "OR T_KM + T_KMI < 150 OR T_KM + T_KMI > 300"_s),
                 0);
        // diesel at 1.8 to 3.2 km per litre, supply by supply and month by month
        QVERIFY(count(u"SELECT COUNT(*) FROM MANABAST"_s) > 1000);
        // The limits are multiplied by A_ODI instead of dividing by it, so a zero cannot cause an
        // error. For 100 in A_ODI, A_HKM must lie between 180 and 320.
        QCOMPARE(count(u"SELECT COUNT(*) FROM MANABAST WHERE A_HKM < 1.8 * A_ODI OR A_HKM > 3.2 * A_ODI"_s), 0);
        for (const QString& company : {u"001"_s, u"002"_s, u"003"_s}) {
            // Twelve months for three companies give 36 ratios. The last day of a month is the
            // first of the next less one day, which also holds for February: 1 March 2024 less a
            // day is the 29th.
            for (QDate month(2023, 7, 1); month <= QDate(2024, 6, 1); month = month.addMonths(1)) {
                Query q(m_connection.get());
                open(
                    q,
                    u"Select SUM(A_HKM), SUM(A_ODI) FROM MANABAST NOHOLDLOCK WHERE A_EMP= %1 AND A_DAT>=%2 AND A_DAT<=%3"_s
                        .arg(Generic::quoted(company), Generic::sqlDate(month),
                             Generic::sqlDate(month.addMonths(1).addDays(-1))));
                const double kmPerLitre = q.Fields(0).AsFloat() / q.Fields(1).AsFloat();
                // A month whose A_ODI sum is zero cannot pass, since the division then gives
                // infinity or NaN, and neither lies within the limits.
                QVERIFY2(kmPerLitre >= 1.8 && kmPerLitre <= 3.2, qPrintable(QString::number(kmPerLitre)));
            }
        }
        // fares of 4.50 to 5.00
        QCOMPARE(count(u"SELECT COUNT(*) FROM RECRECEI WHERE R_SEC='01' AND R_QTD > 0 "
                       "AND (R_VLR < 4.5 * R_QTD - 0.001 OR R_VLR > 5 * R_QTD + 0.001)"_s),
                 0);
        // plates of the form AAA-9999
        Query plates(m_connection.get());
        // The loop accepts an empty table; the "fine plate" row of movementsNameExistingRecords is
        // what requires fines to exist.
        open(plates, u"SELECT M_PLA FROM RECMULTA"_s);
        static const QRegularExpression plate(u"^[A-Z]{3}-\\d{4}$"_s);
        for (; !plates.Eof(); plates.Next())
            QVERIFY2(plate.match(plates.Fields(0).AsString()).hasMatch(), qPrintable(plates.Fields(0).AsString()));
    }

    // The value in C_SEQ must stay below the passengers of the same company, day and line. If the
    // sheets of a line add up to 1200, an entry may be 1199 but not 1200.
    void controlEntriesOnlyTakeOffPartOfALine() {
        QVERIFY(count(u"SELECT COUNT(*) FROM CONTROLE"_s) > 0);
        QCOMPARE(count(u"SELECT COUNT(*) FROM CONTROLE WHERE C_EMP <> '001'"_s), 0);
        QCOMPARE(count(u"SELECT COUNT(*) FROM CONTROLE WHERE C_SEQ >= (SELECT SUM(T_PAS) FROM RECTROCA "
                       "WHERE T_EMP=C_EMP AND T_DAT=C_DAT AND T_LIN=C_LIN)"_s),
                 0);
    }

    // What the indicators select on, present in each of its kinds
    void everyKindIsPresent_data() {
        // Each statement counts distinct kinds, or companies that have a kind, and the number
        // beside it is the exact count expected. A kind added to the generator can therefore fail
        // a row just as a lost one can.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("expected");
        // These three types are the ones that dayTotalsAddUp adds, deducts and sums as vouchers.
        QTest::newRow("revenue section types") << u"SELECT COUNT(DISTINCT S_TIP) FROM RECRECEI, RECSECAO "
                                                  "WHERE R_SEC=S_COD AND S_TIP IN (0, 1, 2)"_s
                                               << 3;
        QTest::newRow("stock movement types")
            << u"SELECT COUNT(DISTINCT M_TIP) FROM ESTMOVIM WHERE M_TIP IN ('0','1','3','6','7','8')"_s << 6;
        QTest::newRow("tyre conditions") << u"SELECT COUNT(DISTINCT P_CO) FROM PNEPNEU"_s << 5;
        // Three companies with five conditions each give 15 pairs. The X names the inner SELECT,
        // because some servers reject a derived table without an alias.
        QTest::newRow("tyre conditions of each company")
            << u"SELECT COUNT(*) FROM (SELECT DISTINCT P_EM, P_CO FROM PNEPNEU) X"_s << 15;
        // Retreads are joined to their tyres to reach the brand, and rows with MR_RO of zero or
        // less do not count. Each company needs all five brands, hence 3 * 5.
        QTest::newRow("retreaded brands of each company")
            << u"SELECT COUNT(*) FROM (SELECT DISTINCT MR_EMP, P_MA FROM PNEMOVRE, PNEPNEU "
               "WHERE P_EM=MR_EMP AND P_NF=MR_PNE AND MR_RO > 0) X"_s
            << 3 * 5;
        QTest::newRow("six class names of each company")
            << u"SELECT COUNT(*) FROM CTBPARA2 WHERE CTB_NAT1 <> '' AND CTB_NAT6 <> ''"_s << 3;
        QTest::newRow("punishments") << u"SELECT COUNT(DISTINCT I_PUN) FROM RECINFMO"_s << 4;
        QTest::newRow("accident situation and fault")
            << u"SELECT COUNT(*) FROM (SELECT DISTINCT A_SIT, A_CAU FROM MANACIDE) X"_s << 4;
        QTest::newRow("extra service kinds") << u"SELECT COUNT(DISTINCT D_SER) FROM RECDOBRA"_s << 3;
        QTest::newRow("service types executed")
            << u"SELECT COUNT(DISTINCT S_TIP) FROM MANSEXEC, MANSERVI WHERE S_COD=E_SER"_s << 3;
        // Two values of L_ORG in each of three companies make 6. The next row asks for both values
        // again, but among lines that have trip sheets.
        QTest::newRow("municipal and intermunicipal lines of each company")
            << u"SELECT COUNT(*) FROM (SELECT DISTINCT L_EMP, L_ORG FROM RECLINHA WHERE L_LIS=0) X"_s << 6;
        QTest::newRow("both kinds of line run")
            << u"SELECT COUNT(*) FROM (SELECT DISTINCT L_ORG FROM RECTROCA, RECLINHA "
               "WHERE L_EMP=T_EMP AND L_COD=T_LIN) X"_s
            << 2;
        // A result of 1 shows that the same code stands in charts 001 and 002. A query that joins
        // accounts by code without the chart would therefore return rows twice, which is the case
        // the data has to offer.
        QTest::newRow("an account code in two charts")
            << u"SELECT COUNT(*) FROM CTBCONTA A, CTBCONTA B WHERE A.C_CO=B.C_CO AND A.C_PC='001' AND B.C_PC='002' "
               "AND A.C_CL='1.0.00.00.0000'"_s
            << 1;
        QTest::newRow("an entry account in two charts")
            << u"SELECT COUNT(*) FROM CTBCONTA A, CTBCONTA B WHERE A.C_CO=B.C_CO AND A.C_PC='001' AND B.C_PC='002' "
               "AND A.C_CL='5.1.01.01.0001'"_s
            << 1;
        // Three values of C_TFO for each of three companies, counting just the vehicles with
        // C_CON='A'.
        QTest::newRow("kinds of service of each company's active fleet")
            << u"SELECT COUNT(*) FROM (SELECT DISTINCT C_EMP, C_TFO FROM MANCARRO WHERE C_CON='A') X"_s << 9;
        QTest::newRow("model years after the year made")
            << u"SELECT COUNT(DISTINCT C_EMP) FROM MANCARRO WHERE C_CON='A' AND C_CMO > C_CFA"_s << 3;
        QTest::newRow("companies with control entries") << u"SELECT COUNT(DISTINCT C_EMP) FROM CONTROLE"_s << 1;
        // Gives dayTotalsAddUp sheets whose trip day and billing day differ, in all three
        // companies.
        QTest::newRow("trip sheets billed the next day")
            << u"SELECT COUNT(DISTINCT T_EMP) FROM RECTROCA WHERE T_DAF <> T_DAT"_s << 3;
        // These movements are the ones that take the empty M_CAR branch of the "stock vehicle"
        // check.
        QTest::newRow("exits to no vehicle")
            << u"SELECT COUNT(DISTINCT M_EMP) FROM ESTMOVIM WHERE M_TIP='7' AND M_CAR=''"_s << 3;
        // The payments query in goalLinesCrossTheData leaves out exactly these codes, '5000'
        // because it asks for codes above it. All three must occur, or that filter would have
        // nothing to remove.
        QTest::newRow("payments left out of the indicators")
            << u"SELECT COUNT(DISTINCT M_CON) FROM CPGCAIXA WHERE M_CON IN ('000T', '999T', '5000')"_s << 3;
    }
    void everyKindIsPresent() {
        QFETCH(QString, sql);
        QFETCH(int, expected);
        QCOMPARE(count(sql), expected);
    }

    void balancesAreTheSumOfTheLedger_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<int>("accountClass");
        // Companies 001 and 003 use different charts, so both ways of choosing the chart are tried
        // for all six classes.
        for (int r = 1; r <= 6; ++r) {
            QTest::addRow("001 class %d", r) << u"001"_s << r;
            QTest::addRow("003 class %d", r) << u"003"_s << r;
        }
    }
    // Takes the stored balance of the top account of a class and compares each month's debits and
    // credits with a sum over the ledger entries below that class.
    void balancesAreTheSumOfTheLedger() {
        QFETCH(QString, company);
        QFETCH(int, accountClass);
        Query balance(m_connection.get());
        // Company 003 reads chart 002 and the other reads chart 001. The class number fills %3, so
        // class 4 looks for the account '4.0.00.00.0000'.
        open(balance, u"SELECT * FROM CTBSALD2,CTBCONTA NOHOLDLOCK WHERE S_EMP=%1 AND S_ANO=2024 AND C_PC=%2 "
                      "AND C_CL='%3.0.00.00.0000' AND C_CO=S_CON"_s
                          .arg(Generic::quoted(company), Generic::quoted(company == u"003" ? u"002"_s : u"001"_s))
                          .arg(accountClass));
        // Without a row, the reads by position below would have nothing to read.
        QVERIFY(!balance.Eof());
        // The loaded span ends in June 2024, so the ledger of that year is compared for six
        // months.
        for (int month = 1; month <= 6; ++month) {
            for (int side = 1; side <= 2; ++side) {
                // The pattern becomes '4.1.%' for class 4 and so matches entry accounts but not
                // the top account '4.0.00.00.0000'. The last percent sign has no digit after it,
                // so arg leaves it in place as the LIKE wildcard.
                const double ledger = number(u"SELECT SUM(L_VAL) FROM CTBLANC2, CTBEMPR2, CTBCONTA WHERE L_EMP=%1 "
                                             "AND L_ANO=2024 AND L_MES=%2 AND L_D_C=%3 AND E_CO=L_EMP AND C_PC=E_PCO "
                                             "AND C_CO=L_CON AND C_CL LIKE '%4.1.%'"_s.arg(Generic::quoted(company))
                                                 .arg(month)
                                                 .arg(side)
                                                 .arg(accountClass));
                // read by position: debits of month m at 3 + m, credits at 15 + m
                const double stored = balance.Fields(side == 1 ? 3 + month : 15 + month).AsFloat();
                QVERIFY2(std::abs(stored - ledger) < 0.005,
                         qPrintable(u"month %1: %2 <> %3"_s.arg(month).arg(stored).arg(ledger)));
            }
        }
    }

    // Opening amounts carry a sign, so the six top accounts must cancel out for each company and
    // year: 100.00, -60.00 and -40.00 would balance. Lower accounts are left out because their
    // amounts would be counted again.
    void openingBalancesBalance() {
        for (const QString& company : {u"001"_s, u"002"_s, u"003"_s})
            for (int year = 2023; year <= 2024; ++year)
                QVERIFY(std::abs(number(
                            u"SELECT SUM(S_SANT) FROM CTBSALD2 WHERE S_EMP=%1 AND S_ANO=%2 "
                            "AND S_CON IN ('1000','2000','3000','4000','5000','6000')"_s.arg(Generic::quoted(company))
                                .arg(year))) < 0.005);
    }

    void demoUsers() {
        Query q(m_connection.get());
        open(q, u"select * from USUARIOS NOHOLDLOCK WHERE U_COD="_s + Generic::quoted(QString::fromLatin1(kDemoUser)));
        QCOMPARE(q.FieldByName(u"U_LIB"_s).AsString(), u"S"_s);
        // The first ten characters must equal the password padded to ten. Anything stored after
        // them is not compared.
        QCOMPARE(q.FieldByName(u"U_SEN"_s).AsString().left(10),
                 Generic::ZeroPadLeft(QString::fromLatin1(kDemoPassword), 10));
        // Exactly one user must have something other than 'S', so the data also holds the opposite
        // case.
        QCOMPARE(count(u"SELECT COUNT(*) FROM USUARIOS WHERE U_LIB <> 'S'"_s), 1);
    }

    void aGoalForEveryKeyAndCompany() {
        const QStringList keys = {
            u"OPE_01_M"_s, u"OPE_01_D"_s, u"OPE_02_M"_s, u"OPE_02_D"_s, u"OPE_03_M"_s, u"OPE_04_M"_s, u"OPE_05_M"_s,
            u"OPE_06_M"_s, u"OPE_07_M"_s, u"REC_01_M"_s, u"REC_01_D"_s, u"REC_02_M"_s, u"REC_02_D"_s, u"FRO_02_M"_s,
            u"FRO_02_D"_s, u"FRO_03_M"_s, u"FRO_03_D"_s, u"FRO_04_M"_s, u"FRO_04_D"_s, u"FRO_05_M"_s, u"FRO_05_D"_s,
            u"PNE_02_M"_s, u"PNE_03_M"_s, u"EST_02_D"_s, u"FIN_01_M"_s, u"FRO_01_M"_s, u"FRO_01_D"_s};
        // 27 keys for three companies make 81 rows. As the loop below finds a positive goal for
        // each of the 81 pairs, no room is left for a duplicate or an unlisted key.
        QCOMPARE(count(u"SELECT COUNT(*) FROM METAS"_s), keys.size() * 3);
        for (const QString& company : {u"001"_s, u"002"_s, u"003"_s})
            for (const QString& key : keys)
                QVERIFY2(number(u"Select M_ATUAL FROM METAS NOHOLDLOCK WHERE M_EMP=%1 AND M_TIP=%2"_s.arg(
                             Generic::quoted(company), Generic::quoted(key))) > 0,
                         qPrintable(company + u' ' + key));
    }

    // Over the year, the monthly charts show points on both sides of their goal line.
    void goalLinesCrossTheData_data() {
        // Each row gives a goal key, the statement behind its monthly figure, and the direction in
        // which the figure counts as good.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sql"); // %1 company, %2 first day, %3 last day; a second column divides the first
        QTest::addColumn<bool>("lowerIsBetter");
        QTest::newRow("trips")
            << u"OPE_02_M"_s
            << u"Select SUM(T_VIA) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= %1 AND T_DAT>=%2 AND T_DAT<=%3"_s << true;
        QTest::newRow("passengers")
            << u"OPE_01_M"_s
            << u"Select SUM(T_PAS) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= %1 AND T_DAT>=%2 AND T_DAT<=%3"_s << false;
        QTest::newRow("billing")
            << u"REC_01_M"_s
            << u"Select SUM(CASE WHEN S_TIP=0 THEN R_VLR ELSE -R_VLR END) FROM RECRECEI,RECSECAO "
               "NOHOLDLOCK WHERE R_EMP=%1 AND R_DAF>=%2 AND R_DAF<=%3 AND R_SEC=S_COD AND S_TIP IN (0,1)"_s
            << false;
        QTest::newRow("km per litre")
            << u"FRO_02_M"_s
            << u"Select SUM(A_HKM), SUM(A_ODI) FROM MANABAST NOHOLDLOCK WHERE A_EMP= %1 AND A_DAT>=%2 AND A_DAT<=%3"_s
            << false;
        // The breakdown count in the second column becomes the divisor. The markers appear several
        // times, and arg replaces all occurrences of a marker with the same value.
        QTest::newRow("km without failure")
            << u"FRO_01_M"_s
            << u"Select SUM(A_HKM), (Select count(*) FROM MANOCORR WHERE B_EMP= %1 AND B_DAT>=%2 AND B_DAT<=%3) "
               "FROM MANABAST NOHOLDLOCK WHERE A_EMP= %1 AND A_DAT>=%2 AND A_DAT<=%3"_s
            << false;
        QTest::newRow("services executed")
            << u"FRO_03_M"_s
            << u"Select count(*) FROM MANMOVIM,MANSEXEC NOHOLDLOCK WHERE M_EMP=%1 AND M_DAB>=%2 AND M_DAB<=%3 "
               "AND M_OSE = E_OSE"_s
            << false;
        QTest::newRow("tachograph occurrences")
            << u"FRO_04_M"_s
            << u"Select SUM(T_OCO) FROM MANTACOG NOHOLDLOCK WHERE T_EMP= %1 AND T_DAT>=%2 AND T_DAT<=%3"_s << false;
        QTest::newRow("breakdowns")
            << u"FRO_05_M"_s
            << u"Select count(*) FROM MANOCORR NOHOLDLOCK WHERE B_EMP= %1 AND B_DAT>=%2 AND B_DAT<=%3"_s << true;
        QTest::newRow("payments")
            << u"FIN_01_M"_s
            << u"Select SUM(M_VAL) FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= %1 AND M_DAT>=%2 AND M_DAT<=%3"
               " AND M_CON > '5000' AND M_CON <> '999T' AND M_CON <> '000T'"_s
            << true;
    }
    // Rebuilds the goal line for the twelve months, compares each month's figure with it, and
    // needs at least one month on either side. A goal set too high or too low for the data would
    // leave one side empty.
    void goalLinesCrossTheData() {
        QFETCH(QString, key);
        QFETCH(QString, sql);
        QFETCH(bool, lowerIsBetter);
        const QString company = Generic::quoted(u"002"_s);
        Query goal(m_connection.get());
        open(goal, u"Select * FROM METAS NOHOLDLOCK WHERE M_EMP=%1 AND M_TIP=%2"_s.arg(company, Generic::quoted(key)));
        // Amounts become whole ten-thousandths, so the line and the comparisons use exact
        // integers: 2.5 turns into 25000.
        const auto units = [](double v) { return static_cast<qint64>(std::llround(v * 10000.0)); };
        const qint64 now = units(goal.FieldByName(u"M_ATUAL"_s).AsFloat());
        const qint64 later = units(goal.FieldByName(u"M_FUTURA"_s).AsFloat());
        const int months = 12;
        // The change from the current to the future goal is spread evenly over the months. From
        // 60.0 to 48.0 the step is 10000 units, or 1.0 a month; a goal that rises gives a negative
        // step. The cast keeps the division from dropping the fraction before rounding.
        const qint64 step = std::llround(static_cast<double>(now - later) / months);
        int green = 0, red = 0;
        for (int k = 1; k <= months; ++k) {
            const QDate first = QDate(2023, 7, 1).addMonths(k - 1);
            Query q(m_connection.get());
            open(q, sql.arg(company, Generic::sqlDate(first), Generic::sqlDate(first.addMonths(1).addDays(-1))));
            // A second column means a ratio, such as kilometres per litre, which must be formed
            // from the month's two sums.
            const double value =
                q.FieldCount() > 1 ? q.Fields(0).AsFloat() / q.Fields(1).AsFloat() : q.Fields(0).AsFloat();
            // The first month already lies one step along: with 60.0 falling to 48.0 the line
            // stands at 59.0 for k = 1 and reaches 48.0 at k = 12.
            const qint64 line = now - k * step;
            // A figure exactly on the line is good when lower is better, but not when higher is
            // better.
            const bool good = lowerIsBetter ? line >= units(value) : units(value) > line;
            ++(good ? green : red);
        }
        QVERIFY2(green > 0 && red > 0, qPrintable(u"%1 green, %2 red"_s.arg(green).arg(red)));
    }

    // A load that fails (here the last index names a table that does not exist) drops the tables it created: the
    // database is empty again, and the next load finds it so.
    void failedLoadLeavesNothingBehind() {
        // Uses its own database, because the failing load would otherwise disturb the shared data.
        TestDatabase target;
        QVERIFY2(target.error().isEmpty(), qPrintable(target.error()));
        const auto connection = target.connect();
        DemoOptions options = sampleOptions();
        options.scale = 0.02;
        options.months = 0;
        // Appended to the end of the script, so the statement comes after those that create the
        // tables.
        options.schemaScript += u"\nCREATE INDEX DEMO_NO_TABLE_IX ON NO_SUCH_TABLE (X);\n"_s;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, generateDemoData(*connection, options));
        const DemoSchema schema(schemaScript());
        for (const SchemaTable& table : schema.tables()) {
            Query q(connection.get());
            q.SQL().Add(u"SELECT COUNT(*) FROM "_s + table.name);
            // Even a count must fail here: a table that was emptied but not dropped would return
            // zero and fail the test.
            QVERIFY_THROWS_EXCEPTION(DatabaseError, q.Open());
        }
        // The same connection is used again with the valid script, so the failed load must also
        // leave the connection in working order.
        options.schemaScript = schemaScript();
        const DemoResult second = generateDemoData(*connection, options);
        // The result has one row count for each table of the schema.
        QCOMPARE(second.rowCounts.size(), schema.tables().size());
    }

    // A Firebird database of dialect 1 (NUMERIC of more than 9 digits kept as floating point, DATE as a timestamp)
    // is refused before anything is created, with a message that says how to create one the demo can use.
    void firebirdDialectOneIsRefusedUntouched() {
        if (TestDatabase::backendFromEnvironment() != Backend::Firebird)
            QSKIP("Firebird only");
        TestDatabase server; // for the server's address and the administrator
        QVERIFY2(server.error().isEmpty(), qPrintable(server.error()));
        ConnectionSettings s = server.settings();
        // The file goes into the directory of the server's own test database, and the process id
        // keeps two runs at the same time from using one name.
        s.database = QFileInfo(s.database).absolutePath() + u"/dialect1_"_s +
                     QString::number(QCoreApplication::applicationPid()) + u".fdb"_s;
        const QString address = u"%1/%2:%3"_s.arg(s.host).arg(s.port).arg(s.database);
        // Feeds a script to the Firebird command line tool through standard input and returns what
        // it wrote to standard error, so an empty string means that it reported no error.
        const auto isql = [&](const QString& script) {
            QProcess process;
            process.start(u"isql-fb"_s, {u"-q"_s});
            process.waitForStarted();
            process.write(script.toUtf8());
            // Signals the end of the input; without it the tool would go on waiting for
            // statements.
            process.closeWriteChannel();
            process.waitForFinished(60000);
            return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        };
        QCOMPARE(isql(u"SET SQL DIALECT 1;\nCREATE DATABASE '%1' USER '%2' PASSWORD '%3';\n"_s.arg(address, s.user,
                                                                                                   s.password)),
                 QString());
        // A failed check leaves the function at once, so the drop is tied to scope exit. The
        // connection opened further down is declared later and thus destroyed before this guard
        // runs, which means it is closed when the database is dropped.
        const auto drop = qScopeGuard([&] {
            isql(u"CONNECT '%1' USER '%2' PASSWORD '%3';\nDROP DATABASE;\n"_s.arg(address, s.user, s.password));
        });
        const QString ini = m_dir.filePath(u"dialect1.INI"_s);
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(u"[Mascaras]\nData_gravacao=yyyy-mm-dd\n\n[DataBase]\nProtocolo=%1\nHost=%2\nPorta=%3\n"
                   "Banco_de_Dados=%4\nUsuario=%5\nSenha=%6\n"_s
                       .arg(s.protocol, s.host, QString::number(s.port), s.database, s.user, s.password)
                       .toUtf8());
        // Closing writes out the buffered text before the child process reads the file.
        file.close();
        for (int attempt = 1; attempt <= 2; ++attempt) { // the second try meets the same refusal, not "not empty"
            QProcess command;
            command.start(QStringLiteral(GI_DEMO_EXECUTABLE), {u"--ini"_s, ini, u"--scale"_s, u"0.02"_s, u"--months"_s,
                                                               u"0"_s, u"--until"_s, u"2024-02"_s});
            // Waits up to five minutes, and also fails if the command could not be started.
            QVERIFY(command.waitForFinished(300000));
            const QString errors = QString::fromUtf8(command.readAllStandardError());
            QCOMPARE(command.exitCode(), 1);
            // Both phrases are parts of the command's own message, so rewording that message means
            // changing them here too.
            QVERIFY2(errors.contains(u"dialeto SQL 1"_s) && errors.contains(u"Nada foi criado"_s), qPrintable(errors));
        }
        Connection connection;
        connection.setSettings(s);
        connection.connect();
        Query q(&connection);
        // The system flag may be NULL for user relations, so COALESCE counts NULL as 0. A result
        // of zero means that neither attempt left a table or view behind.
        q.SQL().Add(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s);
        q.Open();
        QCOMPARE(q.Fields(0).AsInteger(), 0);
    }

    // The command loads the database a configuration file names, with its date format.
    void loadsThroughAConfigurationFile_data() {
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("year first") << u"yyyy-mm-dd"_s << true;
        // Firebird reads day/month/year with slashes as month/day/year
        QTest::newRow("day first") << u"dd/mm/yyyy"_s << (TestDatabase::backendFromEnvironment() != Backend::Firebird);
    }
    // The child process does the loading and the test looks at the database afterwards, so the
    // settings have to pass through the configuration file correctly.
    void loadsThroughAConfigurationFile() {
        QFETCH(QString, dateFormat);
        QFETCH(bool, accepted);
        TestDatabase target;
        QVERIFY2(target.error().isEmpty(), qPrintable(target.error()));
        const ConnectionSettings s = target.settings();
        const QString ini = m_dir.filePath(u"gestao-indicadores.INI"_s);
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A port of zero or less is written as an empty value, for servers that need no port.
        file.write(u"[Mascaras]\nData_gravacao=%1\nData_display=dd/mm/yyyy\n\n[DataBase]\nProtocolo=%2\nHost=%3\n"
                   "Porta=%4\nBanco_de_Dados=%5\nUsuario=%6\nSenha=%7\n"_s
                       .arg(dateFormat, s.protocol, s.host, s.port > 0 ? QString::number(s.port) : QString(),
                            s.database, s.user, s.password)
                       .toUtf8());
        file.close();
        QProcess command;
        // Zero months up to February 2024 loads that month alone, which the date checks at the end
        // rely on.
        command.start(QStringLiteral(GI_DEMO_EXECUTABLE),
                      {u"--ini"_s, ini, u"--scale"_s, u"0.02"_s, u"--months"_s, u"0"_s, u"--until"_s, u"2024-02"_s});
        QVERIFY(command.waitForFinished(300000));
        const QString errors = QString::fromUtf8(command.readAllStandardError());
        // A refused date format must end with exit code 1 and a message that names the setting.
        // Nothing was loaded, so the checks below do not apply.
        if (!accepted) {
            QCOMPARE(command.exitCode(), 1);
            QVERIFY2(errors.contains(u"Data_gravacao"_s), qPrintable(errors));
            return;
        }
        QVERIFY2(command.exitCode() == 0, qPrintable(errors));
        // its own progress lines only: nothing of the driver's (Firebird's "numRowsAffected: Unknown statement type")
        QVERIFY2(!errors.contains(u"numRowsAffected"_s) && !errors.contains(u"QIBASE"_s) &&
                     !errors.contains(u"QPSQL"_s),
                 qPrintable(errors));
        // Opened once the command has finished, so the connection sees the completed load.
        const auto connection = target.connect();
        Query q(connection.get());
        q.SQL().Add(u"SELECT COUNT(*), MIN(T_DAT), MAX(T_DAT) FROM RECTROCA"_s);
        q.Open();
        QVERIFY(q.Fields(0).AsInteger() > 0);
        QCOMPARE(q.Fields(1).asDate(), QDate(2024, 2, 1));
        // 2024 is a leap year, so the month must run to the 29th.
        QCOMPARE(q.Fields(2).asDate(), QDate(2024, 2, 29));
    }
};

// Supplies a main function with a QCoreApplication and no GUI, so the tests run without a display.
// The moc output is included below it because the class with Q_OBJECT is declared in this source
// file.
QTEST_GUILESS_MAIN(TestDemoData)
#include "tst_demo_data.moc"
