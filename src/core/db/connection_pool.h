#pragma once

#include "connection.h"
#include "statement_batch.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace gi {

// A statement's answer read whole, how long it took, and which connection read it (0: the main one, 1…: the pool's).
struct TimedAnswer {
    StatementResult result;
    double ms = 0;
    int connection = 0;
    bool prepared = false; // run through a prepared template of its shape
};

// The time a read may take (on `backend`'s connections, until `deadline`), and whether it ran out: the server was
// asked to cancel (`timedOut`), and did not answer that either, so the connection was ended (`aborted`).
struct ReadLimit {
    Backend backend = Backend::Unknown;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    bool timedOut = false;
    bool aborted = false;
};

// Runs statements [from, to) one after another on `db` and reads each whole, as a live query reads it; the answers
// stop at the first statement that fails, or when `limit` runs out. On Firebird they run in one read transaction,
// and the statements of one shape through one prepared template.
QList<TimedAnswer> readStatements(const QSqlDatabase& db, const QStringList& statements, qsizetype from, qsizetype to,
                                  ReadLimit& limit);

class PoolConnection;

// Extra connections to the same server that share a batch with the main connection, for a server that answers one
// statement at a time (Firebird). A Qt SQL connection belongs to the thread that opened it, so each one lives in a
// thread of its own for the pool's whole life: opened there at once (in parallel, without keeping the caller
// waiting), used there, closed there. One that cannot be opened, or that is lost and cannot be opened again, is
// left out; the pool never fails the caller.
class ConnectionPool {
public:
    ConnectionPool(const ConnectionSettings& settings, int size);
    // Closes every connection in its own thread and waits for the threads to end.
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    // Splits the statements into contiguous shares, one for `main` (run here, on the caller's thread) and one for
    // each pool connection that is open, and runs them at the same time. The answers come by statement index and
    // stop at the first statement that failed on any connection, so it and everything after it can run live. Every
    // connection reads within `limit`; it tells whether any ran out.
    QList<TimedAnswer> run(const QSqlDatabase& main, const QStringList& statements, ReadLimit& limit);

private:
    std::vector<std::unique_ptr<PoolConnection>> m_connections;
};

} // namespace gi
