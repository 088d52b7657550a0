#include "connection.h"

#include "connection_pool.h"
#include "database_error.h"
#include "fb_text.h"
#include "pg_handle.h"
#include "pg_text.h"
#include "server_probe.h"
#include "sql_trace.h"
#include "statement_watchdog.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace gi {

QString configurationText(const ConnectionSettings& settings) {
    return QStringLiteral("[Mascaras]\n"
                          "Skin=0\n"
                          "Data_gravacao=yyyy-mm-dd\n"
                          "Data_display=dd/mm/yyyy\n"
                          "\n"
                          "[DataBase]\n"
                          "Protocolo=%1\n"
                          "Host=%2\n"
                          "Porta=%3\n"
                          "Banco_de_Dados=%4\n"
                          "Usuario=%5\n"
                          "Senha=\n"
                          "Conjunto_de_caracteres=%6\n")
        .arg(settings.protocol, settings.host, settings.port > 0 ? QString::number(settings.port) : QString(),
             settings.database, settings.user, settings.characterSet.trimmed());
}

namespace {
// Atomic because pool threads construct Connection objects too; relaxed order is enough, since the
// numbers only have to differ.
QAtomicInt g_connectionCounter;

} // namespace

Backend backendForProtocol(const QString& protocol) {
    // Only the prefix counts, after trimming and lowering: " Firebird-2.0" becomes "firebird-2.0"
    // and gives Backend::Firebird, whatever follows the name.
    const QString p = protocol.trimmed().toLower();
    if (p.startsWith(u"firebird") || p.startsWith(u"interbase"))
        return Backend::Firebird;
    if (p.startsWith(u"postgresql"))
        return Backend::PostgreSql;
    if (p.startsWith(u"sqlite"))
        return Backend::Sqlite;
    return Backend::Unknown;
}

QString driverName(Backend backend) {
    switch (backend) {
    case Backend::Firebird:
        return QStringLiteral("QIBASE");
    case Backend::PostgreSql:
        return QStringLiteral("QPSQL");
    case Backend::Sqlite:
        return QStringLiteral("QSQLITE");
    case Backend::Unknown:
        break;
    }
    return {};
}

