#include "goals_editor_support.h"
#include "link_relay.h"
#include "ui_support.h"

#include "core/db/connection.h"
#include "core/db/query.h"
#include "framework/entry_field.h"
#include "framework/session.h"
#include "framework/u_Editar_Metas.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace gi;

// A goal write whose link to the server is cut part way: the editor always says what happened, in words, and what
// it says of the goal is what the database holds. Cut before the server committed, the goal is not saved; cut once
// the server was answering the commit, it is, although the program never heard the answer. The session talks to the
// server through a relay of the test's own; the database is read directly, on a connection of its own.
class TestGoalWriteCut : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<LinkRelay> m_relay;
    std::unique_ptr<TPrincipal> m_principal;

    // where the link goes: in the update's answer, at its end (before the commit is sent), or once the server
    // answers the commit
    enum CutPoint { InUpdateAnswer, AfterUpdateAnswer, AfterCommitSent };

    struct Row {
        double current = 0, future = 0;
    };
    Row stored(const QString& key) {
        auto connection = m_db->connect();
        Query q(connection.get());
        q.SQL().Add(
            QStringLiteral("SELECT M_ATUAL, M_FUTURA FROM METAS WHERE M_EMP = '002' AND M_TIP = '%1'").arg(key));
        q.Open();
        return {q.Fields(0).AsFloat(), q.Fields(1).AsFloat()};
    }
    void write(const QString& key, double current, double future) {
        auto connection = m_db->connect();
        Query q(connection.get());
        q.SQL().Add(QStringLiteral("DELETE FROM METAS WHERE M_EMP = '002' AND M_TIP = '%1'").arg(key));
        q.ExecSQL();
        q.SQL().Clear();
        q.SQL().Add(QStringLiteral("INSERT INTO METAS VALUES ('002', '%1', %2, %3)").arg(key).arg(current).arg(future));
        q.ExecSQL();
    }
    std::unique_ptr<TEditar_Metas> open(const QString& key) {
        return openGoalsEditor(m_principal.get(), {QStringLiteral("002"), key});
    }
    // Types the goals and clicks "&Alterar"; returns the bytes the server sent meanwhile.
    qint64 alter(TEditar_Metas* editor, const QString& current, const QString& future) {
        typeGoal(editor, "EMetAt", current);
        typeGoal(editor, "EMetFin", future);
        const qint64 before = m_relay->bytesFromServer();
        QTest::mouseClick(child<QPushButton>(editor, QStringLiteral("Alterar")), Qt::LeftButton);
        return m_relay->bytesFromServer() - before;
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        if (m_db->backend() == Backend::Sqlite)
            QSKIP("a link to a server");
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/shell.sql"));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/goals.sql"));
        const ConnectionSettings s = m_db->settings();
        m_relay = std::make_unique<LinkRelay>(s.host, s.port);
        QVERIFY(m_relay->port() > 0);
        Generic::resetGlobals();
        Generic::setConfigFilePath(m_db->writeIni(m_dir.path(), m_relay->port()));
        MessageRecorder recorder;
        m_principal = std::make_unique<TPrincipal>();
        QVERIFY(runGuarded([&] { m_principal->FormCreate(); }));
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
    }
    void cleanup() { m_relay->heal(); }
    void cleanupTestCase() { m_principal.reset(); }

    void linkCutDuringTheWrite_data() {
        QTest::addColumn<LinkRelay::Fault>("fault");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("saved");
        const QString lost = QStringLiteral("A conexão com o Servidor de Dados foi perdida ao confirmar a gravação");
        // the update's answer but its first byte held back: the commit is never sent
        QTest::newRow("dropped in the update's answer")
            << LinkRelay::Fault::Drop << int(InUpdateAnswer)
            << QStringLiteral("A meta não foi gravada.\nA conexão com o Servidor de Dados foi perdida.\n") << false;
        // the link comes back at once: the goal is read again and told as stored
        QTest::newRow("dropped after the update's answer")
            << LinkRelay::Fault::Drop << int(AfterUpdateAnswer)
            << lost + QStringLiteral(" e a meta não foi gravada: o registro está como antes, Meta Atual 10,00 e "
                                     "Meta Futura 20,00. Altere-a de novo.\n")
            << false;
        // the first byte of the commit's answer, which the server sends once the goal is lasting
        QTest::newRow("dropped after the commit was sent")
            << LinkRelay::Fault::Drop << int(AfterCommitSent)
            << lost + QStringLiteral(", mas a meta foi gravada: Meta Atual 1.500,75 e Meta Futura 1.200,00.") << true;
        // the server stays out of reach: nobody can tell, and the message says so
        const QString unknown =
            lost + QStringLiteral(" e não foi possível ler a meta de novo para saber se ela foi gravada: abra esta "
                                  "janela de novo para ver a meta gravada.\nSem conexão com o Servidor de Dados.");
        QTest::newRow("cut after the update's answer")
            << LinkRelay::Fault::Cut << int(AfterUpdateAnswer) << unknown << false;
        QTest::newRow("cut after the commit was sent")
            << LinkRelay::Fault::Cut << int(AfterCommitSent) << unknown << true;
    }
    void linkCutDuringTheWrite() {
        QFETCH(LinkRelay::Fault, fault);
        QFETCH(int, point);
        QFETCH(QString, said);
        QFETCH(bool, saved);
        static int row = 0;
        const QString key = QStringLiteral("CUT_%1").arg(++row);
        MessageRecorder recorder;
        // the same write with the link whole: what the server answers to it, and to the commit of a write
        write(key, 1, 2);
        qint64 updateAnswer = 0, commitAnswer = 0;
        {
            auto editor = open(key);
            const qint64 whole = alter(editor.get(), QStringLiteral("3"), QStringLiteral("4"));
            QVERIFY(!editor->isVisible());
            QCOMPARE(stored(key).current, 3.0);
            Connection& db = Session::current()->db();
            db.StartTransaction();
            Query same(&db); // a statement before the commit, as in the editor (Firebird answers its end with it)
            same.SQL().Add(
                QStringLiteral("UPDATE METAS SET M_ATUAL = 3 WHERE M_EMP = '002' AND M_TIP = '%1'").arg(key));
            const qint64 start = m_relay->bytesFromServer();
            same.ExecSQL();
            same.Close();
            const qint64 before = m_relay->bytesFromServer();
            db.Commit();
            updateAnswer = before - start;
            commitAnswer = m_relay->bytesFromServer() - before;
            QVERIFY(updateAnswer > 1 && commitAnswer > 1 && updateAnswer + commitAnswer < whole);
            write(key, 10, 20);
            auto cut = open(key);
            const qint64 updateEnd = whole - commitAnswer;
            m_relay->arm(fault, point == InUpdateAnswer    ? updateEnd - updateAnswer + 1
                                : point == AfterCommitSent ? updateEnd + 1
                                                           : updateEnd);
            alter(cut.get(), QStringLiteral("1500,75"), QStringLiteral("1200"));
            QVERIFY(m_relay->faulted());
            const Row row = stored(key);
            QCOMPARE(row.current, saved ? 1500.75 : 10.0);
            QCOMPARE(row.future, saved ? 1200.0 : 20.0);
            QCOMPARE(recorder.texts().size(), 1);
            const QString message = recorder.texts().constFirst();
            QVERIFY2(message.startsWith(said), qPrintable(message));
            QVERIFY2(message.size() > said.size() || saved, qPrintable(message)); // a failure gives its reason
            // a goal known to be saved ends the editing; otherwise the goals typed stay, to be saved again
            const bool known = fault == LinkRelay::Fault::Drop;
            QCOMPARE(cut->isVisible(), !(saved && known));
            if (cut->isVisible())
                QCOMPARE(child<TCurrencyEdit>(cut.get(), "EMetAt")->Value(), 1500.75);
        }
        // the session works again once the server is back: a write goes through
        m_relay->heal();
        recorder.clear();
        auto again = open(key);
        alter(again.get(), QStringLiteral("7"), QStringLiteral("8"));
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(stored(key).current, 7.0);
        QCOMPARE(stored(key).future, 8.0);
    }
};

QTEST_MAIN(TestGoalWriteCut)
#include "tst_goal_write_cut.moc"
