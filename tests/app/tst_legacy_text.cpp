#include "core/db/database_error.h"
#include "core/db/query.h"
#include "framework/chart_view.h"
#include "framework/entry_field.h"
#include "framework/u_Editar_Metas.h"
#include "indicators/operational/u_Ope_g2_PassTransp.h"
#include "ui_support.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>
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
               "CREATE TABLE METAS (M_EMP VARCHAR(3) NOT NULL, M_TIP VARCHAR(11) NOT NULL, M_ATUAL NUMERIC(15,4), "
               "M_FUTURA NUMERIC(15,4), PRIMARY KEY (M_EMP, M_TIP));\n"
               "CREATE TABLE RECTROCA (T_EMP VARCHAR(3), T_DAT DATE, T_DAF DATE, T_NUM INTEGER, T_TUR VARCHAR(2), "
               "T_TUF VARCHAR(2), T_LIN VARCHAR(3), T_CAR VARCHAR(6), T_MOT VARCHAR(6), T_COB VARCHAR(6), "
               "T_PAS INTEGER, T_VIA NUMERIC(9,2), T_KM NUMERIC(9,1), T_KMI NUMERIC(9,1));\n"
               "COMMIT;\n"
               "INSERT INTO CTBEMPR2 (E_CO, E_NO, E_PCO) VALUES ('001', 'VIAÇÃO ÁGUA LIMPA', '001');\n"
               "INSERT INTO CTBEMPR2 (E_CO, E_NO, E_PCO) VALUES ('AÇU', 'AÇUCAREIRA SÃO JOÃO', '001');\n"
               "INSERT INTO RECTROCA VALUES ('AÇU', '2024-02-10', '2024-02-10', 1, '1', '1', 'Ç01', '000101', "
               "'000007', '000008', 700, 10, 200, 0);\n"
               "INSERT INTO RECTROCA VALUES ('001', '2024-02-11', '2024-02-11', 2, '1', '1', '001', '000101', "
               "'000007', '000008', 5, 10, 200, 0);\n"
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

    // A chart of the company with the accented code: its name heads the title, and the statements' literal
    // ('AÇU') reaches the rows stored in the database's bytes.
    void chartOfAnAccentedCompany() {
        MessageRecorder messages;
        auto principal = start(m_db->settings().characterSet);
        QVERIFY(principal);
        Generic::companyCode = u"AÇU"_s;
        TOpe_g2_PassTransp window(principal.get());
        QVERIFY(showActive(&window));
        for (const auto& [field, month] : {std::pair{"d1", "02/2024"}, std::pair{"d2", "02/2024"}}) {
            auto* edit = child<QLineEdit>(&window, QString::fromLatin1(field));
            edit->setFocus();
            QTest::keyClicks(edit, QString::fromLatin1(month));
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        QTest::mouseClick(window.montarButton(), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList());
        const Chart& chart = window.chartView()->chart();
        QCOMPARE(chart.title().lines().value(0), u"AÇUCAREIRA SÃO JOÃO"_s);
        // the goal points around the month's bar
        QCOMPARE(chart.series(1).Count(), 3);
        QCOMPARE(chart.series(1).YValue(1), 700.0);
    }

    // A goal typed in the goals editor is inserted and updated under the accented company code in the database's
    // own bytes: its own client, in WIN1252, reads the code back.
    void goalWrittenUnderAnAccentedCompany() {
        MessageRecorder messages;
        auto principal = start(m_db->settings().characterSet);
        QVERIFY(principal);
        TEditar_Metas editor(principal.get(), {u"AÇU"_s, u"OPE_01_M"_s});
        QVERIFY(showActive(&editor));
        auto* current = child<TCurrencyEdit>(&editor, u"EMetAt"_s);
        current->setFocus();
        current->selectAll();
        QTest::keyClicks(current, u"1500,75"_s);
        QTest::keyClick(current, Qt::Key_Return);
        QTest::keyClicks(child<TCurrencyEdit>(&editor, u"EMetFin"_s), u"1200"_s);
        QTest::mouseClick(child<QPushButton>(&editor, u"Alterar"_s), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(m_db->runClient(u"SELECT M_EMP || '|' || CAST(M_ATUAL AS VARCHAR(20)) || '|' || "
                                 "CAST(M_FUTURA AS VARCHAR(20)) FROM METAS WHERE M_TIP = 'OPE_01_M';\n"_s)
                     .trimmed(),
                 u"AÇU|1500.7500|1200.0000"_s);
        m_db->runClient(u"DELETE FROM METAS;\nCOMMIT;\n"_s);
    }

    // A refused statement reports the server's words, the value it quotes decoded as stored.
    void refusalInTheServersWords() {
        auto connection = m_db->connect();
        Query q(connection.get());
        q.SQL().Add(u"INSERT INTO USUARIOS (U_COD, U_NOM, U_SEN, U_LIB) VALUES ('JOÃO', 'OUTRO', '1', 'S')"_s);
        try {
            q.ExecSQL();
            QFAIL("a second JOÃO was stored");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains(u"JOÃO"_s), qPrintable(e.message()));
        }
    }

    // The driver that reads Firebird text in the configured set gives every column the type and value Qt's own
    // driver gives it, so that the program reads the same figures whichever driver read them.
    void firebirdValuesAsQtsDriverGivesThem() {
        if (!firebirdNone())
            QSKIP("Firebird only");
        m_db->runClient(u"CREATE TABLE TIPOS (N4 NUMERIC(15,4), N2 NUMERIC(15,2), N1 NUMERIC(4,1), I INTEGER, "
                        "S SMALLINT, B BIGINT, D DATE, T TIMESTAMP, H TIME, F DOUBLE PRECISION, V VARCHAR(10), "
                        "C CHAR(5));\nCOMMIT;\n"
                        "INSERT INTO TIPOS VALUES (1234.5678, -2.5, 3.5, 7, -3, 9000000000, '2024-02-29', "
                        "'2024-02-29 10:11:12.5', '23:59:58', 0.1, 'ab', 'xy');\n"
                        "INSERT INTO TIPOS (V) VALUES (NULL);\nCOMMIT;\n"_s);
        const QString select = u"SELECT N4, N2, N1, I, S, B, D, T, H, F, V, C, 'lit' AS L, COUNT(*) OVER () AS K, "
                               "SUM(N4) OVER () AS M, CAST(1 AS NUMERIC(18,4)) / 3 AS Q FROM TIPOS ORDER BY I"_s;
        const auto read = [&](const QString& characterSet) {
            ConnectionSettings settings = m_db->settings();
            settings.characterSet = characterSet;
            settings.poolSize = 0;
            Connection connection;
            connection.setSettings(settings);
            connection.connect();
            QSqlQuery q = connection.newQuery();
            QList<QVariantList> rows;
            QStringList names;
            if (!q.exec(select))
                return std::pair{names, rows};
            for (int c = 0; c < q.record().count(); ++c)
                names << q.record().fieldName(c) + u' ' + QString::fromLatin1(q.record().field(c).metaType().name());
            while (q.next()) {
                QVariantList row;
                for (int c = 0; c < q.record().count(); ++c)
                    row << q.value(c);
                rows << row;
            }
            return std::pair{names, rows};
        };
        const auto [qtNames, qtRows] = read(QString());
        const auto [ownNames, ownRows] = read(u"WIN1252"_s);
        QCOMPARE(qtRows.size(), 2);
        QCOMPARE(ownNames, qtNames);
        for (int r = 0; r < qtRows.size(); ++r)
            for (int c = 0; c < qtRows[r].size(); ++c) {
                const QVariant& qt = qtRows[r][c];
                const QVariant& own = ownRows[r][c];
                const QString where = qtNames[c] + u" row "_s + QString::number(r);
                QVERIFY2(own.metaType() == qt.metaType(), qPrintable(where + u": "_s + own.metaType().name()));
                QVERIFY2(own.isNull() == qt.isNull(), qPrintable(where));
                // Qt's driver pads CHAR to four bytes a letter in UTF8; the set's own padding is the column's
                if (qt.typeId() == QMetaType::QString)
                    QVERIFY2(own.toString().trimmed() == qt.toString().trimmed(), qPrintable(where));
                // Qt's driver scales by multiplying, a bit off the decimal (0.33330000000000004); ours gives the
                // decimal's nearest double, as the other servers' drivers read it
                else if (qt.typeId() == QMetaType::Double)
                    QVERIFY2(qFuzzyCompare(own.toDouble(), qt.toDouble()) && own.toString().size() <= 10,
                             qPrintable(where + u": "_s + own.toString() + u" != "_s + qt.toString()));
                else
                    QVERIFY2(own == qt, qPrintable(where + u": "_s + own.toString() + u" != "_s + qt.toString()));
            }
        m_db->runClient(u"DROP TABLE TIPOS;\nCOMMIT;\n"_s);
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
