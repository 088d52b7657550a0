#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace gi {

// Ends the wait for a PostgreSQL server that stops answering. While it lives, a thread watches the time since the
// last sign of life (its start, or `alive()`); past `seconds` it shuts the connection's socket down, so that the
// call blocked on it fails at once and the connection is taken for lost (and opened again by the next statement).
// The server's own statement_timeout normally ends a long statement first, with its own words; this is for a
// server, or a link, that no longer answers at all. `seconds` of 0 or less, or no connection: it does nothing.
class PgWatchdog {
public:
    PgWatchdog(PGconn* conn, int seconds);
    ~PgWatchdog();
    PgWatchdog(const PgWatchdog&) = delete;
    PgWatchdog& operator=(const PgWatchdog&) = delete;

    // The server answered: the time starts again.
    void alive();
    // Whether the time ran out and the socket was shut.
    bool fired() const;

private:
    void watch();

    PGconn* m_conn;
    std::chrono::seconds m_limit;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;
};

} // namespace gi
