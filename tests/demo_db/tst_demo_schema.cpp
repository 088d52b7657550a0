/*
 * Loads the demo schema script into one test database and checks it from three sides: the table
 * names parsed from the script text, the columns the server reports, and sample statements run
 * against the loaded tables. initTestCase fills the script, the database and the connection, and
 * the tests after it share them. The data functions supply named rows of tables or SQL, which the
 * test function of the same name fetches one at a time. On SQLite the statement test also reads
 * the query plan and turns down a scan of a table listed in movementTables().
 */
#include "core/db/connection.h"
#include "core/db/database_error.h"
#include "core/db/query.h"
#include "table_writer.h"
#include "test_database.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <set>

using namespace gi;

using namespace Qt::StringLiterals;

namespace {

// GI_SOURCE_DIR has to be a macro holding a string literal, because it is joined to the rest of
// the path at compile time. The script is thus read from the source tree, not from a copy beside
// the test program.
QString schemaPath() {
    return QStringLiteral(GI_SOURCE_DIR "/tools/demo-db/schema.sql");
}

// Tables the indicators filter by company and date (or by another key): their statements must find the rows
// through an index.
const std::set<QString>& movementTables() {
    // Names must be in upper case: the plan check converts the table name to upper case before
    // looking it up, so a lower-case entry would match nothing and its scans would pass unnoticed.
    // Tables left out, such as RECLINHA or MANPANE, may be scanned in full.
    static const std::set<QString> names = {
        u"RECTROCA"_s, u"RECRECEI"_s, u"CONTROLE"_s, u"TRASUPRI"_s, u"MANACIDE"_s, u"RECINFMO"_s, u"RECAVARI"_s,
        u"RECMULTA"_s, u"RECDOBRA"_s, u"CPGCAIXA"_s, u"MANABAST"_s, u"MANOCORR"_s, u"MANMOVIM"_s, u"MANSEXEC"_s,
        u"MANTACOG"_s, u"PNEPNEU"_s,  u"PNEMOVRE"_s, u"PNEMOVCO"_s, u"CTBSALD2"_s, u"CTBLANC2"_s, u"ESTMOVIM"_s,
        u"ESTITEM"_s,  u"FOLMOVIM"_s, u"FOLFUNCI"_s, u"MANCARRO"_s, u"METAS"_s};
    return names;
}

} // namespace

// The demo schema on every server: it loads, holds the tables and columns the indicators' statements use with
// the types they use them as, and gives those statements an index.
class TestDemoSchema : public QObject {
    Q_OBJECT
private:
    // Declared before the connection, so that even without cleanupTestCase the members are
    // destroyed in the right order: connection first, database after it.
    std::unique_ptr<TestDatabase> m_db;
    // Queries take this as a raw pointer, so each Query has to be gone before the connection is
    // reset. The tests keep to this by making them local.
    std::unique_ptr<Connection> m_connection;
    // Kept after loading because everyTableTheProgramReads parses the same text again with
    // DemoSchema.
    QString m_script;

