/*
 * Gives a test an empty database of its own on SQLite, PostgreSQL or Firebird, chosen by an
 * environment variable, and drops it at the end. The constructor creates the database and fills
 * m_settings, which connect(), runClient() and writeIni() then use to reach it. A failure during
 * creation is kept in m_error and not thrown, while the later operations throw DatabaseError. A
 * suffix to the backend's name selects a legacy character set, which decides how the database is
 * created and how client scripts are encoded.
 */
#include "test_database.h"

#include "core/db/database_error.h"
#include "core/db/sql_script.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

using namespace gi;
using namespace Qt::StringLiterals;

namespace {
// Numbers the databases of one process; together with the process id it keeps names apart when
// tests run in parallel.
QAtomicInt g_counter;

// A variable that is set but empty counts as not set and gives the fallback.
QString env(const char* name, const char* fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}
} // namespace

Backend TestDatabase::backendFromEnvironment() {
    // Only the part before the first hyphen names the backend: "postgres-latin1" gives "postgres".
    // A name that is neither postgres nor firebird selects SQLite.
    const QString name = backendName().section(u'-', 0, 0);
    if (name == u"postgres")
        return Backend::PostgreSql;
    if (name == u"firebird")
        return Backend::Firebird;
    return Backend::Sqlite;
}

QString TestDatabase::flavour() {
    // Everything after the first hyphen: "firebird-none" gives "none", and plain "firebird" gives
    // an empty text, which stands for the ordinary UTF-8 setup.
    return backendName().section(u'-', 1);
}

TextEncoding TestDatabase::clientEncoding() const {
    // PostgreSQL converts between LATIN1 and UTF8 but not WIN1252: a LATIN1 database's own client writes LATIN1
    return flavour().isEmpty()      ? TextEncoding()
           : flavour() == u"latin1" ? *TextEncoding::named(QStringLiteral("LATIN1"))
                                    : *TextEncoding::named(QStringLiteral("WIN1252"));
}

QString TestDatabase::backendName() {
    return env("GI_TEST_BACKEND", "sqlite");
}

TestDatabase::TestDatabase() : m_backend(backendFromEnvironment()) {
    m_name =
        QStringLiteral("gi_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(g_counter.fetchAndAddRelaxed(1));
    switch (m_backend) {
    case Backend::Sqlite: {
        m_settings.protocol = QStringLiteral("sqlite-3");
        m_settings.database = m_dir.filePath(m_name + QStringLiteral(".db"));
        // An empty file is a valid empty database to SQLite, so creating the file is all that is
        // needed. It lies in m_dir and goes with it.
        QFile file(m_settings.database);
        if (!file.open(QIODevice::WriteOnly))
            m_error = QStringLiteral("cannot create %1").arg(m_settings.database);
        break;
    }
    case Backend::PostgreSql: {
        // The port has no usable default, so its absence is reported here instead of as a failed
        // connection.
        if (qEnvironmentVariableIsEmpty("GI_TEST_PG_PORT")) {
            m_error = QStringLiteral("GI_TEST_PG_PORT is not set: run the tests through ./test");
            break;
        }
        m_settings.protocol = QStringLiteral("postgresql-15");
        m_settings.host = env("GI_TEST_PG_HOST", "127.0.0.1");
        m_settings.port = env("GI_TEST_PG_PORT", "0").toInt();
        m_settings.user = env("GI_TEST_PG_USER", "postgres");
        m_settings.password = qEnvironmentVariable("GI_TEST_PG_PASSWORD");
        m_settings.database = m_name;
        {
            // A new database has to be created from a connection to another one, here the server's
            // own "postgres". The inner block ends the life of admin and its query before
            // removeDatabase, because Qt requires that nothing uses a connection when it is
            // removed.
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name + QStringLiteral("_admin"));
            admin.setHostName(m_settings.host);
            admin.setPort(m_settings.port);
            admin.setUserName(m_settings.user);
            admin.setPassword(m_settings.password);
            admin.setDatabaseName(QStringLiteral("postgres"));
            if (!admin.open()) {
                m_error = admin.lastError().text();
            } else {
                QSqlQuery q(admin);
                const QString encoding = flavour() == u"sql_ascii" ? QStringLiteral(" ENCODING 'SQL_ASCII'")
                                         : flavour() == u"latin1"  ? QStringLiteral(" ENCODING 'LATIN1'")
                                                                   : QString();
                if (!encoding.isEmpty()) {
                    // A SQL_ASCII database converts nothing, so the settings must say how its
                    // bytes are to be read. For LATIN1 the server knows the encoding and the
                    // setting stays empty.
                    m_settings.characterSet = flavour() == u"sql_ascii" ? QStringLiteral("WIN1252") : QString();
                }
                // PostgreSQL accepts an encoding other than the template's only when copying
                // template0, and the C locale goes with any encoding. Without a flavour both
                // additions are empty and the server's defaults apply.
                if (!q.exec(QStringLiteral("CREATE DATABASE %1%2%3")
                                .arg(m_name, encoding,
                                     encoding.isEmpty()
                                         ? QString()
                                         : QStringLiteral(" LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0"))))
                    m_error = q.lastError().text();
            }
            admin.close();
        }
        QSqlDatabase::removeDatabase(m_name + QStringLiteral("_admin"));
        break;
    }
    case Backend::Firebird: {
        if (qEnvironmentVariableIsEmpty("GI_TEST_FB_PORT") || qEnvironmentVariableIsEmpty("GI_TEST_FB_DIR")) {
            m_error = QStringLiteral("GI_TEST_FB_PORT/GI_TEST_FB_DIR are not set: run the tests through ./test");
            break;
        }
        m_settings.protocol = QStringLiteral("firebird-3.0");
        m_settings.host = env("GI_TEST_FB_HOST", "127.0.0.1");
        m_settings.port = env("GI_TEST_FB_PORT", "0").toInt();
        m_settings.user = env("GI_TEST_FB_USER", "SYSDBA");
        m_settings.password = qEnvironmentVariable("GI_TEST_FB_PASSWORD");
        m_settings.database = QDir(qEnvironmentVariable("GI_TEST_FB_DIR")).filePath(m_name + QStringLiteral(".fdb"));
        const bool none = flavour() == u"none";
        // A database with character set NONE stores bytes without saying what they mean, so the
        // settings name the encoding.
        if (none)
            m_settings.characterSet = QStringLiteral("WIN1252");
        // A failure needs no check here: runIsql leaves its message in m_error.
        runIsql(QStringLiteral("CREATE DATABASE '%1/%2:%3' USER '%4' PASSWORD '%5' DEFAULT CHARACTER SET %6;\n")
                    .arg(m_settings.host)
                    .arg(m_settings.port)
                    .arg(m_settings.database, m_settings.user, m_settings.password,
                         none ? QStringLiteral("NONE") : QStringLiteral("UTF8")));
        break;
    }
    case Backend::Unknown:
        m_error = QStringLiteral("unknown backend");
        break;
    }
}

