/*
 * Points the process's user, system and data folders at one temporary directory, then checks which
 * configuration the search finds there and what the demo set-up leaves behind. init empties that
 * directory before each test function and data row, so a test sees only the files it places
 * itself. The set-up writes to the path userConfigPath returns, and findConfiguration must then
 * find the file there. The demo tests hand DemoSetup::create the generator program named by
 * GI_DEMO_GENERATOR and read the outcome from the text it returns, which is empty on success.
 */
#include "app/config_location.h"
#include "app/demo_setup.h"
#include "core/ini_file.h"
#include "full_filesystem.h"
#include "os_test.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace gi;

// Where the configuration is looked for, and the demo set-up offered when there is none.
class TestConfigLocation : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    // Makes an empty file and its parent folders; the search tests need only its presence. A
    // failed QVERIFY returns from this helper alone, so the caller carries on with the failure
    // already recorded.
    void write(const QString& relative) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void init() {
        // removeRecursively deletes the root folder as well, so it has to be made again under the
        // same path, which m_dir still holds.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        // These variables also reach the generator, since a child process inherits the
        // environment. The folders they name do not exist until a test or the set-up creates them.
        qputenv("XDG_CONFIG_HOME", path(u"user"_qs).toUtf8());
        qputenv("XDG_CONFIG_DIRS", path(u"system"_qs).toUtf8());
        qputenv("XDG_DATA_HOME", path(u"data"_qs).toUtf8());
        // the same folders as Windows names them
        qputenv("APPDATA", path(u"user"_qs).toUtf8());
        qputenv("PROGRAMDATA", path(u"system"_qs).toUtf8());
        qputenv("LOCALAPPDATA", path(u"data"_qs).toUtf8());
    }

    // Paths in the rows are relative to the temporary directory. An empty explicitPath means no
    // --config was given, and an empty `found` means the search comes back with nothing.
    void searchOrder_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("explicitPath");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("placesLookedAt");
        const QString beside = u"bin/gestao-indicadores.INI"_qs;
        const QString user = u"user/gestao-indicadores/gestao-indicadores.INI"_qs;
        const QString system = u"system/gestao-indicadores/gestao-indicadores.INI"_qs;
        // The search stops at its first hit, so the count is also the rank of the place: 1 beside
        // the executable, 2 for the user, 3 for the system.
        QTest::newRow("beside the executable first") << QStringList{beside, user, system} << "" << beside << 1;
        QTest::newRow("then the user's folder") << QStringList{user, system} << "" << user << 2;
        QTest::newRow("then the system's folder") << QStringList{system} << "" << system << 3;
        // An explicit path replaces the list instead of heading it: one place is looked at,
        // although two of the usual ones hold a file.
        QTest::newRow("--config wins") << QStringList{beside, user, u"other.INI"_qs} << "other.INI"
                                       << "other.INI" << 1;
        // A missing explicit file is not made up for by the one beside the executable, so the user
        // never gets a configuration other than the one asked for.
        QTest::newRow("--config missing") << QStringList{beside} << "other.INI"
                                          << "" << 1;
        QTest::newRow("none") << QStringList{} << ""
                              << "" << 3;
        // Writing `x` below it turns gestao-indicadores.INI into a folder. A bare existence check
        // would accept that; the search has to go on through all three places.
        QTest::newRow("a folder is not a file") << QStringList{beside + u"/x"_qs} << ""
                                                << "" << 3;
    }
    void searchOrder() {
        QFETCH(QStringList, present);
        QFETCH(QString, explicitPath);
        QFETCH(QString, found);
        QFETCH(int, placesLookedAt);
        for (const QString& file : present)
            write(file);
        // path("") would give the temporary directory itself, so an empty column is turned into a
        // null string here and in the comparison below.
        const ConfigSearch search = findConfiguration(explicitPath.isEmpty() ? QString() : path(explicitPath),
                                                      path(u"bin/gestao-indicadores.INI"_qs));
        QCOMPARE(search.found, found.isEmpty() ? QString() : path(found));
        QCOMPARE(search.lookedAt.size(), placesLookedAt);
        const QString message = configurationNotFoundMessage(search.lookedAt);
        QVERIFY(message.startsWith(u"Parâmetros de Configuração não encontrado.\n\nProcurado em:\n"_qs));
        for (const QString& place : search.lookedAt)
            QVERIFY(message.contains(QDir::toNativeSeparators(place)));
    }

    // The demo offer writes the user's configuration, naming a database the generator filled.
    void demoSetupCreatesDatabaseAndConfiguration() {
        const QString database = DemoSetup::defaultDatabasePath();
        QCOMPARE(database, path(u"data/gestao-indicadores/demo.db"_qs));
        const QString config = userConfigPath();
        QCOMPARE(config, path(u"user/gestao-indicadores/gestao-indicadores.INI"_qs));
        // The empty fourth argument means no progress callback. The small scale and single month
        // keep the generated database small.
        const QString failure = DemoSetup::create(QStringLiteral(GI_DEMO_GENERATOR), database, config, {},
                                                  {u"--scale"_qs, u"0.05"_qs, u"--months"_qs, u"1"_qs});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(findConfiguration({}, path(u"bin/gestao-indicadores.INI"_qs)).found, config);
        const IniFile ini(config);
        QCOMPARE(ini.value(u"DataBase"_qs, u"Protocolo"_qs), u"sqlite-3"_qs);
        QCOMPARE(ini.value(u"DataBase"_qs, u"Banco_de_Dados"_qs), database);
        {
            // The inner block ends the life of `db` and `q` before removeDatabase, which warns
            // that the connection is still in use if either survives.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"demo"_qs);
            db.setDatabaseName(database);
            QVERIFY(db.open());
            QSqlQuery q(u"SELECT COUNT(*) FROM USUARIOS WHERE U_COD='DEMO'"_qs, db);
            // The constructor has already run the statement; next() steps onto the count's row and
            // returns false if the statement failed.
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 1);
        }
        QSqlDatabase::removeDatabase(u"demo"_qs);

        // a second offer never overwrites what is there
        QVERIFY(DemoSetup::create(QStringLiteral(GI_DEMO_GENERATOR), database, config).contains(u"já existe"_qs));
    }

    // Stopped once it reports its first stage, the generator leaves neither a database nor a configuration.
    void demoSetupCanBeStopped() {
        const QString config = userConfigPath();
        const QString database = path(u"data/stopped.db"_qs);
        // Keeps the last text the callback got. Its check below shows the generator had really
        // reported a stage, and was not stopped before it began.
        QString stage;
        const QString failure = DemoSetup::create(QStringLiteral(GI_DEMO_GENERATOR), database, config,
                                                  [&](const QString& said) {
                                                      stage = said;
                                                      // True lets the work go on and false stops it: an
                                                      // empty text continues, and the first one with any
                                                      // content cancels.
                                                      return said.isEmpty();
                                                  },
                                                  // large enough to be running still when it is stopped
                                                  {u"--scale"_qs, u"1"_qs, u"--months"_qs, u"12"_qs});
        QCOMPARE(failure, u"A criação do banco de demonstração foi cancelada."_qs);
        QVERIFY(!stage.isEmpty());
        QVERIFY(!QFile::exists(config));
        QVERIFY(!QFile::exists(database));
        // The half-built database must not stay behind under its .partial name either.
        QVERIFY(!QFile::exists(database + u".partial"_qs));
    }

    // A password in a file every user can read is pointed out; a file of its owner's alone, or without a password,
    // is not.
    void readablePasswordIsWarnedAbout() {
        if (!ostest::available())
            QSKIP("who may read a file is its access list here, which QFile::setPermissions does not write");
        const QString config = path(u"shared.INI"_qs);
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[DataBase]\nSenha=segredo\n");
        file.close();
        // Mode 0644: group and others may read, and Senha has a value, so both conditions for the
        // warning hold.
        QVERIFY(QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(readablePasswordWarning(config).contains(QDir::toNativeSeparators(config)));
        QVERIFY(QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readablePasswordWarning(config), QString());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[DataBase]\nSenha=\n");
        file.close();
        // Mode 0604 lets others read again, but Senha is now empty. The silence here shows that
        // the content counts and not just the mode.
        QVERIFY(QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        QCOMPARE(readablePasswordWarning(config), QString());
    }

    // A scale of 0 makes the generator fail. Its message has to come through in the returned text,
    // and no configuration may point at a database that was never made.
    void demoSetupReportsAFailingGenerator() {
        const QString config = userConfigPath();
        const QString failure = DemoSetup::create(QStringLiteral(GI_DEMO_GENERATOR), path(u"data/demo.db"_qs), config,
                                                  {}, {u"--scale"_qs, u"0"_qs});
        QVERIFY(failure.startsWith(u"O gerador do banco de demonstração falhou:"_qs));
        QVERIFY(failure.contains(u"--scale"_qs)); // the generator's own words
        QVERIFY(!QFile::exists(config));
    }

    // The demo's configuration onto a full disk, written by the offer (the database is there already) or by the
    // generator's --write-ini: the failure is said and no file, whole or cut, is left.
    void demoConfigurationOntoAFullDisk_data() {
        QTest::addColumn<bool>("byGenerator");
        QTest::newRow("offer over a database already there") << false;
        QTest::newRow("generator --write-ini") << true;
    }
    void demoConfigurationOntoAFullDisk() {
        QFETCH(bool, byGenerator);
        FullFilesystem disk;
        if (!disk.error().isEmpty())
            QSKIP(qPrintable(disk.error()));
        QVERIFY(disk.fill());
        const QString config = disk.filePath(u"gestao-indicadores.INI"_qs);
        QString said;
        if (byGenerator) {
            QProcess generator;
            generator.start(QStringLiteral(GI_DEMO_GENERATOR), {u"--write-ini"_qs, config, u"--protocolo"_qs,
                                                                u"sqlite-3"_qs, u"--banco"_qs, path(u"demo.db"_qs)});
            // The exit code and the error output are complete only once the process has ended; a
            // hang fails here after 30 seconds.
            QVERIFY(generator.waitForFinished(30000));
            QCOMPARE(generator.exitCode(), 2);
            said = QString::fromUtf8(generator.readAllStandardError());
            QVERIFY2(said.contains(u"não foi possível gravar "_qs + config + u": "_qs), qPrintable(said));
        } else {
            // An empty file is enough to count as the database. No configuration exists yet, so
            // create goes on to write one instead of refusing as it does when both are there.
            write(u"data/demo.db"_qs);
            said = DemoSetup::create(QStringLiteral(GI_DEMO_GENERATOR), path(u"data/demo.db"_qs), config);
            QVERIFY2(said.startsWith(u"Não foi possível gravar "_qs + config + u": "_qs), qPrintable(said));
        }
        // The fixed words around the path take 26 characters, so more than 30 beyond its length
        // leaves room for a reason.
        QVERIFY(said.size() > config.size() + 30); // the system's reason follows
        QCOMPARE(disk.files(), QStringList());
    }
};

// No widget is used, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestConfigLocation)
#include "tst_config_location.moc"
