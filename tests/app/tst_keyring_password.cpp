#include "app/config_location.h"
#include "app/keyring.h"
#include "app/u_principal.h"
#include "core/Generic.h"
#include "framework/guard.h"
#include "test_database.h"
#include "ui_support.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <qt6keychain/keychain.h>

using namespace gi;

// A company-wide configuration (a folder of XDG_CONFIG_DIRS, as /etc/xdg) that keeps the database password in the
// session's keyring, against the test server: the first start of a user whose keyring holds no password yet says so,
// keeps the typed password in the keyring once it connects, and writes no configuration of the user's own; the next
// start asks nothing. Run under a D-Bus session with a keyring (GI_TEST_KEYRING) and without one.
class TestKeyringPassword : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
    bool m_keyring = false;

    // The administrator's file, for every user, naming the server under `host`.
    void writeCompanyConfiguration(const QString& host) {
        const ConnectionSettings s = m_db->settings();
        QDir().mkpath(m_dir.filePath(u"etc-xdg/gestao-indicadores"_qs));
        QFile file(m_dir.filePath(u"etc-xdg/gestao-indicadores/gestao-indicadores.INI"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("[Mascaras]\nData_gravacao=yyyy-mm-dd\nData_display=dd/mm/yyyy\n[DataBase]\n"
                                  "Protocolo=%1\nHost=%2\nPorta=%3\nBanco_de_Dados=%4\nUsuario=%5\nSenha=\n"
                                  "Senha_no_chaveiro=1\n")
                       .arg(s.protocol, host, QString::number(s.port), s.database, s.user)
                       .toUtf8());
    }
    static Keyring::Entry stored(const ConnectionSettings& s) {
        return Keyring::lookUp(Keyring::keyFor(s.user, s.host, s.port, s.database));
    }
    // Removes the server's entry, as the README's secret-tool command does.
    static void forget(const ConnectionSettings& s) {
        QKeychain::DeletePasswordJob job(u"gestao-indicadores"_qs);
        job.setAutoDelete(false);
        job.setKey(Keyring::keyFor(s.user, s.host, s.port, s.database));
        QEventLoop loop;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job.start();
        loop.exec();
    }
    // What the password dialog showed and how it was answered.
    struct Asked {
        QStringList texts;
        bool offered = false;
    };
    // Starts the program on the configuration it finds; the password dialog, if it opens, gets `typed` key by key,
    // with "Guardar esta senha no chaveiro" left as it is or unticked.
    std::unique_ptr<TPrincipal> start(const QString& typed, bool untickKeep, Asked& asked, ModalScript& script) {
        const ConfigSearch search = findConfiguration({}, m_dir.filePath(u"bin/gestao-indicadores.INI"_qs));
        if (search.found != m_dir.filePath(u"etc-xdg/gestao-indicadores/gestao-indicadores.INI"_qs))
            qFatal("the company-wide configuration is not the one found");
        Generic::resetGlobals();
        Generic::setConfigFilePath(search.found);
        script.steps[u"TSenhaBanco"_qs] = [&asked, typed, untickKeep](QDialog* dialog) {
            asked.texts << child<QLabel>(dialog, u"motivo"_qs)->text();
            auto* keep = child<QCheckBox>(dialog, u"guardar"_qs);
            asked.offered = !keep->isHidden() && keep->isChecked();
            auto* password = child<QLineEdit>(dialog, u"senha"_qs);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QVERIFY(password->hasFocus()); // typed into at once
            if (untickKeep && !keep->isHidden()) {
                QTest::mouseClick(keep, Qt::LeftButton);
                QVERIFY(!keep->isChecked());
                QTest::mouseClick(password, Qt::LeftButton);
            }
            QTest::keyClicks(password, typed);
            QTest::keyClick(password, Qt::Key_Return);
        };
        auto principal = std::make_unique<TPrincipal>();
        runGuarded([&] { principal->FormCreate(); });
        return principal;
    }

private slots:
    void initTestCase() {
        m_keyring = qEnvironmentVariableIsSet("GI_TEST_KEYRING");
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(u"home-config"_qs).toUtf8());
        qputenv("XDG_CONFIG_DIRS", m_dir.filePath(u"etc-xdg"_qs).toUtf8());
        qunsetenv("GI_DB_PASSWORD");
        m_db = std::make_unique<TestDatabase>();
        if (m_db->backend() == Backend::Sqlite)
            QSKIP("SQLite asks for no password");
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/shell.sql"));
    }

    void firstStartSaysNoneIsStoredAndKeepsTheTypedOne() {
        const ConnectionSettings server = m_db->settings();
        writeCompanyConfiguration(server.host);
        MessageRecorder recorder;
        ModalScript script;
        Asked asked;
        auto principal = start(server.password, false, asked, script);
        QCOMPARE(script.opened, QStringList{u"TSenhaBanco"_qs});
        QVERIFY2(principal->db().isConnected(), qPrintable(recorder.texts().join(u'\n')));
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        if (!m_keyring) {
            // no keyring in this session: told so, nothing offered or kept
            QVERIFY2(asked.texts.constFirst().startsWith(u"O chaveiro da sessão não está disponível ("_qs),
                     qPrintable(asked.texts.constFirst()));
            QVERIFY(!asked.offered);
            QCOMPARE(stored(server).state, Keyring::Entry::State::Unavailable);
            QVERIFY(!QFile::exists(userConfigPath()));
            return;
        }
        QCOMPARE(asked.texts,
                 QStringList{QStringLiteral("Nenhuma senha do banco de dados está guardada ainda no chaveiro da sessão "
                                            "para o usuário %1 no servidor %2:%3/%4.")
                                 .arg(server.user, server.host, QString::number(server.port), server.database)});
        QVERIFY(asked.offered);
        const Keyring::Entry kept = stored(server);
        QCOMPARE(kept.state, Keyring::Entry::State::Stored);
        QCOMPARE(kept.password, server.password);
        // the administrator's file stays the one every start reads
        QVERIFY(!QFile::exists(userConfigPath()));
        QVERIFY(!QDir(m_dir.filePath(u"home-config"_qs)).exists());

        // the next start reads it from the keyring and asks nothing
        principal.reset();
        ModalScript again;
        Asked none;
        auto second = start(u"nada"_qs, false, none, again);
        QVERIFY(again.opened.isEmpty());
        QVERIFY(second->db().isConnected());
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
    }

    // A password that does not connect is not kept, nor one the user chose not to keep: the next start asks again.
    void passwordNotKept_data() {
        QTest::addColumn<bool>("wrong");
        QTest::addColumn<bool>("untickKeep");
        QTest::newRow("wrong password") << true << false;
        QTest::newRow("not to be kept") << false << true;
    }
    void passwordNotKept() {
        if (!m_keyring)
            QSKIP("needs a keyring");
        QFETCH(bool, wrong);
        QFETCH(bool, untickKeep);
        const ConnectionSettings server = m_db->settings();
        forget(server);
        QCOMPARE(stored(server).state, Keyring::Entry::State::Missing);
        writeCompanyConfiguration(server.host);
        MessageRecorder recorder;
        ModalScript script;
        Asked asked;
        auto principal = start(wrong ? server.password + u"-errada"_qs : server.password, untickKeep, asked, script);
        QCOMPARE(script.opened, QStringList{u"TSenhaBanco"_qs});
        QVERIFY(asked.texts.constFirst().startsWith(u"Nenhuma senha do banco de dados está guardada ainda"_qs));
        QCOMPARE(principal->db().isConnected(), !wrong);
        if (wrong) {
            QCOMPARE(recorder.texts().size(), 1);
            QCOMPARE(recorder.texts().constFirst(), u"Falha em estabelecer conexão com o Servidor de Dados."_qs);
        }
        QCOMPARE(stored(server).state, Keyring::Entry::State::Missing);
        QVERIFY(!QFile::exists(userConfigPath()));
    }
};

QTEST_MAIN(TestKeyringPassword)
#include "tst_keyring_password.moc"
