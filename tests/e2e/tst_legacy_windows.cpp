#include "app/goals_panel.h"
#include "app/window_snapshot.h"
#include "core/db/query.h"
#include "core/period_list.h"
#include "demo_data.h"
#include "goals_editor_support.h"
#include "indicator_checks.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QToolButton>

using namespace gi;
using namespace IndicatorChecks;
using namespace Qt::StringLiterals;

// The windows on a legacy database (WIN1252 text in an SQL_ASCII database, a LATIN1 database) show what they show
// on a UTF-8 database made from the same demo seed: a monthly chart, its daily chart and detail grid, the line and
// account lookups, the goals panel, every accented company, line, account and user name. The names are written
// by the server's own client in the database's encoding, as a legacy ERP leaves them.
class TestLegacyWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_legacy, m_reference;
    QTemporaryDir m_dir;

    static constexpr auto kCompany = "VIAÇÃO SÃO JOÃO DA ÁGUA";
    static constexpr auto kLine = "JARDIM SÃO JOSÉ";
    static constexpr auto kAccount = "MANUTENÇÃO";
    static constexpr auto kUserName = "JOSÉ DA CONCEIÇÃO";

    static QString names() {
        return u"UPDATE CTBEMPR2 SET E_NO = '%1' WHERE E_CO = '001';\n"
               "UPDATE RECLINHA SET L_DES = '%2 ' || L_COD WHERE L_EMP = '001';\n"
               "UPDATE CPGCONTA SET C_DE = '%3 ' || C_CO;\n"
               "INSERT INTO USUARIOS (U_COD, U_NOM, U_SEN, U_LIB) VALUES ('JOSÉ', '%4', '0000001234', 'S');\n"
               "UPDATE USUARIOS SET U_NOM = 'DEMONSTRAÇÃO' WHERE U_COD = 'DEMO';\n"_s.arg(
                   QString::fromUtf8(kCompany), QString::fromUtf8(kLine), QString::fromUtf8(kAccount),
                   QString::fromUtf8(kUserName));
    }

    // Types a text key by key as a Brazilian keyboard sends it (QTest::keyClicks sends ASCII only).
    static void typeText(QWidget* edit, const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // The main window on `db`, the user identified as a person does it.
    std::unique_ptr<TPrincipal> logIn(const TestDatabase& db, const QString& user, const QString& folder) {
        QDir().mkpath(folder);
        auto principal = startPrincipal(db, folder);
        if (!showActive(principal.get()))
            return nullptr;
        auto* usu = child<QLineEdit>(principal.get(), u"usu"_s);
        usu->setFocus();
        typeText(usu, user);
        QTest::keyClick(usu, Qt::Key_Return);
        QTest::keyClicks(child<QLineEdit>(principal.get(), u"sen"_s), u"1234"_s);
        QTest::mouseClick(child<QPushButton>(principal.get(), u"Seguir"_s), Qt::LeftButton);
        return principal;
    }

    static QString json(QWidget* window) {
        return QString::fromUtf8(QJsonDocument(WindowSnapshot::toJson(window)).toJson(QJsonDocument::Indented));
    }

    // Everything a user sees in one session on `db`: the company list, the user's name, a monthly chart, the daily
    // chart and detail grid it opens, the lookups of lines and accounts, and the goals panel; and the messages shown.
    QStringList seen(const TestDatabase& db, const QString& folder) {
        QStringList out;
        MessageRecorder messages;
        ChartColours::seedRandom(1);
        auto principal = logIn(db, u"josé"_s, folder);
        if (!principal)
            return {u"main window not active"_s};
        out << child<QComboBox>(principal.get(), u"todas_as_empresas"_s)->itemText(0)
            << child<QLineEdit>(principal.get(), u"des_usu"_s)->text();
        for (const auto& [windowClass, lookupButton] : {std::pair{u"TOpe_g2_PassTransp"_s, u"SpeedButton1"_s},
                                                        std::pair{u"TFin_g2_PgtoEfetuado"_s, u"SpeedButton2"_s}}) {
            Generic::companyCode = u"001"_s;
            std::unique_ptr<QDialog> w(WindowRegistry::create(windowClass, principal.get()));
            if (!showActive(w.get()))
                return {u"window not active"_s};
            auto* chart = qobject_cast<TChartWindow*>(w.get());
            int depth = 0;
            ModalHost::setDriver([&](QDialog* d) {
                showActive(d);
                out << json(d);
                if (auto* c = qobject_cast<TChartWindow*>(d); c && ++depth < 4)
                    drillDown(c);
                if (d->isVisible())
                    d->reject();
            });
            setPeriod(w.get());
            QTest::mouseClick(chart->montarButton(), Qt::LeftButton);
            out << json(w.get());
            drillDown(chart);
            QTest::mouseClick(child<QAbstractButton>(w.get(), lookupButton), Qt::LeftButton);
            ModalHost::setDriver(nullptr);
        }
        out << QString::fromUtf8(GoalsPanel::toJson(GoalsPanel::build(principal.get(), u"001"_s, QDate(2024, 6, 1))));
        out << messages.texts();
        return out;
    }

    QString goalRow(const QString& key) const {
        return m_legacy
            ->runClient(
                u"SELECT M_ATUAL || '|' || M_FUTURA FROM METAS WHERE M_EMP = '001' AND M_TIP = '%1';\n"_s.arg(key))
            .trimmed();
    }

private slots:
    void initTestCase() {
        QVERIFY2(!TestDatabase::flavour().isEmpty(), "run on a legacy flavour (GI_TEST_BACKEND=postgres-sql_ascii…)");
        registerIndicatorWindows();
        m_legacy = std::make_unique<TestDatabase>();
        QVERIFY2(m_legacy->error().isEmpty(), qPrintable(m_legacy->error()));
        // the same demo in an ordinary UTF-8 database of the same server
        const QByteArray backend = qgetenv("GI_TEST_BACKEND");
        qputenv("GI_TEST_BACKEND", backend.left(backend.indexOf('-')));
        m_reference = std::make_unique<TestDatabase>();
        qputenv("GI_TEST_BACKEND", backend);
        QVERIFY2(m_reference->error().isEmpty(), qPrintable(m_reference->error()));
        for (const TestDatabase* db : {m_legacy.get(), m_reference.get()})
            generateSmallDemo(*db->connect(), 12);
        m_legacy->runClient(names() + u"COMMIT;\n"_s);
        m_reference->load(names());
    }
    void cleanupTestCase() { ModalHost::setDriver(nullptr); }

    void windowsShowWhatAUtf8DatabaseShows() {
        const QStringList legacy = seen(*m_legacy, m_dir.filePath(u"legacy"_s));
        const QStringList reference = seen(*m_reference, m_dir.filePath(u"reference"_s));
        QCOMPARE(legacy.size(), reference.size());
        for (qsizetype i = 0; i < legacy.size(); ++i)
            QCOMPARE(legacy.at(i), reference.at(i));
        QCOMPARE(legacy.at(0), u"001 "_s + QString::fromUtf8(kCompany));
        QCOMPARE(legacy.at(1), QString::fromUtf8(kUserName));
        const QString all = legacy.join(u'\n');
        // the company in the chart titles, a line and an account in their lookups
        QVERIFY(all.count(QString::fromUtf8(kCompany)) > 2);
        QVERIFY(all.contains(QString::fromUtf8(kLine) + u' '));
        QVERIFY(all.contains(QString::fromUtf8(kAccount) + u' '));
        QVERIFY(!all.contains(QChar(QChar::ReplacementCharacter)));
        // monthly, daily and detail of each chain, a lookup each, the panel; no message
        QVERIFY2(legacy.size() >= 2 + 2 * 4 + 1, qPrintable(QString::number(legacy.size())));
        QVERIFY2(all.contains(u"\"Consulta Linhas\""_s) && all.contains(u"\"Consulta Contas\""_s), qPrintable(all));
    }

    // A goal typed into the goals editor reaches the database, read back by the server's own client.
    void goalWrittenThroughTheEditor() {
        MessageRecorder messages;
        auto principal = logIn(*m_legacy, u"josé"_s, m_dir.filePath(u"goal"_s));
        QVERIFY(principal);
        QVERIFY(child<QToolButton>(principal.get(), u"menu1"_s)->isEnabled());
        auto editor = std::make_unique<TEditar_Metas>(principal.get(), GoalRow{u"001"_s, u"OPE_99_M"_s});
        QVERIFY(showActive(editor.get()));
        QCOMPARE(goalRow(u"OPE_99_M"_s), u"0.0000|0.0000"_s); // the first open made the row
        typeGoal(editor.get(), "EMetAt", u"4321"_s);
        typeGoal(editor.get(), "EMetFin", u"98"_s);
        QTest::mouseClick(child<QPushButton>(editor.get(), u"Alterar"_s), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(goalRow(u"OPE_99_M"_s), u"4321.0000|98.0000"_s);
    }

    // A failed read of the users table is told in the server's words, at the user field and at "&Seguir", never as
    // an unknown user or a wrong password.
    void userLookupFailureIsNoWrongPassword_data() {
        QTest::addColumn<bool>("blankSetting");
        QTest::addColumn<QString>("serverSays");
        if (TestDatabase::flavour() == u"sql_ascii")
            QTest::newRow("setting blank") << true << u"invalid byte sequence for encoding \"UTF8\""_s;
        QTest::newRow("no users table") << false << u"relation \"usuarios\" does not exist"_s;
    }
    void userLookupFailureIsNoWrongPassword() {
        QFETCH(bool, blankSetting);
        QFETCH(QString, serverSays);
        TestDatabase& db = *m_legacy;
        const QString folder = m_dir.filePath(u"failure"_s);
        QDir().mkpath(folder);
        if (!blankSetting)
            db.runClient(u"ALTER TABLE USUARIOS RENAME TO USUARIOS_GUARDADOS;\n"_s);
        const auto restore = qScopeGuard([&] {
            if (!blankSetting)
                db.runClient(u"ALTER TABLE USUARIOS_GUARDADOS RENAME TO USUARIOS;\n"_s);
        });
        QFile ini(db.writeIni(folder));
        QVERIFY(ini.open(QIODevice::ReadWrite));
        QString text = QString::fromUtf8(ini.readAll());
        if (blankSetting)
            text.replace(QRegularExpression(u"Conjunto_de_caracteres=.*\n"_s), u"Conjunto_de_caracteres=\n"_s);
        ini.resize(0);
        ini.write(text.toUtf8());
        ini.close();
        Generic::resetGlobals();
        Generic::setConfigFilePath(ini.fileName());
        MessageRecorder messages;
        auto principal = std::make_unique<TPrincipal>();
        runGuarded([&] { principal->FormCreate(); });
        QVERIFY(showActive(principal.get()));
        messages.clear(); // what the company list brought with the setting blank is another test's
        auto* usu = child<QLineEdit>(principal.get(), u"usu"_s);
        usu->setFocus();
        QTest::keyClicks(usu, u"demo"_s);
        QTest::keyClick(usu, Qt::Key_Return);
        QTest::keyClicks(child<QLineEdit>(principal.get(), u"sen"_s), u"1234"_s);
        QTest::mouseClick(child<QPushButton>(principal.get(), u"Seguir"_s), Qt::LeftButton);
        QVERIFY(!child<QToolButton>(principal.get(), u"menu1"_s)->isEnabled());
        const QStringList texts = messages.texts();
        QCOMPARE(texts.size(), 2);
        for (const ShownMessage& m : messages.all()) {
            QCOMPARE(m.kind, ShownMessage::Kind::Error);
            QVERIFY2(m.text.startsWith(u"Não foi possível ler o usuário na tabela USUARIOS: "_s), qPrintable(m.text));
            QVERIFY2(m.text.contains(serverSays), qPrintable(m.text));
        }
        QCOMPARE(texts.at(0), texts.at(1));
    }
};

QTEST_MAIN(TestLegacyWindows)
#include "tst_legacy_windows.moc"