Connection::Connection()
    : m_name(QStringLiteral("gi-connection-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1))),
      m_target(std::make_shared<WatchdogTarget>()) {}

Connection::~Connection() {
    // Destroying the pool waits for its threads to end, so no worker is still running when the
    // main connection is removed.
    m_pool.reset();
    if (QSqlDatabase::contains(m_name)) {
        {
            // The inner block ends this copy before removeDatabase(); Qt warns that the connection
            // is still in use when a copy outlives its registration.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

void Connection::connect() {
    m_backend = backendForProtocol(m_settings.protocol);
    if (m_backend == Backend::Unknown)
        throw DatabaseError(QStringLiteral("Protocolo desconhecido: \"%1\"").arg(m_settings.protocol));
    const QString characterSet = m_settings.characterSet.trimmed();
    const std::optional<TextEncoding> encoding =
        characterSet.isEmpty() ? TextEncoding() : TextEncoding::named(characterSet);
    if (!encoding)
        throw DatabaseError(QStringLiteral("Conjunto_de_caracteres \"%1\" desconhecido: use %2 ou deixe em branco.")
                                .arg(characterSet, TextEncoding::commonNames().join(QStringLiteral(", "))));
    m_encoding = *encoding;
    m_ownText = m_backend == Backend::PostgreSql && !m_encoding.isUtf8();
    // Qt's Firebird driver reads and writes UTF-8 only: another set goes through our own driver
    const bool firebirdText = m_backend == Backend::Firebird && !m_encoding.isUtf8();
    const QString driver =
        firebirdText && !FirebirdText::driverName().isEmpty() ? FirebirdText::driverName() : driverName(m_backend);
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw DatabaseError(
            QStringLiteral("Driver %1 do protocolo \"%2\" não disponível").arg(driver, m_settings.protocol));

    m_pool.reset();
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_name);
    QString database = m_settings.database;
    if (m_backend == Backend::Sqlite) {
        if (!database.isEmpty() && QDir::isRelativePath(database) && !m_settings.baseDirectory.isEmpty())
            database = QDir(m_settings.baseDirectory).filePath(database);
        // never create an empty database file for a mistyped path
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READWRITE"));
        if (database.isEmpty() || !QFileInfo::exists(database))
            throw DatabaseError(QStringLiteral("Banco de dados não encontrado: %1").arg(database));
    } else {
        db.setHostName(m_settings.host);
        if (m_settings.port > 0)
            db.setPort(m_settings.port);
        db.setUserName(m_settings.user);
        // a link that dies without a word is noticed by the keepalives within about a minute
        if (driver == FirebirdText::driverName())
            db.setConnectOptions(FirebirdText::connectOptions(m_encoding));
        if (m_backend == Backend::PostgreSql)
            db.setConnectOptions(
                QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=30;keepalives_interval=10;"
                               "keepalives_count=3")
                    .arg(ConnectionSettings::kConnectSeconds));
    }
    db.setDatabaseName(database);
    const QByteArray envPassword = qgetenv("GI_DB_PASSWORD");
    db.setPassword(envPassword.isEmpty() ? m_settings.password : QString::fromUtf8(envPassword));

    try {
        open(db);
    } catch (const DatabaseError&) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
    if (m_backend == Backend::PostgreSql) {
        try {
            if (characterSet.isEmpty())
                adoptServerEncoding(db);
            checkTableNames(db);
        } catch (const DatabaseError&) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            throw;
        }
    }
    if (firebirdText && driver != FirebirdText::driverName())
        reportText(QStringLiteral("Conjunto_de_caracteres=%1 não pode ser aplicado a este banco Firebird: esta "
                                  "instalação do sistema foi feita sem o cliente Firebird (fbclient) que lê e grava "
                                  "textos nesse conjunto, e o driver Firebird do Qt (QIBASE) conecta sempre em UTF8: "
                                  "textos gravados em %1 num banco CHARACTER SET NONE perdem as letras acentuadas. "
                                  "Um banco com o conjunto de caracteres declarado (DEFAULT CHARACTER SET %1) é "
                                  "convertido pelo servidor e lido corretamente.")
                       .arg(characterSet.toUpper()));
    // statements in our own driver go one by one on the main connection
    if (m_backend == Backend::Firebird && driver == driverName(m_backend) && m_settings.batchStatements &&
        m_settings.poolSize > 0)
        m_pool = std::make_unique<ConnectionPool>(m_settings, m_settings.poolSize);
}

void Connection::checkTableNames(QSqlDatabase& db) {
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT to_regclass('ctbempr2') IS NULL, to_regclass('\"CTBEMPR2\"') IS NOT NULL")))
        throw DatabaseError(sqlErrorText(probe.lastError()));
    if (probe.next() && probe.value(0).toBool() && probe.value(1).toBool())
        throw DatabaseError(QStringLiteral(
            "As tabelas deste banco PostgreSQL foram criadas com nomes entre aspas, em maiúsculas (\"CTBEMPR2\"), e "
            "o sistema as lê pelos nomes sem aspas, que o PostgreSQL entende em minúsculas (ctbempr2). O "
            "administrador do banco deve criar visões com os nomes em minúsculas sobre essas tabelas (o comando "
            "está em docs/administracao.md, \"Tabelas com nomes em maiúsculas\") ou renomear as tabelas e colunas "
            "para minúsculas."));
}

void Connection::adoptServerEncoding(QSqlDatabase& db) {
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SHOW server_encoding")))
        throw DatabaseError(sqlErrorText(probe.lastError()));
    // SQL_ASCII names no set: its text stays UTF-8 to the driver, and what is not is told
    const std::optional<TextEncoding> server =
        probe.next() ? TextEncoding::named(probe.value(0).toString()) : std::nullopt;
    if (!server || server->isUtf8())
        return;
    m_encoding = *server;
    m_ownText = true;
    if (!probe.exec(QStringLiteral("SET client_encoding = '%1'").arg(m_encoding.postgresName())))
        throw DatabaseError(sqlErrorText(probe.lastError()));
}

QSqlQuery Connection::newQuery() {
    QSqlDatabase db = database();
    return m_ownText ? pgTextQuery(db, m_encoding) : QSqlQuery(db);
}

void Connection::reportText(const QString& text) {
    if (m_textReported)
        return;
    m_textReported = true;
    if (m_textReport)
        m_textReport(text);
}

void Connection::open(QSqlDatabase& db) {
    m_inTransaction = false;
    if (m_backend == Backend::Firebird) {
        // the driver has no time limit of its own (PostgreSQL's is connect_timeout); the server may also be named
        // inside the database ("host/port:file")
        const ServerProbe::Server server =
            ServerProbe::firebirdServer(m_settings.host, m_settings.port, db.databaseName());
        const QString silence = server.host.isEmpty()
                                    ? QString()
                                    : ServerProbe::firebirdSilence(server.host, server.port, db.databaseName());
        if (!silence.isEmpty())
            throw DatabaseError(silence);
    }
    SqlTrace::Timer timer;
    if (!db.open())
        throw DatabaseError(sqlErrorText(db.lastError()));
    SqlTrace::record(QStringLiteral("-- connect %1 %2").arg(driverName(m_backend), db.databaseName()),
                     timer.elapsedMs(), 0);
    m_target->set(StatementWatchdog::actionsFor(db, m_backend));
    // SQLite opens any file lazily: its catalogue is read now, so that a directory or a file that is not a database
    // fails here, as a connection failure, with SQLite's own words. PostgreSQL must read dates spliced as dd/mm/yyyy
    // day first, as the other servers do, and read a backslash in a literal as itself whatever the database's
    // default (an older one may keep standard_conforming_strings off, where \' would end the literal early).
    const QString readying = m_backend == Backend::Sqlite ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master")
                             : m_backend == Backend::PostgreSql
                                 ? QStringLiteral("SET DateStyle = 'ISO, DMY'; SET standard_conforming_strings = on; "
                                                  "SET statement_timeout = %1; SET client_encoding = '%2'")
                                       .arg(qint64(std::max(0, m_settings.timeLimitSeconds)) * 1000)
                                       .arg(m_encoding.postgresName())
                                 : QString();
    if (!readying.isEmpty()) {
        QSqlQuery probe(db);
        if (!probe.exec(readying)) {
            const QString message = sqlErrorText(probe.lastError());
            probe = QSqlQuery();
            db.close();
            throw DatabaseError(message);
        }
    }
    m_lost = false;
}

bool Connection::isConnected() const {
    // The false argument keeps the lookup from opening a closed connection, which would change the
    // very state being asked about.
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::database() {
    checkTimeLeft(); // nothing more is sent, nor the connection opened again, for a build out of time
    if (!QSqlDatabase::contains(m_name))
        throw DatabaseError(QStringLiteral("Sem conexão com o Servidor de Dados."));
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (m_lost) {
        // whatever the old session held (an open transaction, results) went with it
        db.close();
        try {
            open(db);
        } catch (const DatabaseError& e) {
            throw DatabaseError(QStringLiteral("Sem conexão com o Servidor de Dados.\n") + e.message());
        }
    }
    return db;
}

bool Connection::serverLost() const {
    if (!isConnected())
        return true;
    const QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (m_backend == Backend::PostgreSql) {
        // libpq notes a closed socket without another round trip
        PGconn* conn = pgConnection(db);
        return conn == nullptr || PQstatus(conn) == CONNECTION_BAD;
    }
    if (m_backend == Backend::Sqlite)
        return false;
    // Firebird is asked with a real statement, so this check costs a round trip.
    return !serverAnswers();
}

QString Connection::timeLimitText() const {
    return QStringLiteral("O Servidor de Dados não respondeu dentro do tempo limite de %1 segundos (Tempo_limite "
                          "em [DataBase]).")
        .arg(m_settings.timeLimitSeconds);
}

std::optional<Connection::Clock::time_point> Connection::deadline() const {
    if (m_settings.timeLimitSeconds <= 0)
        return std::nullopt;
    const Clock::time_point own = Clock::now() + std::chrono::seconds(m_settings.timeLimitSeconds);
    return m_buildDeadline ? std::min(*m_buildDeadline, own) : own;
}

void Connection::checkTimeLeft() const {
    if (m_buildDeadline && Clock::now() >= *m_buildDeadline)
        throw DatabaseError(timeLimitText());
}

Connection::TimeLimit::TimeLimit(Connection* connection) {
    if (connection == nullptr || connection->m_buildDeadline || connection->m_settings.timeLimitSeconds <= 0)
        return;
    m_connection = connection;
    m_connection->m_buildDeadline = Clock::now() + std::chrono::seconds(connection->m_settings.timeLimitSeconds);
    m_watchdog = std::make_unique<StatementWatchdog>(StatementWatchdog::actionsOf(connection->m_target),
                                                     m_connection->m_buildDeadline);
}

Connection::TimeLimit::~TimeLimit() {
    if (!m_connection)
        return;
    const bool fired = m_watchdog->fired();
    m_watchdog.reset();
    m_connection->m_buildDeadline.reset();
    if (fired)
        m_connection->m_lost = true; // whatever the server still does with the work given up
}

QString Connection::failureText(const QSqlError& error, bool timedOut) {
    const QString text = serverFailureText(error);
    // PostgreSQL's statement_timeout ends the statement with SQLSTATE 57014
    if (timedOut || error.nativeErrorCode() == u"57014" || (m_buildDeadline && Clock::now() >= *m_buildDeadline))
        return timeLimitText() + QStringLiteral("\n") + text;
    // PostgreSQL refuses to hand an SQL_ASCII database's WIN1252 bytes over as UTF-8 (22021)
    if (error.nativeErrorCode() == u"22021" && m_settings.characterSet.trimmed().isEmpty())
        return text + QStringLiteral("\n") + undecodedTextWarning();
    return text;
}

QString Connection::serverFailureText(const QSqlError& error) {
    const QString text = sqlErrorText(error);
    if (serverLost()) {
        m_lost = true;
        const QString lost = QStringLiteral("A conexão com o Servidor de Dados foi perdida.");
        return text.isEmpty() ? lost : lost + QStringLiteral("\n") + text;
    }
    return text.isEmpty() ? QStringLiteral("O Servidor de Dados recusou o comando sem informar o motivo.") : text;
}

bool Connection::serverAnswers() const {
    if (!isConnected())
        return false;
    const QSqlDatabase db = QSqlDatabase::database(m_name, false);
    QSqlQuery probe(db);
    // a server that stopped answering must not keep the question waiting
    const StatementWatchdog watchdog(StatementWatchdog::actionsFor(db, m_backend),
                                     Clock::now() + std::chrono::seconds(StatementWatchdog::kGraceSeconds));
    return probe.exec(m_backend == Backend::Firebird ? QStringLiteral("SELECT 1 FROM RDB$DATABASE")
                                                     : QStringLiteral("SELECT 1"));
}

void Connection::StartTransaction() {
    QSqlDatabase db = database();
    if (!db.transaction())
        throw DatabaseError(failureText(db.lastError()));
    m_inTransaction = true;
}

void Connection::Commit() {
    // a session lost since the transaction began took its work with it: committing on the session opened again
    // would confirm nothing and call it done
    if (m_lost) {
        Rollback();
        throw DatabaseError(QStringLiteral("A conexão com o Servidor de Dados foi perdida antes de confirmar a "
                                           "transação: nada do que ela fez foi gravado."));
    }
    QSqlDatabase db = database();
    const bool ok = db.commit();
    m_inTransaction = false;
    if (ok)
        return;
    const QString text = failureText(db.lastError());
    if (m_lost) // the server may have made the work lasting before the link went
        throw CommitOutcomeUnknown(text);
    throw DatabaseError(text);
}

void Connection::Rollback() {
    m_inTransaction = false;
    if (m_lost) {
        // the server ends the transaction of a session it lost; the driver forgets its handle of it here (Firebird's
        // would otherwise give the session opened again a transaction that is no more)
        if (QSqlDatabase::contains(m_name))
            QSqlDatabase::database(m_name, false).rollback();
        return;
    }
    QSqlDatabase db = database();
    if (!db.rollback())
        throw DatabaseError(failureText(db.lastError()));
}

} // namespace gi
