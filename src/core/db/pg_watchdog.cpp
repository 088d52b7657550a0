/*
 * Times a blocking libpq call from a second thread, which sleeps on a condition variable until the
 * deadline or the destructor's wake-up. The mutex guards the deadline and both flags.
 */
#include "pg_watchdog.h"
#include "socket_wait.h"

namespace gi {

PgWatchdog::PgWatchdog(PGconn* conn, int seconds) : m_conn(conn), m_limit(seconds) {
    if (m_conn == nullptr || seconds <= 0)
        return;
    m_deadline = std::chrono::steady_clock::now() + m_limit;
    m_thread = std::thread([this] { watch(); });
}

PgWatchdog::~PgWatchdog() {
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void PgWatchdog::alive() {
    const std::lock_guard lock(m_mutex);
    m_deadline = std::chrono::steady_clock::now() + m_limit;
}

bool PgWatchdog::fired() const {
    const std::lock_guard lock(m_mutex);
    return m_fired;
}

void PgWatchdog::watch() {
    std::unique_lock lock(m_mutex);
    while (!m_done) {
        // alive() moves m_deadline without waking this thread, so a wait can time out on the old
        // value. Comparing the clock with the current deadline sends it back to wait.
        if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && !m_done &&
            std::chrono::steady_clock::now() >= m_deadline) {
            m_fired = true;
            // the blocked call sees the connection end; libpq closes the socket itself afterwards
            shutDownSocket(PQsocket(m_conn));
            return;
        }
    }
}

} // namespace gi
