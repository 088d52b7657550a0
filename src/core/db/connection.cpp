#include "connection.h"

#include "database_error.h"
#include "server_probe.h"
#include "sql_trace.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QAtomicInt g_connectionCounter;

} // namespace

Backend backendForProtocol(const QString& protocol) {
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

Connection::Connection() : m_name(QStringLiteral("gi-connection-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1))) {}

Connection::~Connection() {
    if (QSqlDatabase::contains(m_name)) {
        {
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
    const QString driver = driverName(m_backend);
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw DatabaseError(
            QStringLiteral("Driver %1 do protocolo \"%2\" não disponível").arg(driver, m_settings.protocol));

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
        if (m_backend == Backend::Firebird && !m_settings.host.trimmed().isEmpty()) {
            // the driver has no time limit of its own (PostgreSQL's is connect_timeout below)
            const QString silence = ServerProbe::firebirdSilence(m_settings.host, m_settings.port, database);
            if (!silence.isEmpty()) {
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(m_name);
                throw DatabaseError(silence);
            }
        }
        db.setHostName(m_settings.host);
        if (m_settings.port > 0)
            db.setPort(m_settings.port);
        db.setUserName(m_settings.user);
        if (m_backend == Backend::PostgreSql)
            db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    }
    db.setDatabaseName(database);
    const QByteArray envPassword = qgetenv("GI_DB_PASSWORD");
    db.setPassword(envPassword.isEmpty() ? m_settings.password : QString::fromUtf8(envPassword));

    SqlTrace::Timer timer;
    if (!db.open()) {
        const QString message = sqlErrorText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw DatabaseError(message);
    }
    SqlTrace::record(QStringLiteral("-- connect %1 %2").arg(driver, database), timer.elapsedMs(), 0);
    if (m_backend == Backend::Sqlite) {
        // SQLite opens any file lazily: read its catalogue now, so that a directory or a file that is not a
        // database fails here, as a connection failure, with SQLite's own words
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
            const QString message = sqlErrorText(probe.lastError());
            probe = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            throw DatabaseError(message);
        }
    }
    if (m_backend == Backend::PostgreSql) {
        // dates spliced as dd/mm/yyyy must read day first, as on the other servers
        QSqlQuery set(db);
        if (!set.exec(QStringLiteral("SET DateStyle = 'ISO, DMY'")))
            throw DatabaseError(sqlErrorText(set.lastError()));
    }
    m_inTransaction = false;
}

bool Connection::isConnected() const {
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::database() const {
    if (!QSqlDatabase::contains(m_name))
        throw DatabaseError(QStringLiteral("Sem conexão com o Servidor de Dados."));
    return QSqlDatabase::database(m_name, false);
}

QString Connection::failureText(const QSqlError& error) const {
    const QString text = sqlErrorText(error);
    if (!text.isEmpty())
        return text;
    if (isConnected()) {
        // a driver that lost its server may still call itself open: ask the server
        QSqlQuery probe(QSqlDatabase::database(m_name, false));
        const bool answered = probe.exec(m_backend == Backend::Firebird ? QStringLiteral("SELECT 1 FROM RDB$DATABASE")
                                                                        : QStringLiteral("SELECT 1"));
        if (answered)
            return QStringLiteral("O Servidor de Dados recusou o comando sem informar o motivo.");
    }
    return QStringLiteral("A conexão com o Servidor de Dados foi perdida.");
}

void Connection::StartTransaction() {
    QSqlDatabase db = database();
    if (!db.transaction())
        throw DatabaseError(sqlErrorText(db.lastError()));
    m_inTransaction = true;
}

void Connection::Commit() {
    QSqlDatabase db = database();
    const bool ok = db.commit();
    m_inTransaction = false;
    if (!ok)
        throw DatabaseError(sqlErrorText(db.lastError()));
}

void Connection::Rollback() {
    QSqlDatabase db = database();
    const bool ok = db.rollback();
    m_inTransaction = false;
    if (!ok)
        throw DatabaseError(sqlErrorText(db.lastError()));
}