    // Gets the column names from an empty result instead of a catalogue, so one statement serves
    // every server. The table name is pasted into the SQL as it stands; pass only plain table
    // names.
    QStringList columnsOf(const QString& table) {
        Query q(m_connection.get());
        // WHERE 1=0 returns no rows, but the result still describes its columns, and SELECT *
        // gives them in the order the table declares them. The position tests depend on that
        // order.
        q.SQL().Add(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(table));
        q.Open();
        QStringList names;
        // Servers report unquoted names in different case (PostgreSQL folds them to lower case,
        // Firebird to upper), so they are brought to upper case before any comparison.
        for (const QString& name : q.fieldNames())
            names.append(name.toUpper());
        return names;
    }

private slots:
    // Qt Test runs this once before the first test. If a check fails here, the test functions are
    // not run, so they can use the members without testing for null.
    void initTestCase() {
        qInfo() << "backend:" << TestDatabase::backendName();
        QFile file(schemaPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The script is decoded as UTF-8 whatever the system's locale, so accented text in it
        // reads the same on every machine.
        m_script = QString::fromUtf8(file.readAll());
        m_db = std::make_unique<TestDatabase>();
        // The database reports a failed set-up through error(), so it is read before anything is
        // loaded. The second argument puts the server's own text in the test log.
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        m_db->load(m_script);
        // Opened after the load, so the tables are already there for the first test.
        m_connection = m_db->connect();
    }
    // The reverse of the set-up: the connection is closed while the database it belongs to still
    // exists.
    void cleanupTestCase() {
        m_connection.reset();
        m_db.reset();
    }

    // Checks both directions. A listed table missing from the script fails, and so does a table
    // added to the script but not to this list, so a new table means changing the list and its
    // count together.
    void everyTableTheProgramReads() {
        const QStringList tables = {
            u"CTBEMPR2"_s, u"ESTALMOX"_s, u"USUARIOS"_s, u"METAS"_s,    u"RECLINHA"_s, u"RECINFRA"_s, u"FOLFUNCI"_s,
            u"FOLFUNCA"_s, u"MANCARCE"_s, u"MANCHASS"_s, u"ESTITEM"_s,  u"ESTMATER"_s, u"MANSERVI"_s, u"MANPANE"_s,
            u"CPGCONTA"_s, u"RECTROCA"_s, u"RECRECEI"_s, u"CONTROLE"_s, u"TRASUPRI"_s, u"MANACIDE"_s, u"RECINFMO"_s,
            u"RECAVARI"_s, u"RECMULTA"_s, u"RECSECAO"_s, u"CPGCAIXA"_s, u"MANOCORR"_s, u"MANABAST"_s, u"MANMOVIM"_s,
            u"MANSEXEC"_s, u"MANTACOG"_s, u"MANCARRO"_s, u"PNEMOVRE"_s, u"PNEMOVCO"_s, u"PNEPNEU"_s,  u"PNEMARCA"_s,
            u"CTBPARA2"_s, u"CTBCONTA"_s, u"CTBSALD2"_s, u"CTBLANC2"_s, u"ESTMOVIM"_s, u"FOLMOVIM"_s, u"FOLCCUST"_s,
            u"RECDOBRA"_s};
        // Counts the list before it becomes a set: a name entered twice would vanish in the set
        // comparison, but it changes this number.
        QCOMPARE(tables.size(), 43);
        QStringList created;
        // These names come from the script's text, not from the server. They are compared as
        // written, so the script must spell its tables in upper case.
        const DemoSchema schema(m_script);
        for (const SchemaTable& table : schema.tables())
            created.append(table.name);
        // Compared as sets because the order of creation in the script is of no interest here.
        QCOMPARE(QSet<QString>(created.begin(), created.end()), QSet<QString>(tables.begin(), tables.end()));
        // The second half asks the server itself, which shows that each table was really created
        // and has columns, not just that the script mentions it.
        for (const QString& table : tables)
            QVERIFY2(!columnsOf(table).isEmpty(), qPrintable(table));
    }

    // The order counts because goal rows are inserted by position: in VALUES('002','OPE_07_M',0,0)
    // the first value must land in M_EMP, the second in M_TIP and the zeros in M_ATUAL and
    // M_FUTURA.
    void goalsTableHasItsFourColumnsInOrder() {
        QCOMPARE(columnsOf(u"METAS"_s), QStringList({u"M_EMP"_s, u"M_TIP"_s, u"M_ATUAL"_s, u"M_FUTURA"_s}));
    }

    void balancesKeepTheirColumnPositions() {
        const QStringList columns = columnsOf(u"CTBSALD2"_s);
        // 4 leading columns, 12 S_DEB and 12 S_CRE make 28. The size is checked first because a
        // failed QCOMPARE leaves the function, which keeps the highest index used below, 15 + 12 =
        // 27, within the list.
        QCOMPARE(columns.size(), 28);
        QCOMPARE(columns.mid(0, 4), QStringList({u"S_EMP"_s, u"S_ANO"_s, u"S_CON"_s, u"S_SANT"_s}));
        // All S_DEB columns come first, then all S_CRE, not in pairs. For m = 1 the positions are
        // 4 (S_DEB01) and 16 (S_CRE01); for m = 12 they are 15 (S_DEB12) and 27 (S_CRE12). The
        // month is padded to two digits with a zero.
        for (int m = 1; m <= 12; ++m) {
            QCOMPARE(columns[3 + m], QStringLiteral("S_DEB%1").arg(m, 2, 10, QChar(u'0')));
            QCOMPARE(columns[15 + m], QStringLiteral("S_CRE%1").arg(m, 2, 10, QChar(u'0')));
        }
    }

    // Tables joined with "Select *" and read by bare field name
    void joinedTablesShareNoColumn_data() {
        // The column name and type must agree with the QFETCH in the test below. Each row holds
        // one set of tables that are joined; add a row when a new join is read by bare field name.
        QTest::addColumn<QStringList>("tables");
        QTest::newRow("vehicles") << QStringList{u"MANCARRO"_s, u"MANCARCE"_s, u"MANCHASS"_s};
        QTest::newRow("employees") << QStringList{u"FOLFUNCI"_s, u"FOLFUNCA"_s};
        QTest::newRow("stock items") << QStringList{u"ESTITEM"_s, u"ESTMATER"_s};
        QTest::newRow("suppressed trips") << QStringList{u"TRASUPRI"_s, u"MANPANE"_s};
        QTest::newRow("occurrences") << QStringList{u"RECINFMO"_s, u"RECINFRA"_s};
        QTest::newRow("revenue") << QStringList{u"RECRECEI"_s, u"RECSECAO"_s};
        QTest::newRow("work orders") << QStringList{u"MANMOVIM"_s, u"MANSEXEC"_s};
        QTest::newRow("retreads") << QStringList{u"PNEMOVRE"_s, u"PNEPNEU"_s};
        QTest::newRow("balances") << QStringList{u"CTBSALD2"_s, u"CTBCONTA"_s};
        QTest::newRow("stock movements") << QStringList{u"ESTMOVIM"_s, u"ESTMATER"_s};
    }
    // Gathers the columns of the row's tables in one set. A table cannot hold the same column
    // twice, so a repeat can only come from an earlier table of the same row, and the message
    // names the column and the whole join.
    void joinedTablesShareNoColumn() {
        QFETCH(QStringList, tables);
        QSet<QString> seen;
        for (const QString& table : tables) {
            for (const QString& column : columnsOf(table)) {
                QVERIFY2(!seen.contains(column), qPrintable(column + u" repeats in "_s + tables.join(u',')));
                seen.insert(column);
            }
        }
    }

    // The steps build on each other: insert, refused repeat, update, read back. Nothing here
    // deletes the row afterwards; it belongs to company '002', while the goal statement further
    // down asks for '001'.
    void goalRowsAreInsertedWithoutColumnList() {
        Query q(m_connection.get());
        q.SQL().Add(u"INSERT INTO METAS VALUES('002','OPE_07_M',0,0)"_s);
        q.ExecSQL();
        // The SQL text is still the insert, so this sends the same row again and the key of the
        // table must refuse it. The update that follows also shows that the connection still works
        // after the refusal.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.ExecSQL()); // one row per company and key
        // Add appends to the text already held, so without Clear the update would be tacked on to
        // the insert.
        q.SQL().Clear();
        // The fraction is deliberate as a check of the column type: an integer M_ATUAL could not
        // give back 1500.75.
        q.SQL().Add(u"Update METAS SET M_ATUAL=1500.75,M_FUTURA=1200 WHERE M_EMP='002' AND M_TIP='OPE_07_M'"_s);
        q.ExecSQL();
        q.SQL().Clear();
        // NOHOLDLOCK after a table name is taken as an alias for that table. In a list of tables
        // it names only the last one, so the statements use bare column names.
        q.SQL().Add(u"Select * FROM METAS NOHOLDLOCK WHERE M_EMP='002' AND M_TIP='OPE_07_M'"_s);
        q.Open();
        QCOMPARE(q.FieldByName(u"M_ATUAL"_s).AsFloat(), 1500.75);
        QCOMPARE(q.FieldByName(u"M_FUTURA"_s).AsFloat(), 1200.0);
    }

    // Statements as the indicators compose them, with sample values: each runs on every server, and on SQLite
    // reaches the movement tables through an index.
    void statementsOfTheIndicatorsRun_data() {
        QTest::addColumn<QString>("sql");
        // A template for the date range: arg replaces both %1 at once, so month.arg("R_DAA") gives
        // " AND R_DAA>='2024-03-01' AND R_DAA<='2024-03-31'". It starts with a space and ends
        // without one, so what follows must bring its own space or line break.
        const QString month = u" AND %1>='2024-03-01' AND %1<='2024-03-31'"_s;
        const auto add = [](const char* name, const QString& sql) { QTest::newRow(name) << sql; };
        add("companies", u"Select * from CTBEMPR2 NOHOLDLOCK ORDER BY E_CO"_s);
        add("warehouses", u"Select * from ESTALMOX NOHOLDLOCK ORDER BY A_CO"_s);
        add("user", u"select * from USUARIOS NOHOLDLOCK WHERE U_COD='DEMO'"_s);
        add("goal", u"Select * FROM METAS NOHOLDLOCK WHERE M_EMP='001' AND M_TIP='OPE_01_M'"_s);
        // The adjacent pieces become one literal before the _s suffix applies, so the space at the
        // end of a piece is part of the SQL. Here the alias falls on MANCHASS, while MANCARRO
        // keeps its own name in the plan and must be reached through an index.
        add("lookup vehicles",
            u"Select * from MANCARRO,MANCARCE,MANCHASS NOHOLDLOCK WHERE C_EMP='001' AND C_CON='A' AND A_EM='001' "
            "AND A_CO=C_AMA AND C_EM='001' AND C_CO=C_CMA\n ORDER BY C_EMP,C_CON,C_PLA"_s);
        add("lookup lines",
            u"Select * from RECLINHA NOHOLDLOCK WHERE L_EMP='001' AND L_LIS=0\n ORDER BY L_EMP,L_DES"_s);
        add("lookup employees",
            u"Select * from FOLFUNCI,FOLFUNCA NOHOLDLOCK where FP_EMP='001' AND F_EM='001' AND F_CO=FP_FUN\n"
            " AND F_GR=2\n ORDER BY FP_EMP,F_DE,FP_COD"_s);
        add("lookup materials",
            u"Select * from ESTITEM,ESTMATER NOHOLDLOCK WHERE IE_AL='001' AND M_CO=IE_CO\n ORDER BY IE_AL,IE_SA"_s);
        add("lookup services", u"Select * from MANSERVI NOHOLDLOCK\n WHERE S_TIP='R'\n ORDER BY S_SET,S_GRU,S_COD"_s);
        add("lookup breakdowns", u"Select * from MANPANE NOHOLDLOCK WHERE P_EM='001'\n ORDER BY P_EM,P_DE"_s);
        // Has no condition at all, so a full scan is expected. It passes because RECINFRA is not
        // among the movement tables.
        add("lookup infractions", u"Select * from RECINFRA NOHOLDLOCK\n ORDER BY I_DE"_s);
        add("lookup accounts",
            u"Select * from CPGCONTA NOHOLDLOCK WHERE C_EM='001' AND C_CO>='5000'\n ORDER BY C_EM,C_DE"_s);
        add("passengers of a section", u"Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_EMP= '001'"_s +
                                           month.arg(u"R_DAA"_s) +
                                           u"\n AND R_LIN >= '001'\n AND R_LIN <= '010'\n AND R_SEC='01'"_s);
        add("paying passengers",
            u"Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_EMP= '001' AND R_DAA='2024-03-05'\n"
            " AND R_TIP=0 AND R_VLR > 0"_s);
        add("passengers", u"Select SUM(T_PAS) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= '001'"_s + month.arg(u"T_DAT"_s) +
                              u"\n AND T_LIN >= '001'\n AND T_CAR >= '10001'\n AND T_CAR <= '10050'"_s);
        add("control count", u"SELECT SUM(C_SEQ) FROM CONTROLE NOHOLDLOCK WHERE C_EMP='001' AND C_DAT='2024-03-05'\n"
                             " AND C_LIN>='001'\n AND C_LIN<='010'"_s);
        add("trip sheets of a day",
            u"Select * from RECTROCA NOHOLDLOCK WHERE T_EMP='001' AND T_DAT='2024-03-05'\n AND T_LIN >= '001'\n"
            " ORDER BY T_EMP,T_DAT,T_LIN"_s);
        add("trips", u"Select SUM(T_VIA) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= '001' AND T_DAT = '2024-03-05'"_s);
        // Mixed case, as in S_Sup, works only while the schema creates its names unquoted; a
        // quoted name would have to be matched letter for letter on some servers.
        add("suppressed trips", u"Select Sum(S_Sup) FROM TRASUPRI NOHOLDLOCK WHERE S_EMP= '001'"_s +
                                    month.arg(u"S_DAT"_s) +
                                    u"\n and S_CAR>='10001'\n and S_MOT>='100001'\n and S_COD<='015'"_s);
        add("suppressed trips detail", u"Select * FROM TRASUPRI,MANPANE NOHOLDLOCK WHERE S_EMP= '001'"_s +
                                           month.arg(u"S_DAT"_s) +
                                           u"\n AND P_EM='001' AND P_CO=S_COD\n ORDER BY S_EMP,P_DE,S_DAT"_s);
        add("accidents", u"Select COUNT(*) FROM MANACIDE NOHOLDLOCK WHERE A_EMP= '001'"_s + month.arg(u"A_DAT"_s) +
                             u"\n AND A_SIT=0\n AND A_CAU='N'"_s);
        add("accidents detail", u"Select * from MANACIDE NOHOLDLOCK WHERE A_EMP='001'"_s + month.arg(u"A_DAT"_s) +
                                    u"\n AND A_SIT=1\n ORDER BY A_EMP,A_LOC,A_DAT"_s);
        add("occurrences", u"Select COUNT(*) FROM RECINFMO NOHOLDLOCK WHERE I_EMP= '001'"_s + month.arg(u"I_DAT"_s) +
                               u"\n AND I_INF >= '01-01'\n AND I_INF <= '03-02'\n AND I_PUN=2"_s);
        add("occurrences detail", u"Select * from RECINFMO, RECINFRA NOHOLDLOCK WHERE I_EMP='001'"_s +
                                      month.arg(u"I_DAT"_s) +
                                      u"\n AND I_PUN=3\n AND I_INF=I_CO\n ORDER BY I_EMP,I_DE"_s);
        add("damage", u"Select COUNT(*) FROM RECAVARI NOHOLDLOCK WHERE A_EMP='001'"_s + month.arg(u"A_DAT"_s) +
                          u"\n AND A_MOT>='100001'\n AND A_CAR<='10050'"_s);
        add("damage detail", u"Select * FROM RECAVARI NOHOLDLOCK WHERE A_EMP='001'"_s + month.arg(u"A_DAT"_s) +
                                 u"\n ORDER BY A_EMP,A_LIN,A_DAT"_s);
        // The table is in lower case here, which the plan check handles by converting the captured
        // name to RECMULTA before the lookup.
        add("fines", u"Select COUNT(*) FROM recmulta NOHOLDLOCK WHERE M_EMP= '001'"_s + month.arg(u"M_DAT"_s) +
                         u"\n AND M_PLA>='AAA-0000'\n AND M_PLA<='ZZZ-9999'"_s);
        add("fines detail", u"Select * FROM RECMULTA NOHOLDLOCK WHERE M_EMP= '001'"_s + month.arg(u"M_DAT"_s) +
                                u"\n ORDER BY M_EMP,M_DES,M_DAT"_s);
        // L_ORG is split at the text 'Estado (': this statement takes what sorts at or after it,
        // and the municipal one below takes what sorts before it, so no value falls in both.
        add("statistics per day, intermunicipal lines",
            u"Select T_EMP,T_DAT\n,SUM(T_PAS),SUM(T_KM+T_KMI)\n from RECTROCA,RECLINHA NOHOLDLOCK \n"
            "WHERE T_EMP='001'\n AND T_DAT>='2024-03-04'\n AND T_DAT<='2024-03-10'\n AND T_LIN>='001'\n"
            " AND L_COD=T_LIN AND L_ORG>='Estado ('\n GROUP BY T_EMP,T_DAT ORDER BY T_EMP,T_DAT"_s);
        // There is no T_EMP condition, so an index that begins with T_EMP is not enough; the rows
        // have to be found by T_DAT or T_CAR alone.
        add("statistics per day, all companies",
            u"Select T_DAT\n,SUM(T_PAS),SUM(T_VIA)\n from RECTROCA NOHOLDLOCK \nWHERE T_DAT>='2024-03-04'\n"
            "  AND T_DAT<='2024-03-10'\n AND T_CAR >= '10001'\n GROUP BY T_DAT ORDER BY T_DAT"_s);
        add("statistics per line, municipal lines",
            u"Select T_LIN\n,SUM(T_VIA)\n from RECTROCA,RECLINHA NOHOLDLOCK \nWHERE T_DAT>='2024-03-04'\n"
            " AND T_DAT<='2024-03-10'\n AND L_COD=T_LIN AND L_ORG<'Estado ('\n GROUP BY T_LIN ORDER BY T_LIN"_s);
        add("statistics control of a line",
            u"SELECT SUM(C_SEQ) FROM CONTROLE NOHOLDLOCK WHERE C_EMP='001' AND C_LIN='001'"_s + month.arg(u"C_DAT"_s));
        add("statistics paying per day",
            u"Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE\n R_DAA='2024-03-05'\n AND R_LIN >= '001'\n"
            " AND R_TIP=0 AND R_VLR > 0"_s);
        // Only the line is fixed by equality and no company is given, so this asks for another way
        // into RECRECEI than the statements that start from R_EMP.
        add("statistics paying per line", u"Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_LIN='001'\n"_s +
                                              month.arg(u"R_DAA"_s) + u"\n AND R_TIP=0 AND R_VLR > 0"_s);
        add("statistics paying per line of a company",
            u"Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_EMP='001' AND R_LIN='001'\n"
            " AND R_DAA='2024-03-05'\n AND R_TIP=0 AND R_VLR > 0"_s);
        // Filters RECRECEI by R_DAF, where the passenger statements use R_DAA. Both date columns
        // occur in the indicators' filters, so changing an index for one does not cover the other.
        add("billing revenue", u"Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP='001'"_s +
                                   month.arg(u"R_DAF"_s) + u"\n AND R_LIN>='001'\n AND R_SEC=S_COD AND S_TIP=0"_s);
        add("billing deductions",
            u"Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP='001' AND R_DAF = '2024-03-05'\n"
            " AND R_SEC = S_COD AND S_TIP = 1"_s);
        add("billing control",
            u"SELECT SUM(C_VAL) FROM CONTROLE NOHOLDLOCK WHERE C_EMP='001' AND C_DAT='2024-03-05'"_s);
        add("billing detail",
            u"Select * FROM RECTROCA NOHOLDLOCK WHERE T_EMP= '001' AND T_DAF='2024-03-05'\n ORDER BY T_EMP,T_TUR,T_NUM"_s);
        add("billing of a trip sheet",
            u"Select * from RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP='001' AND R_DAA='2024-03-05' AND R_NUM=10001 "
            "AND R_SEC=S_COD"_s);
        add("vouchers detail",
            u"Select DISTINCT R_EMP,R_DAF,R_NUM,R_MOT,R_COB from RECRECEI NOHOLDLOCK WHERE R_EMP='001' "
            "AND R_DAF='2024-03-05'\n AND R_LIN>='001'\n ORDER BY R_EMP,R_DAF,R_MOT"_s);
        add("vouchers of a trip sheet",
            u"Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP='001' AND R_DAF='2024-03-05' "
            "AND R_NUM=10001 AND R_SEC=S_COD AND S_TIP=2"_s);
        add("payments", u"Select SUM(M_VAL) FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= '001'"_s + month.arg(u"M_DAT"_s) +
                            u"\n AND M_CON >= '5001' AND M_CON <= '5090'\n AND M_CON > '5000'\n AND M_CON <> '999T'\n"
                            " AND M_CON <> '000T'"_s);
        add("payments detail",
            u"Select * FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= '001' AND M_DAT='2024-03-05'\n AND M_CON > '5000'\n"
            " AND M_CON <> '999T'\n AND M_CON <> '000T'\n ORDER BY M_EMP,M_VAL"_s);
        add("payments by account",
            u"Select M_EMP,M_CON,SUM(M_VAL) FROM CPGCAIXA,CPGCONTA NOHOLDLOCK WHERE M_EMP= '001' "
            "AND M_DAT >= '2024-03-01' AND M_DAT <= '2024-03-31'\n AND M_CON <= '5000'\n AND C_CO=M_CON AND C_RE='0'\n"
            " GROUP BY M_EMP,M_CON\n ORDER BY M_EMP,M_CON"_s);
        // Fixes the account as well as the company and leaves the date as a range, unlike the
        // payments above, which range over accounts.
        add("payments of an account", u"Select * FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= '001' AND M_CON='1001'"_s +
                                          month.arg(u"M_DAT"_s) + u"\n ORDER BY M_EMP,M_DAT"_s);
        add("km without failure",
            u"Select Sum(A_HKM) AS Quantidade FROM MANABAST NOHOLDLOCK WHERE A_EMP='001'"_s + month.arg(u"A_DAT"_s));
        add("failures",
            u"Select Count(*) AS Quantidade FROM MANOCORR NOHOLDLOCK WHERE B_EMP= '001' AND B_DAT = '2024-03-05'"_s);
        add("failures detail",
            u"Select * from MANOCORR NOHOLDLOCK WHERE B_EMP='001' AND B_DAT='2024-03-05'\n ORDER BY B_EMP,B_MOT"_s);
        add("km per litre", u"Select SUM(A_HKM), SUM(A_ODI) FROM MANABAST NOHOLDLOCK WHERE A_EMP= '001'"_s +
                                month.arg(u"A_DAT"_s) + u"\n AND A_CAR >= '10001' AND A_CAR <= '10050'"_s);
        add("km per litre detail",
            u"Select A_EMP,A_DAT,A_CAR,Sum(A_HKM) as KM,Sum(A_ODI) as ODI from MANABAST NOHOLDLOCK\n"
            " WHERE A_EMP='001' AND A_DAT ='2024-03-05'\n AND A_CAR>='10001'\n GROUP BY A_EMP,A_DAT,A_CAR\n"
            " ORDER BY A_EMP,A_DAT,A_CAR"_s);
        add("services", u"Select count(*) FROM MANMOVIM,MANSEXEC NOHOLDLOCK WHERE M_EMP='001'"_s +
                            month.arg(u"M_DAB"_s) +
                            u"\n AND M_CAR >= '10001'\n AND M_SER >= '001'\n AND M_SER <= '020'\n AND M_OSE = E_OSE"_s);
        add("services detail",
            u"Select * FROM MANMOVIM,MANSEXEC NOHOLDLOCK WHERE M_EMP='001' AND M_DAB='2024-03-05'\n AND M_OSE = E_OSE"_s);
        add("tachograph", u"Select SUM(T_OCO) FROM MANTACOG NOHOLDLOCK WHERE T_EMP= '001'"_s + month.arg(u"T_DAT"_s) +
                              u"\n AND T_CAR >= '10001'"_s);
        add("tachograph detail",
            u"Select * from MANTACOG NOHOLDLOCK WHERE T_EMP='001' AND T_DAT='2024-03-05'\n AND T_CAR <= '10050'\n"
            " ORDER BY T_EMP,T_DAT "_s);
        add("breakdowns", u"Select count(*) FROM MANOCORR NOHOLDLOCK WHERE B_EMP= '001' AND B_DAT = '2024-03-05'\n"
                          " AND B_VEI >= '10001' AND B_VEI<='10050'"_s);
        add("fleet years",
            u"Select C_CFA,COUNT(*) as QUANTIDADE FROM MANCARRO NOHOLDLOCK WHERE C_EMP= '001' AND C_CON = 'A' "
            "AND C_CFA >= '1980' AND C_CFA <= '2300'\n Group by C_CFA\n Order by C_CFA"_s);
        add("fleet of a year",
            u"Select COUNT(*) FROM MANCARRO NOHOLDLOCK WHERE C_EMP= '001' AND C_CON = 'A'\n AND (C_TFO=0\n"
            " OR C_TFO=2\n)\n AND C_CMO >= '2015' AND C_CMO <= '2015'\n Group by C_CMO\n order by C_CMO"_s);
        add("fleet detail", u"Select * FROM MANCARRO NOHOLDLOCK WHERE C_EMP= '001' AND C_CON = 'A'\n"
                            " AND C_CFA >= '2015' AND C_CFA <= '2015'"_s);
        add("retreads",
            u"Select Count(*) AS VALOR FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= '001'\n"_s + month.arg(u"MR_DAT"_s));
        add("repairs",
            u"Select Sum(MC_VAL) AS VALOR FROM PNEMOVCO NOHOLDLOCK WHERE MC_EMP= '001'\n"_s + month.arg(u"MC_DAT"_s));
        add("retreads detail", u"Select * FROM PNEMOVRE NOHOLDLOCK WHERE MR_EMP= '001'"_s + month.arg(u"MR_DAT"_s) +
                                   u"\n ORDER BY MR_EMP,MR_PNE,MR_DAT"_s);
        // Both tables are movement tables. PNEPNEU shows up in the plan as NOHOLDLOCK, so a scan
        // of it is caught only because the check translates the alias back; the join on P_EM and
        // P_NF has to be served by an index.
        add("brands", u"Select DISTINCT P_MA FROM PNEMOVRE,PNEPNEU NOHOLDLOCK WHERE MR_EMP='001'"_s +
                          month.arg(u"MR_DAT"_s) + u" AND P_EM=MR_EMP AND P_NF=MR_PNE ORDER BY P_MA"_s);
        add("km per brand",
            u"Select SUM(MR_RO),COUNT(*) FROM PNEMOVRE, PNEPNEU NOHOLDLOCK WHERE MR_EMP= '001' "
            "AND MR_DAT >='2024-03-01' AND MR_DAT <='2024-03-31'\n AND P_EM=MR_EMP AND P_NF=MR_PNE\n AND P_MA ='01'"_s);
        add("brand legend", u"Select * from PNEMARCA NOHOLDLOCK WHERE M_CO='01'"_s);
        add("tyre purchases",
            u"Select COUNT(*) FROM PNEPNEU NOHOLDLOCK WHERE P_EM = '001' AND P_DA >='2024-03-01' AND P_DA <='2024-03-31'"_s);
        add("tyre purchases detail",
            u"Select * from PNEPNEU NOHOLDLOCK WHERE P_EM ='001' AND P_DA >='2024-03-01' AND P_DA <='2024-03-31' "
            "ORDER BY P_EM,P_NF"_s);
        add("tyre conditions", u"SELECT P_CO, COUNT(*) AS QUANTIDADE FROM PNEPNEU NOHOLDLOCK\n WHERE P_EM = '001'\n"
                               " GROUP BY P_CO ORDER BY P_CO"_s);
        // Carries no NOHOLDLOCK, so the plan shows PNEPNEU under its own name and the alias search
        // finds nothing.
        add("tyres in a condition", u" Select * FROM PNEPNEU \n WHERE P_EM = '001'\n AND P_CO='1'"_s);
        add("accounting parameters", u"SELECT * FROM CTBPARA2 NOHOLDLOCK WHERE C_COD = '001'"_s);
        add("chart of accounts of a company", u"SELECT * FROM CTBEMPR2 NOHOLDLOCK WHERE E_CO ='001'"_s);
        // The year is a bare number here but quoted in the payroll statements. PostgreSQL refuses
        // to compare a text column with a bare number, so S_ANO must stay numeric.
        add("class balance",
            u"SELECT * FROM CTBSALD2,CTBCONTA NOHOLDLOCK WHERE S_EMP='001' AND S_ANO=2024 AND C_PC='001' "
            "AND C_CL='1.0.00.00.0000' AND C_CO=S_CON"_s);
        add("ledger entries of a month",
            u" Select L_DAT,L_CON,C_DE,L_HIS,L_D_C,L_VAL \n FROM CTBLANC2,CTBCONTA\n WHERE L_EMP = '001'\n"
            " AND L_mes =3\n AND L_Ano =2024\n AND L_con = C_CO\n ORDER BY L_DAT,L_CON,L_D_C"_s);
        // The parentheses around the M_TIP choices are needed because AND binds tighter than OR:
        // without them, rows with M_TIP='1' would count for any company, warehouse or date.
        add("stock purchases",
            u"Select Sum(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP= '001' AND M_ALM='001'"_s +
                month.arg(u"M_DAT"_s) +
                u"\n AND M_MAT >= '01-01-0000' AND M_MAT <= '09-99-9999'\n AND (M_TIP = '0' OR M_TIP='1' OR M_TIP='3')"_s);
        // Columns of both tables start with M_, so M_MAT=M_CO is clear only while no name exists
        // in both. The "stock movements" row of joinedTablesShareNoColumn guards that.
        add("stock exits of a day",
            u"Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP='001' AND M_ALM='001' AND M_DAT='2024-03-05'\n"
            " AND (M_TIP = '6' OR M_TIP='8' OR M_TIP='7')\n AND M_MAT=M_CO\n"
            " ORDER BY M_EMP,M_ALM,M_DAT,M_MAT,M_DOC,M_TIP"_s);
        add("consumption per vehicle",
            u"Select M_EMP,M_CAR,SUM(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP='001' AND M_ALM='001'"_s +
                month.arg(u"M_DAT"_s) +
                u"\n AND M_CAR >= '10001'\n AND M_MAT>='01-01-0000'\n AND (M_TIP = '6' OR M_TIP='8' OR M_TIP='7')\n"
                " GROUP BY M_EMP,M_ALM,M_CAR\n ORDER BY M_EMP,M_ALM,M_CAR"_s);
        add("consumption of a vehicle",
            u"Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP='001' AND M_CAR = '10001'\n"
            " AND M_DAT >= '2024-03-01'\n AND M_DAT <= '2024-03-31'\n AND (M_TIP = '6' OR M_TIP='8' OR M_TIP='7')\n"
            " AND M_MAT=M_CO\n ORDER BY M_EMP,M_ALM,M_CAR,M_DAT,M_DOC,M_TIP"_s);
        add("stock groups", u"Select IE_CO FROM ESTITEM NOHOLDLOCK WHERE IE_AL = '001'\n ORDER BY IE_CO"_s);
        // Selects a group by text order: '01-02-0137' lies between the two limits, '01-03-0001'
        // does not. This relies on codes of fixed width padded with zeros.
        add("stock of a group",
            u"Select Sum(IE_SF)\n FROM ESTITEM NOHOLDLOCK WHERE IE_AL = '001'\n AND IE_CO >='01-02-0000'\n"
            " AND IE_CO <='01-02-9999'"_s);
        add("stock of a group detail",
            u"Select * FROM ESTITEM,ESTMATER NOHOLDLOCK WHERE IE_AL='001' AND IE_CO >='01-02-0000' "
            "AND IE_CO <='01-02-9999' AND IE_SA > 0 AND IE_CO = M_CO"_s);
        add("cost centres", u"Select * FROM FOLCCUST NOHOLDLOCK ORDER BY C_CO"_s);
        add("payroll", u"SELECT F_EMP,F_ANO,F_MES,SUM(F_BIN+F_BIA)\n FROM FOLMOVIM NOHOLDLOCK WHERE F_EMP = '001'\n"
                       " AND F_ANO='2024' AND F_MES='03'\n AND F_CCU>='1.01.01'\n AND F_CCU<='1.02.03'\n"
                       " GROUP BY F_EMP,F_ANO,F_MES\n ORDER BY F_EMP,F_ANO,F_MES"_s);
        // FOLFUNCI is the aliased table and also a movement table, so its rows must be found
        // through FP_EMP and FP_COD rather than by scanning it.
        add("payroll detail",
            u"SELECT F_EMP,F_ANO,F_MES,F_CCU,F_COD,FP_NOM,F_TPR,F_TPR-F_TDE AS LIQUIDO,F_BIN+F_BIA AS BASE FROM "
            "FOLMOVIM,FOLFUNCI NOHOLDLOCK WHERE\n F_EMP='001'\n AND F_ANO='2024'\n AND F_MES='03'\n"
            " AND F_EMP = FP_EMP AND F_COD = FP_COD \n ORDER BY F_EMP,F_ANO,F_MES,F_COD"_s);
        add("extra services", u"Select D_EMP,D_SER,SUM(D_VLR) FROM RECDOBRA NOHOLDLOCK\n WHERE D_EMP='001'"_s +
                                  month.arg(u"D_DAT"_s) + u" GROUP BY D_EMP,D_SER"_s);
    }
    // Opening the statement is the test on every server: tables, columns and types must suit it.
    // The rows are not looked at, so empty tables are enough.
    void statementsOfTheIndicatorsRun() {
        QFETCH(QString, sql);
        Query q(m_connection.get());
        q.SQL().Add(sql);
        q.Open();
        QVERIFY(q.Active());
        // EXPLAIN QUERY PLAN and its detail column belong to SQLite, so the index check ends here
        // for the other servers.
        if (m_db->backend() != Backend::Sqlite)
            return;
        // The table right before NOHOLDLOCK is known by that alias in the plan.
        static const QRegularExpression aliased(QStringLiteral("(\\w+)\\s+NOHOLDLOCK"),
                                                QRegularExpression::CaseInsensitiveOption);
        // Captures the word before the first NOHOLDLOCK. A comma is not a word character, so
        // "RECRECEI,RECSECAO NOHOLDLOCK" gives RECSECAO, the table that really bears the alias.
        const auto alias = aliased.match(sql);
        Query plan(m_connection.get());
        // The prefix makes SQLite describe how it would run the statement instead of running it.
        plan.SQL().Add(u"EXPLAIN QUERY PLAN "_s + sql);
        plan.Open();
        for (; !plan.Eof(); plan.Next()) {
            const QString detail = plan.FieldByName(u"detail"_s).AsString();
            // A lookup through an index is reported as SEARCH and passes. A walk through a whole
            // index still begins with SCAN and is checked like a walk through the table. Sorting
            // steps are passed over, so an ORDER BY without an index does not fail.
            if (!detail.startsWith(u"SCAN "_s))
                continue;
            // Takes the second word of the step, so "SCAN NOHOLDLOCK" gives NOHOLDLOCK, which the
            // next lines turn into the real table name. This depends on the name following SCAN
            // directly.
            QString table = detail.section(u' ', 1, 1).toUpper();
            if (table == u"NOHOLDLOCK"_s && alias.hasMatch())
                table = alias.captured(1).toUpper();
            // On failure the message is the plan step itself, while the data row's name tells
            // which statement caused it. The cure is usually an index in the schema script, not a
            // change to the set.
            QVERIFY2(!movementTables().count(table), qPrintable(detail));
        }
    }
};

// Runs without a graphical application, since only the database is used, so no display is needed.
// The .moc file is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestDemoSchema)
#include "tst_demo_schema.moc"
