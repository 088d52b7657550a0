#include "demo_data.h"
#include "indicator_checks.h"
#include "link_relay.h"

#include "app/goals_panel.h"
#include "core/db/connection.h"
#include "core/db/statement_watchdog.h"
#include "framework/session.h"
#include "indicators/operational/u_Ope_g2_PassTransp.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <thread>

using namespace gi;
using namespace IndicatorChecks;

// Tempo_limite bounds the wait for the server over a whole build, however its statements travel: a statement held
// by another session's lock, or a server (here: the link to it) that stops answering, ends the build within the
// limit (and the few seconds given to a server that does not answer the cancel), with a message that names the
// limit, and no statement that ran out of time is sent again. The session talks to the server through a relay of
// the test's own, which can stall every link.
class TestTimeLimit : public IndicatorSuite {
    Q_OBJECT
    static constexpr int kLimit = 2;
    const QString kLimitText = QStringLiteral("tempo limite de %1 segundos (Tempo_limite em [DataBase])").arg(kLimit);

    std::unique_ptr<LinkRelay> m_relay;

    // Another session holds the trip sheets locked, on a thread of its own, for `seconds`.
    class LockHolder {
    public:
        LockHolder(const TestDatabase& db, int seconds) {
            m_thread = std::thread([&db, seconds, this] {
                auto holder = db.connect();
                QSqlDatabase held = holder->database();
                held.transaction();
                QSqlQuery lock(held);
                m_locked = lock.exec(QStringLiteral("LOCK TABLE RECTROCA IN ACCESS EXCLUSIVE MODE"));
                m_ready = true;
                for (int i = 0; i < seconds * 20 && !m_release; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                held.rollback();
            });
            while (!m_ready)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ~LockHolder() {
            m_release = true;
            m_thread.join();
        }
        bool locked() const { return m_locked; }

    private:
        std::atomic<bool> m_ready = false, m_locked = false, m_release = false;
        std::thread m_thread;
    };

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
    std::unique_ptr<TOpe_g2_PassTransp> openPassengers() {
        auto w = openWindow<TOpe_g2_PassTransp>();
        type(w.get(), QStringLiteral("d1"), QStringLiteral("01/2024"));
        type(w.get(), QStringLiteral("d2"), QStringLiteral("03/2024"));
        return w;
    }

    void setBatching(bool on) {
        Connection& db = Session::current()->db();
        ConnectionSettings s = db.settings();
        s.batchStatements = on;
        db.setSettings(s);
    }

    void checkOutOfTime(const Built& built, qint64 bound) {
        QVERIFY(!built.messages.isEmpty());
        for (const QString& m : built.messages)
            QVERIFY2(m.contains(kLimitText), qPrintable(m));
        QVERIFY2(built.ms < bound, qPrintable(QString::number(built.ms)));
    }

private slots:
    void initTestCase() {
        if (TestDatabase::backendFromEnvironment() == Backend::Sqlite)
            QSKIP("a server's time limit");
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 3);
        const ConnectionSettings s = m_db->settings();
        m_relay = std::make_unique<LinkRelay>(s.host, s.port);
        QVERIFY(m_relay->port() > 0);
        // the program's configuration, with the server reached through the relay
        Generic::resetGlobals();
        QString extra = QStringLiteral("Tempo_limite=%1\n").arg(kLimit);
        // an extra Firebird connection stalled inside the client library is not reached by the cancel call: its
        // share is given up past the limit, but its thread can stay blocked until the link dies, so the stalls are
        // measured on the main connection
        if (m_db->backend() == Backend::Firebird)
            extra += QStringLiteral("Conexoes_extras=0\n");
        Generic::setConfigFilePath(m_db->writeIni(m_dir.path(), m_relay->port(), extra));
        m_principal = std::make_unique<TPrincipal>();
        QVERIFY(runGuarded([&] { m_principal->FormCreate(); }));
    }
    void cleanup() { m_relay->heal(); }

