#include "demo_data.h"
#include "indicator_checks.h"

#include "core/db/connection.h"
#include "framework/session.h"
#include "indicators/operational/u_Ope_g2_PassTransp.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <cstdlib>
#include <thread>

using namespace gi;

using namespace IndicatorChecks;

// The test run's PostgreSQL server stopped while a chart waits for its answer, and started again: the build ends
// with a message saying the connection was lost, a build while the server is down says there is no connection, and
// once the server is back the same window builds the same chart. The suite runs alone (it stops the server every
// other suite uses); the commands come from the test command.
class TestLostServer : public IndicatorSuite {
    Q_OBJECT

    static bool runCommand(const char* variable) {
        QByteArray command = qgetenv(variable);
        return !command.isEmpty() && std::system(("bash -c '" + command.replace('\'', "'\\''") + "'").constData()) == 0;
    }

    struct Built {
        QList<double> values;
        QStringList messages;
        qint64 ms = 0;
    };
    Built build(TChartWindow* w) {
        MessageRecorder messages;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        return {values(w), messages.texts(), clock.elapsed()};
    }

    void setBatching(bool on) {
        Connection& db = Session::current()->db();
        ConnectionSettings s = db.settings();
        s.batchStatements = on;
        db.setSettings(s);
    }

    std::atomic<bool> m_stopped = false;

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("GI_TEST_PG_STOP"))
            QSKIP("needs the test command's PostgreSQL server (GI_TEST_PG_STOP, GI_TEST_PG_START)");
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 3);
        m_principal = startPrincipal(*m_db, m_dir.path());
    }
    // whatever happened, the other suites find the server running
    void cleanup() {
        if (m_stopped)
            m_stopped = !runCommand("GI_TEST_PG_START");
    }

    void serverStoppedDuringABuild_data() {
        QTest::addColumn<bool>("batching");
        QTest::newRow("statements sent together") << true;
        QTest::newRow("one by one") << false;
    }
    void serverStoppedDuringABuild() {
        QFETCH(bool, batching);
        setBatching(batching);
        auto w = openWindow<TOpe_g2_PassTransp>();
        type(w.get(), QStringLiteral("d1"), QStringLiteral("01/2024"));
        type(w.get(), QStringLiteral("d2"), QStringLiteral("03/2024"));
        const Built before = build(w.get());
        QVERIFY(before.messages.isEmpty());
        QVERIFY(!before.values.isEmpty());

        // another session holds the trip sheets, so the build's first statement waits on the server; the server
        // is stopped once it does
        auto holder = m_db->connect();
        QSqlDatabase held = holder->database();
        QVERIFY(held.transaction());
        QSqlQuery lock(held);
        QVERIFY2(lock.exec(QStringLiteral("LOCK TABLE RECTROCA IN ACCESS EXCLUSIVE MODE")),
                 qPrintable(lock.lastError().text()));
        std::atomic<bool> stopped = false;
        std::thread stopper([this, &stopped] {
            auto watcher = m_db->connect();
            for (int i = 0; i < 600; ++i) {
                QSqlQuery waiting(watcher->database());
                if (waiting.exec(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                                                "AND datname = current_database()")) &&
                    waiting.next())
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            m_stopped = true;
            stopped = runCommand("GI_TEST_PG_STOP");
        });
        const Built lost = build(w.get());
        stopper.join();
        QVERIFY(stopped);
        QCOMPARE(lost.messages.size(), 1);
        QVERIFY2(lost.messages.first().startsWith(QStringLiteral("A conexão com o Servidor de Dados foi perdida.")),
                 qPrintable(lost.messages.first()));
        QVERIFY2(lost.ms < 30000, qPrintable(QString::number(lost.ms)));

        // server down: the window answers at once, saying why
        const Built down = build(w.get());
        QCOMPARE(down.messages.size(), 1);
        QVERIFY2(down.messages.first().startsWith(QStringLiteral("Sem conexão com o Servidor de Dados.")),
                 qPrintable(down.messages.first()));
        QVERIFY(w->isVisible());

        QVERIFY(runCommand("GI_TEST_PG_START"));
        m_stopped = false;
        const Built back = build(w.get());
        QCOMPARE(back.messages, QStringList());
        QCOMPARE(back.values, before.values);
    }
};

QTEST_MAIN(TestLostServer)
#include "tst_lost_server.moc"