TestDatabase::~TestDatabase() {
    // After a failed creation there is nothing to drop.
    if (!m_error.isEmpty())
        return;
    if (m_backend == Backend::PostgreSql) {
        {
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name + QStringLiteral("_drop"));
            admin.setHostName(m_settings.host);
            admin.setPort(m_settings.port);
            admin.setUserName(m_settings.user);
            admin.setPassword(m_settings.password);
            admin.setDatabaseName(QStringLiteral("postgres"));
            // FORCE ends sessions that are still connected to the database, which would otherwise
            // make the server refuse to drop it.
            if (admin.open())
                QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
            admin.close();
        }
        QSqlDatabase::removeDatabase(m_name + QStringLiteral("_drop"));
    } else if (m_backend == Backend::Firebird) {
        // Firebird drops the database one is connected to, so the script connects to it first.
        runIsql(QStringLiteral("CONNECT '%1/%2:%3' USER '%4' PASSWORD '%5';\nDROP DATABASE;\n")
                    .arg(m_settings.host)
                    .arg(m_settings.port)
                    .arg(m_settings.database, m_settings.user, m_settings.password));
    }
}

bool TestDatabase::runIsql(const QString& script) {
    QProcess isql;
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q")});
    if (!isql.waitForStarted()) {
        m_error = QStringLiteral("isql-fb did not start");
        return false;
    }
    isql.write(script.toUtf8());
    // Closing the input tells isql that the script is complete; without it the program would go on
    // waiting for statements until the timeout.
    isql.closeWriteChannel();
    isql.waitForFinished(60000);
    const QByteArray errors = isql.readAllStandardError();
    // Text on the error output counts as a failure even when the exit code is 0.
    if (isql.exitCode() != 0 || !errors.trimmed().isEmpty()) {
        m_error = QStringLiteral("isql-fb: %1").arg(QString::fromLocal8Bit(errors));
        return false;
    }
    return true;
}

// Runs a client program to its end and returns what it printed. Input, output and error text all
// go through clientEncoding(), so a legacy flavour exercises its own bytes. Unlike runIsql it
// throws on failure and leaves m_error alone.
QString TestDatabase::runProgram(const QString& program, const QStringList& arguments, const QString& script,
                                 const QStringList& environment) const {
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the first equals sign separates name and value, so "PGPASSWORD=a=b" sets the password
    // "a=b".
    for (const QString& e : environment)
        env.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
    client.setProcessEnvironment(env);
    client.start(program, arguments);
    if (!client.waitForStarted())
        throw DatabaseError(QStringLiteral("%1 did not start").arg(program));
    client.write(clientEncoding().encode(script));
    client.closeWriteChannel();
    client.waitForFinished(60000);
    const QByteArray errors = client.readAllStandardError();
    if (client.exitCode() != 0 || !errors.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("%1: %2").arg(program, clientEncoding().decode(errors)));
    return clientEncoding().decode(client.readAllStandardOutput());
}