    void lockHeldByAnotherSession_data() {
        QTest::addColumn<bool>("batching");
        QTest::addColumn<int>("lockSeconds");
        // a lock let go after a few limits: each statement sent again with a limit of its own once gave a whole chart
        QTest::newRow("together, lock of 3 limits") << true << 3 * kLimit;
        QTest::newRow("one by one, lock of 3 limits") << false << 3 * kLimit;
        QTest::newRow("together, lock held long") << true << 60;
        QTest::newRow("one by one, lock held long") << false << 60;
    }
    void lockHeldByAnotherSession() {
        if (m_db->backend() != Backend::PostgreSql)
            QSKIP("Firebird's readers never wait for a writer's lock");
        QFETCH(bool, batching);
        QFETCH(int, lockSeconds);
        setBatching(batching);
        auto w = openPassengers();
        const Built before = build(w.get());
        QCOMPARE(before.messages, QStringList());
        {
            const LockHolder lock(*m_db, lockSeconds);
            QVERIFY(lock.locked());
            const Built held = build(w.get());
            checkOutOfTime(held, kLimit * 1000 + 2500);
            QVERIFY(held.values.size() < before.values.size());
        }
        // the lock gone, the same window builds the same chart
        const Built again = build(w.get());
        QCOMPARE(again.messages, QStringList());
        QCOMPARE(again.values, before.values);
    }

    void serverStopsAnswering_data() {
        QTest::addColumn<bool>("batching");
        QTest::addColumn<double>("after"); // part of the build's answers passed before the stall
        QTest::newRow("together, at the first answer") << true << 0.0;
        QTest::newRow("one by one, at the first answer") << false << 0.0;
        QTest::newRow("together, inside the answers") << true << 0.5;
        QTest::newRow("one by one, inside the answers") << false << 0.5;
        QTest::newRow("one by one, near the end") << false << 0.9;
    }
    void serverStopsAnswering() {
        QFETCH(bool, batching);
        QFETCH(double, after);
        setBatching(batching);
        auto w = openPassengers();
        const qint64 start = m_relay->bytesFromServer();
        const Built before = build(w.get());
        QCOMPARE(before.messages, QStringList());
        const auto answers = qint64(double(m_relay->bytesFromServer() - start) * after);

        m_relay->arm(LinkRelay::Fault::Stall, answers);
        const Built stalled = build(w.get());
        QVERIFY(m_relay->faulted());
        // the server is asked to cancel at the limit and, not answering that either, given up a few seconds later
        checkOutOfTime(stalled, (kLimit + StatementWatchdog::kGraceSeconds) * 1000 + 2500);
        QVERIFY(stalled.values.size() < before.values.size() || stalled.values != before.values);

        m_relay->heal();
        const Built back = build(w.get());
        QCOMPARE(back.messages, QStringList());
        QCOMPARE(back.values, before.values);
    }

    // The panel's statements, all its tiles together, within one limit.
    void panelWithinOneLimit() {
        setBatching(true);
        m_relay->arm(LinkRelay::Fault::Stall, 2000);
        MessageRecorder messages;
        QElapsedTimer clock;
        clock.start();
        GoalsPanel::Panel panel;
        // as the panel window and the command build it
        const bool built =
            runGuarded([&] { panel = GoalsPanel::build(m_principal.get(), QStringLiteral("001"), QDate(2024, 3, 1)); });
        checkOutOfTime({{}, messages.texts(), clock.elapsed()},
                       (kLimit + StatementWatchdog::kGraceSeconds) * 1000 + 2500);
        bool anyUnbuilt = !built;
        for (const GoalsPanel::Area& area : panel.areas)
            for (const GoalsPanel::Tile& tile : area.tiles)
                anyUnbuilt = anyUnbuilt || !tile.built;
        QVERIFY(anyUnbuilt);
    }
};

QTEST_MAIN(TestTimeLimit)
#include "tst_time_limit.moc"
