/*
 * Runs the program under two restricted database roles and checks what each can still do. Setup
 * creates the database, the demo data and both roles, then startAs logs a main window in as one of
 * them through a rewritten ini file. exec and goalRow bypass that login and use m_db's own
 * connection, so role management and the checks on stored rows are not bound by the role under
 * test. The main window stays in m_principal between tests and is restarted when another role is
 * needed.
 */
#include "core/db/query.h"
#include "demo_data.h"
#include "framework/u_Editar_Metas.h"
#include "indicator_checks.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace gi;

// The program logged in to PostgreSQL as a role that may only read the ERP tables and write goals: every indicator
// window builds and drills down to its detail under it, and a goals save under a role that may not update METAS
// fails with a message and leaves the row as it was.
class TestLeastPrivilege : public IndicatorSuite {
    Q_OBJECT

    QString m_reader, m_noUpdate;

    void exec(const QString& sql) const {
        auto connection = m_db->connect();
        Query q(connection.get());
        q.SQL().Add(sql);
        q.ExecSQL();
    }
    // The SELECT grant covers just the tables that exist when it runs, so the schema must be
    // complete before this call. goalsGrant is a privilege list: "INSERT, UPDATE" becomes GRANT
    // INSERT, UPDATE ON METAS.
    void createRole(const QString& role, const QString& goalsGrant) const {
        exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'gi-least'").arg(role));
        exec(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO %1").arg(role));
        exec(QStringLiteral("GRANT %1 ON METAS TO %2").arg(goalsGrant, role));
    }
    // The main window started and identified as the demo user, connected to the database as `role`.
    void startAs(const QString& role) {
        m_principal.reset();
        Generic::resetGlobals();
        const QString folder = m_dir.filePath(role);
        QDir().mkpath(folder);
        const QString path = m_db->writeIni(folder);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString ini = QString::fromUtf8(file.readAll());
        file.close();
        // MultilineOption lets ^ and $ match at each line; without it the pattern would have to
        // span the whole text and the user would stay unchanged.
        ini.replace(QRegularExpression(QStringLiteral("^Usuario=.*$"), QRegularExpression::MultilineOption),
                    QStringLiteral("Usuario=") + role);
        ini.replace(QRegularExpression(QStringLiteral("^Senha=.*$"), QRegularExpression::MultilineOption),
                    QStringLiteral("Senha=gi-least"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ini.toUtf8());
        file.close();
        // The path has to be set before FormCreate, after which the window must already be
        // connected as the role.
        Generic::setConfigFilePath(path);
        m_principal = std::make_unique<TPrincipal>();
        runGuarded([&] { m_principal->FormCreate(); });
        QVERIFY(m_principal->db().isConnected());
        m_principal->findChild<QLineEdit*>(u"usu"_qs)->setText(QString::fromLatin1(kDemoUser));
        m_principal->usuExit();
        m_principal->findChild<QLineEdit*>(u"sen"_qs)->setText(QString::fromLatin1(kDemoPassword));
        m_principal->SeguirClick();
    }
    // Gives both goals as "current|future", or an empty string when the row is missing. The
    // separator keeps an existing row with blank values from looking like a missing one.
    QString goalRow(const QString& key) const {
        auto connection = m_db->connect();
        Query q(connection.get());
        q.SQL().Add(
            QStringLiteral("SELECT M_ATUAL, M_FUTURA FROM METAS WHERE M_EMP = '001' AND M_TIP = '%1'").arg(key));
        q.Open();
        return q.Eof() ? QString() : q.Fields(0).AsString() + u'|' + q.Fields(1).AsString();
    }

private slots:
    void initTestCase() {
        // A skip here also skips the tests, but cleanupTestCase still runs, with m_db null.
        if (TestDatabase::backendName() != u"postgres")
            QSKIP("roles are tried on PostgreSQL");
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 6);
        // roles belong to the whole server: names of this run's own
        const QString suffix = QString::number(QCoreApplication::applicationPid());
        m_reader = QStringLiteral("gi_reader_") + suffix;
        m_noUpdate = QStringLiteral("gi_no_update_") + suffix;
        createRole(m_reader, QStringLiteral("INSERT, UPDATE"));
        createRole(m_noUpdate, QStringLiteral("INSERT"));
    }
    void cleanupTestCase() {
        m_principal.reset();
        if (!m_db)
            return;
        for (const QString& role : {m_reader, m_noUpdate}) {
            // PostgreSQL refuses to drop a role that still holds privileges; DROP OWNED revokes
            // those granted in this database first.
            exec(QStringLiteral("DROP OWNED BY %1").arg(role));
            exec(QStringLiteral("DROP ROLE %1").arg(role));
        }
    }

    void everyWindowBuildsAsReader_data() {
        QTest::addColumn<QString>("window");
        for (const QString& className : WindowRegistry::classNames())
            QTest::newRow(qPrintable(className)) << className;
    }
    void everyWindowBuildsAsReader() {
        QFETCH(QString, window);
        // The login is done once and shared by the rows; only a missing window or another user
        // restarts it.
        if (!m_principal || m_principal->db().settings().user != m_reader)
            startAs(m_reader);
        MessageRecorder recorder;
        // Set after startAs, which resets the globals.
        Generic::companyCode = QStringLiteral("001");
        std::unique_ptr<QDialog> w(WindowRegistry::create(window, m_principal.get()));
        QVERIFY(showActive(w.get()));
        auto* chart = qobject_cast<TChartWindow*>(w.get());
        QVERIFY(chart);
        IndicatorChecks::buildAndDrillDown(chart);
        // Only errors fail the row; other kinds of message are accepted.
        for (const ShownMessage& m : recorder.all())
            QVERIFY2(m.kind != ShownMessage::Kind::Error, qPrintable(m.text));
    }

    void goalsSaveWithoutUpdateFailsCleanly() {
        startAs(m_noUpdate);
        MessageRecorder recorder;
        auto editor = std::make_unique<TEditar_Metas>(m_principal.get(),
                                                      GoalRow{QStringLiteral("001"), QStringLiteral("OPE_99_M")});
        QVERIFY(showActive(editor.get()));
        // Read after the editor is shown, since opening it creates the row, and before typing, so
        // it holds the values the refused save must leave.
        const QString before = goalRow(QStringLiteral("OPE_99_M"));
        QVERIFY(!before.isEmpty()); // the first open inserts the row, which the role may do
        auto* edit = child<TCurrencyEdit>(editor.get(), u"EMetAt"_qs);
        edit->setFocus();
        // Selecting the text makes the typed 123 replace the old amount instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("123"));
        QTest::mouseClick(child<QPushButton>(editor.get(), u"Alterar"_qs), Qt::LeftButton);
        QCOMPARE(recorder.all().size(), 1);
        QCOMPARE(recorder.all().first().kind, ShownMessage::Kind::Error);
        QVERIFY(editor->isVisible());
        QCOMPARE(goalRow(QStringLiteral("OPE_99_M")), before);
    }
};

QTEST_MAIN(TestLeastPrivilege)
#include "tst_least_privilege.moc"
