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
        Generic::companyCode = QStringLiteral("002");
        Generic::requestKey = key;
        auto editor = std::make_unique<TEditar_Metas>(m_principal.get());
        if (!showActive(editor.get()))
            qFatal("editor not active");
        return editor;
    }
    static void type(TEditar_Metas* editor, const char* field, const QString& text) {
        auto* edit = child<TCurrencyEdit>(editor, QString::fromLatin1(field));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Types the goals and clicks "&Alterar"; returns the bytes the server sent meanwhile.
    qint64 alter(TEditar_Metas* editor, const QString& current, const QString& future) {
        type(editor, "EMetAt", current);
        type(editor, "EMetFin", future);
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
        QFile ini(m_db->writeIni(m_dir.path()));
        QVERIFY(ini.open(QIODevice::ReadWrite));
        QString text = QString::fromUtf8(ini.readAll());
        text.replace(QStringLiteral("Porta=%1").arg(s.port), QStringLiteral("Porta=%1").arg(m_relay->port()));
        ini.resize(0);
        ini.write(text.toUtf8());
        ini.close();
        Generic::setConfigFilePath(ini.fileName());
        MessageRecorder recorder;
        m_principal = std::make_unique<TPrincipal>();
        QVERIFY(runGuarded([&] { m_principal->FormCreate(); }));
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
    }
    void cleanup() { m_relay->heal(); }
    void cleanupTestCase() { m_principal.reset(); }

    void linkCutDuringTheWrite_data() {
        QTest::addColumn<LinkRelay::Fault>("fault");
        QTest::addColumn<bool>("afterCommitSent");
        QTest::addColumn<QString>("said");
        // the link comes back at once: the goal is read again and told as stored
        QTest::newRow("dropped after the update's answer")
            << LinkRelay::Fault::Drop << false
            << QStringLiteral("a meta não foi gravada: o registro está como antes, Meta Atual 10,00 e Meta Futura "
                              "20,00.");
        QTest::newRow("dropped after the commit was sent")
            << LinkRelay::Fault::Drop << true
            << QStringLiteral("a meta foi gravada: Meta Atual 1.500,75 e Meta Futura 1.200,00.");
        // the server stays out of reach: nobody can tell, and the message says so
        QTest::newRow("cut after the update's answer") << LinkRelay::Fault::Cut << false << QString();
        QTest::newRow("cut after the commit was sent") << LinkRelay::Fault::Cut << true << QString();
    }
    void linkCutDuringTheWrite() {
        QFETCH(LinkRelay::Fault, fault);
        QFETCH(bool, afterCommitSent);
        QFETCH(QString, said);
        static int row = 0;
        const QString key = QStringLiteral("CUT_%1").arg(++row);
        MessageRecorder recorder;
        // the same write with the link whole: what the server answers to it, and to the commit of a write
        write(key, 1, 2);
        qint64 commitAnswer = 0;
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
            same.ExecSQL();
            same.Close();
            const qint64 before = m_relay->bytesFromServer();
            db.Commit();
            commitAnswer = m_relay->bytesFromServer() - before;
            QVERIFY(commitAnswer > 1 && commitAnswer < whole);
            write(key, 10, 20);
            auto cut = open(key);
            // the update's answer in whole; or that and the first byte of the commit's, which the server sends
            // once the goal is lasting
            m_relay->arm(fault, whole - commitAnswer + (afterCommitSent ? 1 : 0));
            alter(cut.get(), QStringLiteral("1500,75"), QStringLiteral("1200"));
            QVERIFY(m_relay->faulted());
            const Row row = stored(key);
            QCOMPARE(row.current, afterCommitSent ? 1500.75 : 10.0);
            QCOMPARE(row.future, afterCommitSent ? 1200.0 : 20.0);
            QCOMPARE(recorder.texts().size(), 1);
            const QString message = recorder.texts().constFirst();
            QVERIFY2(message.startsWith(u"A conexão com o Servidor de Dados foi perdida ao confirmar a gravação"),
                     qPrintable(message));
            if (said.isEmpty()) {
                QVERIFY2(message.contains(u"não foi possível ler a meta de novo para saber se ela foi gravada"),
                         qPrintable(message));
                QVERIFY(cut->isVisible());
            } else {
                QVERIFY2(message.contains(said), qPrintable(message));
                QCOMPARE(cut->isVisible(), !afterCommitSent); // a goal saved ends the editing
            }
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
