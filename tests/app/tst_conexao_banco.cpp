/*
 * Drives the connection dialog by key and mouse, then checks the messages it shows and the INI
 * file it leaves on disk. The server settings come from one TestDatabase made before the tests.
 * Two tests type them into the dialog and use what was saved, while the full-disk test works with
 * a SQLite entry on a small volume. Each test function gives its dialog a path of its own, so none
 * reads a file another one wrote.
 */
#include "app/keyring.h"
#include "app/u_conexao_banco.h"
#include "core/db/database_error.h"
#include "core/ini_file.h"
#include "full_filesystem.h"
#include "test_database.h"
#include "ui_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace gi;

// "Conexão com o banco" against the test server: a wrong password is refused in the driver's words, the right one
// connects, and the file written connects the program.
class TestConexaoBanco : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Null until initTestCase fills it. A failure there makes Qt Test skip the test functions, so
    // they can dereference it unchecked.
    std::unique_ptr<TestDatabase> m_db;

    // Replaces a field's content through key events, so its validator and change handlers run as
    // they do for a user. keyClicks takes ASCII only, which limits `text`.
    static void typeInto(QWidget* dialog, const QString& name, const QString& text) {
        auto* field = child<QLineEdit>(dialog, name);
        field->setFocus();
        field->selectAll();
        // Deleting is a step of its own because an empty `text` sends no key that would overwrite
        // the selection.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
    }

    void writesAConfigurationThatConnects() {
        const ConnectionSettings server = m_db->settings();
        // filePath only joins names. The folder `user` does not exist yet, so saving has to create
        // it too.
        const QString config = m_dir.filePath(u"user/gestao-indicadores.INI"_qs);
        TConexaoBanco dialog(nullptr, config);
        dialog.show();
        auto* protocol = child<QComboBox>(&dialog, u"protocolo"_qs);
        // Picks the entry by its item data, not its label. A protocol beginning with "postgres"
        // maps to "postgresql", anything else to "firebird-3.0"; a missing entry would give -1 and
        // clear the selection.
        protocol->setCurrentIndex(
            protocol->findData(server.protocol.startsWith(u"postgres") ? u"postgresql"_qs : u"firebird-3.0"_qs));
        typeInto(&dialog, u"host"_qs, server.host);
        typeInto(&dialog, u"porta"_qs, QString::number(server.port));
        typeInto(&dialog, u"banco"_qs, server.database);
        typeInto(&dialog, u"usuario"_qs, server.user);
        typeInto(&dialog, u"senha"_qs, server.password + u"-errada"_qs);
        child<QCheckBox>(&dialog, u"chaveiro"_qs)->click(); // the password goes into the file this time

        MessageRecorder recorder;
        QTest::mouseClick(child<QPushButton>(&dialog, u"testar"_qs), Qt::LeftButton);
        QCOMPARE(recorder.texts().size(), 1);
        const QString refused = recorder.texts().constFirst();
        QVERIFY2(refused.startsWith(u"Não foi possível conectar ao banco: "_qs), qPrintable(refused));
        // The prefix checked above has 36 characters, so more than 40 leaves at least five for the
        // driver.
        QVERIFY(refused.size() > 40); // the driver's own words follow
        QVERIFY(!QFile::exists(config));

        typeInto(&dialog, u"senha"_qs, server.password);
        QTest::mouseClick(child<QPushButton>(&dialog, u"testar"_qs), Qt::LeftButton);
        // value(1) gives an empty string when there is no second message, so that case fails the
        // comparison instead of reading past the end.
        QCOMPARE(recorder.texts().value(1), u"Conexão estabelecida."_qs);

        QTest::mouseClick(child<QPushButton>(&dialog, u"gravar"_qs), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(recorder.texts().size(), 2);
        // the password is there, for its owner only
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
        // permissions() returns no flags for a file that does not exist, so without this check the
        // next one would pass on a missing file.
        QVERIFY(QFile::permissions(config).testFlag(QFileDevice::ReadOwner));
        QVERIFY(!(QFile::permissions(config) & others));
        const IniFile ini(config);
        // Filled from the file alone, so a key saved under a wrong name or with a wrong value
        // makes the connection below fail.
        ConnectionSettings written;
        written.protocol = ini.value(u"DataBase"_qs, u"Protocolo"_qs);
        written.host = ini.value(u"DataBase"_qs, u"Host"_qs);
        written.port = ini.value(u"DataBase"_qs, u"Porta"_qs).toInt();
        written.database = ini.value(u"DataBase"_qs, u"Banco_de_Dados"_qs);
        written.user = ini.value(u"DataBase"_qs, u"Usuario"_qs);
        written.password = ini.value(u"DataBase"_qs, u"Senha"_qs);
        written.poolSize = 0;
        QCOMPARE(ini.value(u"Mascaras"_qs, u"Data_display"_qs), u"dd/mm/yyyy"_qs);
        Connection connection;
        connection.setSettings(written);
        try {
            connection.connect();
        } catch (const DatabaseError& e) {
            QFAIL(qPrintable(e.message()));
        }

        // opened again on that file, the dialog shows what it holds and keeps the file's other settings
        QFile file(config);
        // Appended text falls into the last section, so the lookup under DataBase further down
        // relies on the dialog writing that section last.
        QVERIFY(file.open(QIODevice::Append));
        file.write("Tempo_limite=30\n");
        file.close();
        TConexaoBanco again(nullptr, config);
        QCOMPARE(child<QLineEdit>(&again, u"banco"_qs)->text(), server.database);
        typeInto(&again, u"host"_qs, server.host);
        QVERIFY(again.gravarClick());
        QCOMPARE(IniFile(config).value(u"DataBase"_qs, u"Tempo_limite"_qs), u"30"_qs);
    }

    // "Guardar a senha no chaveiro": with a keyring the password goes there and the file only says so; without one
    // the user is told, nothing is written in the file, and the password is asked for at login.
    void keepsThePasswordInTheKeyring() {
        const ConnectionSettings server = m_db->settings();
        // Only the variable's presence counts, not its value. It selects which branch of checks
        // applies at the end.
        const bool keyring = qEnvironmentVariableIsSet("GI_TEST_KEYRING");
        const QString config = m_dir.filePath(u"keyring/gestao-indicadores.INI"_qs);
        TConexaoBanco dialog(nullptr, config);
        auto* protocol = child<QComboBox>(&dialog, u"protocolo"_qs);
        protocol->setCurrentIndex(
            protocol->findData(server.protocol.startsWith(u"postgres") ? u"postgresql"_qs : u"firebird-3.0"_qs));
        dialog.show();
        typeInto(&dialog, u"host"_qs, server.host);
        typeInto(&dialog, u"porta"_qs, QString::number(server.port));
        typeInto(&dialog, u"banco"_qs, server.database);
        typeInto(&dialog, u"usuario"_qs, server.user);
        typeInto(&dialog, u"senha"_qs, server.password);
        // The box starts ticked for a new configuration, which is why one click unticks it in the
        // test above.
        QVERIFY(child<QCheckBox>(&dialog, u"chaveiro"_qs)->isChecked());
        MessageRecorder recorder;
        QVERIFY(dialog.gravarClick());
        const IniFile ini(config);
        QCOMPARE(ini.value(u"DataBase"_qs, u"Senha"_qs), QString());
        QCOMPARE(ini.value(u"DataBase"_qs, u"Senha_no_chaveiro"_qs), u"1"_qs);
        QStringList asked;
        // Plays the part of the password question at login. It always answers with the right
        // password, so the result is the same with or without a keyring, and only `asked` tells
        // where the password came from.
        const Keyring::Prompt prompt = [&](const Keyring::Request& request) -> std::optional<Keyring::Answer> {
            asked << request.text;
            return Keyring::Answer{server.password, false};
        };
        const std::optional<Keyring::Answer> answer =
            Keyring::passwordFor(server.user, server.host, server.port, server.database, prompt);
        QVERIFY(answer);
        QCOMPARE(answer->password, server.password);
        if (keyring) {
            QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
            QVERIFY(asked.isEmpty()); // read from the keyring
            // opened again, the dialog shows the password it keeps
            TConexaoBanco again(nullptr, config);
            QCOMPARE(child<QLineEdit>(&again, u"senha"_qs)->text(), server.password);
        } else {
            QCOMPARE(recorder.texts().size(), 1);
            QVERIFY(recorder.texts().constFirst().startsWith(u"O chaveiro da sessão não está disponível"_qs));
            QCOMPARE(asked.size(), 1); // asked for, told why
            QVERIFY(!asked.constFirst().isEmpty());
        }
    }

    // "Gravar" onto a full disk, or one with less room than the new file takes, says so and leaves the file as it was,
    // with no temporary file beside it.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<int>("freeBytes");
        QTest::addColumn<int>("commentLines");
        QTest::newRow("full") << 0 << 0;
        // Each comment line takes 73 bytes in UTF-8, so 100 of them make 7300, beyond the 4096
        // left free. The new file fits only in part, whereas the first row has no room at all.
        QTest::newRow("file longer than the free space") << 4096 << 100;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(int, freeBytes);
        QFETCH(int, commentLines);
        FullFilesystem disk;
        if (!disk.error().isEmpty())
            QSKIP(qPrintable(disk.error()));
        QByteArray old = "[DataBase]\nProtocolo=sqlite-3\nBanco_de_Dados=velho.db\n";
        for (int line = 0; line < commentLines; ++line)
            old += "; uma linha de comentário que o arquivo guarda, com o seu texto inteiro\n";
        const QString name = u"gestao-indicadores.INI"_qs;
        // The old file goes in before the disk is filled, while there is still room for it.
        QVERIFY(disk.put(name, old));
        QVERIFY(disk.fill(freeBytes));
        const QString config = disk.filePath(name);
        TConexaoBanco dialog(nullptr, config);
        dialog.show();
        // setChecked, unlike a click, ends unticked whatever state was loaded, so the outcome
        // turns on the disk and not on the keyring.
        child<QCheckBox>(&dialog, u"chaveiro"_qs)->setChecked(false);
        typeInto(&dialog, u"banco"_qs, u"novo.db"_qs);
        MessageRecorder recorder;
        QTest::mouseClick(child<QPushButton>(&dialog, u"gravar"_qs), Qt::LeftButton);
        QCOMPARE(recorder.texts().size(), 1);
        QVERIFY2(recorder.texts().constFirst().startsWith(u"Não foi possível gravar "_qs + config + u": "_qs),
                 qPrintable(recorder.texts().constFirst()));
        QCOMPARE(recorder.all().constFirst().kind, ShownMessage::Kind::Error);
        QVERIFY(dialog.isVisible()); // still open, to try again
        QFile file(config);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(disk.files(), QStringList{name});
    }
};

// Creates the QApplication that widgets need. The .moc include follows because the Q_OBJECT class
// is declared in a .cpp.
QTEST_MAIN(TestConexaoBanco)
#include "tst_conexao_banco.moc"