QString TestDatabase::runClient(const QString& script) const {
    const bool legacy = !flavour().isEmpty();
    // The options make psql print bare values, ignore the user's start-up file and stop at the
    // first error with a non-zero exit code. Notices and warnings are silenced because runProgram
    // takes any text on the error output as a failure. The password goes through the environment,
    // so psql doesn't prompt for it.
    if (m_backend == Backend::PostgreSql)
        return runProgram(QStringLiteral("psql"),
                          {QStringLiteral("-qAtX"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                           QStringLiteral("-h"), m_settings.host, QStringLiteral("-p"),
                           QString::number(m_settings.port), QStringLiteral("-U"), m_settings.user,
                           QStringLiteral("-d"), m_settings.database},
                          // the COMMITs a Firebird script needs are no error here
                          QStringLiteral("SET client_min_messages = error;\n") + script,
                          {QStringLiteral("PGPASSWORD=") + m_settings.password,
                           QStringLiteral("PGCLIENTENCODING=") + clientEncoding().postgresName()});
    if (m_backend == Backend::Firebird) {
        // isql-fb reading its standard input drops every byte past ASCII (its line editor): the script goes as a
        // file; values print without column titles, as psql's -At prints them
        QTemporaryFile file(QDir(m_dir.path()).filePath(QStringLiteral("script-XXXXXX.sql")));
        if (!file.open())
            throw DatabaseError(QStringLiteral("cannot write a script for isql-fb"));
        file.write(clientEncoding().encode(QStringLiteral("SET HEADING OFF;\n") + script));
        // Closing writes out what is still buffered before isql-fb opens the file by name. The
        // QTemporaryFile object stays alive until the program has ended, and its destructor then
        // deletes the file.
        file.close();
        return runProgram(
            QStringLiteral("isql-fb"),
            {QStringLiteral("-q"), QStringLiteral("-ch"), legacy ? u"WIN1252"_qs : u"UTF8"_qs, QStringLiteral("-user"),
             m_settings.user, QStringLiteral("-password"), m_settings.password, QStringLiteral("-i"), file.fileName(),
             QStringLiteral("%1/%2:%3").arg(m_settings.host).arg(m_settings.port).arg(m_settings.database)},
            QString(), {});
    }
    // SQLite ends up here, as it has no server for a client program to talk to.
    throw DatabaseError(QStringLiteral("no client program for this server"));
}

std::unique_ptr<Connection> TestDatabase::connect() const {
    auto connection = std::make_unique<Connection>();
    // The pool size is changed on a copy, so m_settings stays as the constructor left it.
    ConnectionSettings settings = m_settings;
    settings.poolSize = 0; // a test's own connections load and check data: they need no extra Firebird connections
    connection->setSettings(settings);
    connection->connect();
    return connection;
}

void TestDatabase::load(const QString& script) const {
    // Each load uses a connection of its own, which is released on return, also when the script
    // throws.
    const auto connection = connect();
    runSqlScript(*connection, script);
}

void TestDatabase::loadFile(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("cannot read %1").arg(path));
    // Script files are read as UTF-8 whatever the flavour; the connection takes care of the
    // database's own encoding.
    load(QString::fromUtf8(file.readAll()));
}

QString TestDatabase::writeIni(const QString& folder, int port, const QString& extra) const {
    const QString path = QDir(folder).filePath(QStringLiteral("gestao-indicadores.INI"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DatabaseError(QStringLiteral("cannot write %1").arg(path));
    // A port above 0 replaces the database's own, for instance to send the program through a
    // LinkRelay. With neither, as for SQLite, the entry stays empty. All seven values go into one
    // arg() call, so a "%1" inside a password is kept as it is.
    const QString ini = QStringLiteral("[Mascaras]\nData_gravacao=yyyy-mm-dd\nData_display=dd/mm/yyyy\n[DataBase]\n"
                                       "Protocolo=%1\nHost=%2\nPorta=%3\nBanco_de_Dados=%4\nUsuario=%5\nSenha=%6\n"
                                       "Conjunto_de_caracteres=%7\n")
                            .arg(m_settings.protocol, m_settings.host,
                                 port > 0              ? QString::number(port)
                                 : m_settings.port > 0 ? QString::number(m_settings.port)
                                                       : QString(),
                                 m_settings.database, m_settings.user, m_settings.password, m_settings.characterSet);
    // The extra text follows the [DataBase] entries directly, so keys without a section heading of
    // their own belong to that section.
    file.write((ini + extra).toUtf8());
    return path;
}
