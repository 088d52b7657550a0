#pragma once

#include <QSqlDatabase>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace gi {

enum class Backend;

// How to end the wait on one connection: ask its server to cancel what it runs, or end the connection at once.
struct WatchdogActions {
    std::function<void()> cancel;
    std::function<void()> abort;
};

// The actions for whatever handle a connection holds now, for a watchdog that watches several statements (a build),
// over which the connection may be opened again.
class WatchdogTarget {
public:
    void set(WatchdogActions actions) {
        const std::lock_guard lock(m_mutex);
        m_actions = std::move(actions);
    }
    WatchdogActions get() const {
        const std::lock_guard lock(m_mutex);
        return m_actions;
    }

private:
    mutable std::mutex m_mutex;
    WatchdogActions m_actions;
};

// Ends the wait for a server at a deadline (see Connection::deadline). While it lives, a thread waits for the
// deadline; then it asks the server to cancel what it runs (`cancel`), which a server that still answers does at once
// and in its own words, and, should no answer come within kGraceSeconds more, ends the connection on the client's
// side (`abort`), so that the call blocked on it fails at once and the connection is taken for lost (and opened again
// by the next statement). For a server, or a link, that no longer answers at all. No deadline: it does nothing.
class StatementWatchdog {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kGraceSeconds = 5;

    using Actions = WatchdogActions;
    // What cancels and aborts on `db`'s connection: PostgreSQL through libpq, Firebird through its client's cancel
    // call; nothing for another server.
    static Actions actionsFor(const QSqlDatabase& db, Backend backend);

    // Actions that act on the handle `target` holds at the moment they run.
    static Actions actionsOf(std::shared_ptr<const WatchdogTarget> target);

    StatementWatchdog(Actions actions, std::optional<Clock::time_point> deadline);
    ~StatementWatchdog();
    StatementWatchdog(const StatementWatchdog&) = delete;
    StatementWatchdog& operator=(const StatementWatchdog&) = delete;

    // Whether the deadline passed and the server was asked to cancel.
    bool fired() const;
    // Whether the server did not answer the cancel either and the connection was ended.
    bool aborted() const;

private:
    void watch();

    Actions m_actions;
    Clock::time_point m_deadline;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    bool m_aborted = false;
    std::thread m_thread;
};

} // namespace gi
