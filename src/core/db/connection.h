#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include "text_encoding.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace gi {

class ConnectionPool;
class StatementBatch;
class StatementWatchdog;
class WatchdogTarget;

// What the configuration file gives for the connection.
struct ConnectionSettings;
// The text of a configuration file that connects to `settings`' database (protocol, host, port, database, user; never
// the password), with the date masks of the program's demo.
QString configurationText(const ConnectionSettings& settings);

struct ConnectionSettings {
    QString protocol = QStringLiteral("firebird-2.0");
    QString host;
    int port = 0; // 0 leaves the port to the driver
    QString database;
    QString user;
    QString password;
    // Conjunto_de_caracteres: the character set of the database's text (blank: the connection's own, UTF-8)
    QString characterSet;
    // folder a relative SQLite path is taken from (the configuration file's folder)
    QString baseDirectory;
    // a chart's statements gathered and sent together (off: one by one, each waiting for its answer)
    bool batchStatements = true;
    // Firebird: extra connections, opened at login, that share a batch (0: none)
    int poolSize = kDefaultPoolSize;

    // how long the program waits for a statement's answer, and for all the statements of one build (a chart, the
    // panel, the report), in seconds (0: no limit); a connection attempt waits at most kConnectSeconds
    int timeLimitSeconds = kDefaultTimeLimit;

    static constexpr int kDefaultTimeLimit = 120;
    static constexpr int kConnectSeconds = 10;
    static constexpr int kDefaultPoolSize = 7;
    // past a handful of connections the server's cores, not the round trips, bound a batch
    static constexpr int kMaxPoolSize = 16;
};

enum class Backend { Unknown, Firebird, PostgreSql, Sqlite };

// The Qt SQL driver for a protocol name: firebird…/interbase… → QIBASE, postgresql… → QPSQL, sqlite… → QSQLITE.
Backend backendForProtocol(const QString& protocol);
QString driverName(Backend backend);

