#include "core/db/database_error.h"
#include "core/db/query.h"
#include "ui_support.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

using namespace gi;
using namespace Qt::StringLiterals;

// Databases as companies keep them: WIN1252 text in a PostgreSQL SQL_ASCII database and in a Firebird CHARACTER SET
// NONE one (the connection names the set in Conjunto_de_caracteres), and a LATIN1 database the server converts.
// The rows are written by the server's own client in WIN1252, so the program's reading is checked against the
// bytes a legacy system leaves, not against its own writing.
class TestLegacyText : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    QTemporaryDir m_dir;

    static QString fixture() {
        return u"CREATE TABLE CTBEMPR2 (E_CO VARCHAR(3) NOT NULL PRIMARY KEY, E_NO VARCHAR(40), E_PCO VARCHAR(3));\n"
               "CREATE TABLE ESTALMOX (A_CO VARCHAR(3) NOT NULL PRIMARY KEY, A_NO VARCHAR(40));\n"
               "CREATE TABLE USUARIOS (U_COD VARCHAR(10) NOT NULL PRIMARY KEY, U_NOM VARCHAR(40), U_SEN VARCHAR(10), "
               "U_LIB VARCHAR(1));\n"
               "COMMIT;\n"
               "INSERT INTO CTBEMPR2 (E_CO, E_NO, E_PCO) VALUES ('001', 'VIAÇÃO ÁGUA LIMPA', '001');\n"
               "INSERT INTO ESTALMOX (A_CO, A_NO) VALUES ('001', 'ALMOXARIFADO SÃO JOSÉ');\n"
               "INSERT INTO USUARIOS (U_COD, U_NOM, U_SEN, U_LIB) VALUES ('JOÃO', 'JOÃO DA CONCEIÇÃO', "
               "'0000001234', 'S');\n"
               "COMMIT;\n"_s;
    }
    bool firebirdNone() const { return m_db->backend() == Backend::Firebird; }

    // The main window on the database, its configuration naming `characterSet`.
    std::unique_ptr<TPrincipal> start(const QString& characterSet) {
        QFile ini(m_db->writeIni(m_dir.path()));
        if (!ini.open(QIODevice::ReadOnly))
            return nullptr;
        QString text = QString::fromUtf8(ini.readAll());
        ini.close();
        text.replace(QRegularExpression(u"Conjunto_de_caracteres=.*\n"_s),
                     u"Conjunto_de_caracteres=%1\n"_s.arg(characterSet));
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        ini.write(text.toUtf8());
        ini.close();
        Generic::resetGlobals();
        Generic::setConfigFilePath(ini.fileName());
        auto principal = std::make_unique<TPrincipal>();
        runGuarded([&] { principal->FormCreate(); });
        QCoreApplication::processEvents(); // reports made while rows were read are shown after the handler
        return principal;
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        QVERIFY2(!TestDatabase::flavour().isEmpty(), "run on a legacy flavour (GI_TEST_BACKEND=postgres-sql_ascii…)");
        m_db->runClient(fixture());
    }

    // The company list and the login read the accented names; the user types the code in lower case.
    void accentedNamesAndLogin() {
        MessageRecorder messages;
        auto principal = start(m_db->settings().characterSet);
        QVERIFY(principal);
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(child<QComboBox>(principal.get(), u"todas_as_empresas"_s)->itemText(0), u"001 VIAÇÃO ÁGUA LIMPA"_s);
        QCOMPARE(Generic::warehouseCode, u"001"_s);
        auto* usu = child<QLineEdit>(principal.get(), u"usu"_s);
        usu->setFocus();
        // as typed on a Brazilian keyboard: QTest::keyClicks takes ASCII only
        for (const QChar c : u"joão"_s) {
            QTest::sendKeyEvent(QTest::Press, usu, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, usu, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCOMPARE(usu->text(), u"JOÃO"_s);
        principal->usuExit();
        QCOMPARE(child<QLineEdit>(principal.get(), u"des_usu"_s)->text(), u"JOÃO DA CONCEIÇÃO"_s);
        QTest::keyClicks(child<QLineEdit>(principal.get(), u"sen"_s), u"1234"_s);
        principal->SeguirClick();
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(child<QToolButton>(principal.get(), u"menu1"_s)->isEnabled());
    }

    // Text written by a session is stored in the database's own encoding: its own client reads it back.
    void writtenTextReadByTheServersClient() {
        // the euro sign is WIN1252's own (0x80), not LATIN1's
        const QString written = TestDatabase::flavour() == u"latin1" ? u"MANUTENÇÃO º"_s : u"MANUTENÇÃO €"_s;
        auto connection = m_db->connect();
        Query q(connection.get());
        q.SQL().Add(u"UPDATE ESTALMOX SET A_NO = '%1' WHERE A_CO = '001'"_s.arg(written));
        q.ExecSQL();
        QCOMPARE(q.rowsAffected(), 1);
        QCOMPARE(m_db->runClient(u"SELECT A_NO FROM ESTALMOX WHERE A_CO = '001';\n"_s).trimmed(), written);
        m_db->runClient(u"UPDATE ESTALMOX SET A_NO = 'ALMOXARIFADO SÃO JOSÉ';\nCOMMIT;\n"_s);
    }

    // With the setting blank, text that is not valid UTF-8 is told once, naming the setting; on Firebird a set
    // character set the driver cannot apply is told at connection.
    void sessionSaysWhatItCannotRead_data() {
        QTest::addColumn<QString>("characterSet");
        QTest::newRow("blank") << QString();
        QTest::newRow("configured") << m_db->settings().characterSet;
    }
    void sessionSaysWhatItCannotRead() {
        QFETCH(QString, characterSet);
        const bool converted = TestDatabase::flavour() == u"latin1";
        const bool told = !converted && characterSet.isEmpty();
        MessageRecorder messages;
        auto principal = start(characterSet);
        QVERIFY(principal);
        if (!told) {
            QCOMPARE(messages.texts(), QStringList());
            return;
        }
        // PostgreSQL refuses the bytes itself (an error naming the setting), Firebird hands them over (a warning)
        const auto told_ = [&messages] {
            QStringList w;
            for (const ShownMessage& m : messages.all())
                if (m.kind == ShownMessage::Kind::Warning || m.kind == ShownMessage::Kind::Error)
                    w << m.text;
            return w;
        };
        QVERIFY2(messages.texts() == told_(), qPrintable(messages.texts().join(u'|')));
        QCOMPARE(told_().size(), 1);
        QVERIFY2(told_().first().contains(u"Conjunto_de_caracteres"_s), qPrintable(told_().first()));
        if (m_db->backend() != Backend::Firebird)
            return;
        // once per session: the company list read again brings no second warning
        principal->FormCreate();
        QCoreApplication::processEvents();
        QCOMPARE(told_().size(), 1);
    }
};

QTEST_MAIN(TestLegacyText)
#include "tst_legacy_text.moc"