// The program's one database connection. Every failure raises DatabaseError.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setSettings(const ConnectionSettings& settings) { m_settings = settings; }
    const ConnectionSettings& settings() const { return m_settings; }

    // Opens the connection; the password comes from GI_DB_PASSWORD when that is set, otherwise from the settings.
    // On Firebird with batching on it also starts opening `poolSize` extra connections that share the batches;
    // the login does not wait for them, nor fails because of them. A Firebird connection whose character set is
    // not UTF-8 goes through FirebirdText's driver, with no extra connections.
    void connect();
    bool isConnected() const;
    Backend backend() const { return m_backend; }

    // Failures raise DatabaseError with failureText's words. Commit raises CommitOutcomeUnknown when the connection
    // was lost while the commit was under way; neither Commit nor Rollback reaches again a session lost since the
    // transaction began (its work went with it).
    void StartTransaction();
    void Commit();
    void Rollback();
    bool inTransaction() const { return m_inTransaction; }

    // The connection's handle for a statement. A connection found lost by an earlier failure is opened again
    // first, so that the program works again once the server is back; while it is not, this raises.
    QSqlDatabase database();

    // The text for a failed statement: the server's words, or, when the server gave none, why; a failure that
    // lost the connection says so first (and the next statement opens it again).
    // `timedOut`: the program stopped waiting for the server (see StatementWatchdog).
    QString failureText(const QSqlError& error, bool timedOut = false);
    // Why a statement that ran out of time failed.
    QString timeLimitText() const;

    using Clock = std::chrono::steady_clock;
    // When a statement started now must have been answered: Tempo_limite from now, or the end of the build it is
    // part of when that comes first (see TimeLimit); none without a limit.
    std::optional<Clock::time_point> deadline() const;
    // Raises the time-limit failure when the build's time ran out already: nothing more is sent for it.
    void checkTimeLeft() const;
    // A watchdog ended the wait on this connection: whatever the server still does with it, the next statement
    // opens the connection again.
    void noteAbandoned() { m_lost = true; }

    // While it lives, the statements run on the connection are one build's and share one time limit, Tempo_limite
    // from its start, however they travel (one by one, in batches, retried). Scopes nest; the outermost counts.
    class TimeLimit {
    public:
        explicit TimeLimit(Connection* connection);
        ~TimeLimit();
        TimeLimit(const TimeLimit&) = delete;
        TimeLimit& operator=(const TimeLimit&) = delete;

    private:
        Connection* m_connection = nullptr;
        // ends the wait for any call into the driver of the build (a statement, its rows, its columns' types)
        std::unique_ptr<StatementWatchdog> m_watchdog;
    };
    // Whether the server still answers a statement on this connection (a driver that lost its server may still
    // call itself open).
    bool serverAnswers() const;

    // The batch the connection's statements are being recorded into or answered from; null outside a chart build.
    StatementBatch* batch() const { return m_batch; }
    void setBatch(StatementBatch* batch) { m_batch = batch; }

    // While set, asked before every statement the connection runs and, on PostgreSQL, while a batch waits for the
    // server: false stops the work (a statement then raises StatementsCancelled; a batch asks the server to cancel
    // and ends). A build the user may cancel sets it.
    using Wanted = std::function<bool()>;
    void setWanted(Wanted wanted) { m_wanted = std::move(wanted); }
    bool stillWanted() const { return !m_wanted || m_wanted(); }
    // Sends the statements `batch` recorded since its last sending and makes it answer them from their results.
    void sendBatch(StatementBatch& batch);

    // A query for one statement on this connection: through the driver, or, where the driver cannot read the
    // configured character set, through the connection's own text path (see pgTextQuery).
    QSqlQuery newQuery();
    // The encoding the connection's text is read and written in.
    const TextEncoding& encoding() const { return m_encoding; }
    // Told, once per connection, when text read holds characters that could not be decoded: the setting is blank
    // or does not match the data. Also told, once, why a configured character set cannot be applied.
    using TextReport = std::function<void(const QString&)>;
    void setTextReport(TextReport report) { m_textReport = std::move(report); }
    // Checks text read from the database (see holdsUndecodedText).
    void checkText(const QString& text) {
        if (!m_textReported && holdsUndecodedText(text))
            reportText(undecodedTextWarning());
    }

private:
    QString serverFailureText(const QSqlError& error);
    // Opens the registered handle and readies the session on it; raises with the driver's words on failure.
    void open(QSqlDatabase& db);
    bool serverLost() const;
    void reportText(const QString& text);
    // PostgreSQL: whether the tables were made with quoted upper-case names, which the program's unquoted names
    // do not reach; raises with what to do.
    void checkTableNames(QSqlDatabase& db);
    // PostgreSQL with the setting blank: a database in a single-byte set (LATIN1, WIN1252, LATIN9) is read and
    // written in that set, so that a character it cannot hold becomes "?" as in a configured session, instead of
    // failing the whole statement on the server.
    void adoptServerEncoding(QSqlDatabase& db);

    QString m_name;
    ConnectionSettings m_settings;
    Backend m_backend = Backend::Unknown;
    bool m_inTransaction = false;
    bool m_lost = false;
    StatementBatch* m_batch = nullptr;
    TextEncoding m_encoding;
    bool m_ownText = false; // statements go through pgTextQuery
    bool m_textReported = false;
    TextReport m_textReport;
    Wanted m_wanted;
    std::optional<Clock::time_point> m_buildDeadline;
    // what cancels the work of the handle open at the time (see StatementWatchdog)
    std::shared_ptr<WatchdogTarget> m_target;
    std::unique_ptr<ConnectionPool> m_pool;
};

// Runs `work` inside a transaction: committed when it finishes, rolled back (and the error passed on) when it or the
// commit raises. A commit whose connection was lost meanwhile raises CommitOutcomeUnknown.
template <typename F> void inTransaction(Connection& connection, F&& work) {
    connection.StartTransaction();
    try {
        work();
        connection.Commit();
    } catch (...) {
        try {
            connection.Rollback();
        } catch (...) { // the original error is the one to report
        }
        throw;
    }
}

} // namespace gi
