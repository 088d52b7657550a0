#include "statement_watchdog.h"

#include "connection.h"
#include "pg_handle.h"
#include "socket_wait.h"

#include <QLibrary>
#include <QSqlDriver>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace gi {

namespace {

// The Firebird client's cancel call (ibase.h), looked up in the client library the QIBASE driver loaded; the program
// does not link the client itself. On 64-bit systems an attachment handle is an unsigned int.
using FbHandle = unsigned int;
using FbCancel = intptr_t (*)(intptr_t* status, FbHandle* attachment, unsigned short kind);
constexpr unsigned short kFbCancelRaise = 3; // the server ends the running statement with an error
constexpr unsigned short kFbCancelAbort = 4; // the client closes its side of the connection at once

FbCancel fbCancel() {
    static const FbCancel cancel = [] {
        // the library the driver has loaded already: libfbclient.so.2, or fbclient.dll on Windows
        QLibrary library(QStringLiteral("fbclient"), 2);
        return reinterpret_cast<FbCancel>(library.resolve("fb_cancel_operation"));
    }();
    return cancel;
}

std::optional<FbHandle> fbAttachment(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(FbHandle)))
        return std::nullopt;
    return *static_cast<const FbHandle*>(handle.constData());
}

} // namespace

StatementWatchdog::Actions StatementWatchdog::actionsFor(const QSqlDatabase& db, Backend backend) {
    if (backend == Backend::PostgreSql) {
        PGconn* conn = pgConnection(db);
        if (conn == nullptr)
            return {};
        PGcancel* cancel = PQgetCancel(conn);
        const int socket = PQsocket(conn);
        // the cancel object is made here, on the statement's thread, and freed with the actions
        const std::shared_ptr<PGcancel> owned(cancel, [](PGcancel* c) {
            if (c)
                PQfreeCancel(c);
        });
        return {[owned] {
                    char why[256];
                    if (owned)
                        PQcancel(owned.get(), why, sizeof why);
                },
                // libpq closes the socket itself afterwards
                [socket] { shutDownSocket(socket); }};
    }
    if (backend == Backend::Firebird) {
        const FbCancel cancel = fbCancel();
        const std::optional<FbHandle> attachment = fbAttachment(db);
        if (cancel == nullptr || !attachment || *attachment == 0)
            return {};
        const FbHandle handle = *attachment;
        const auto send = [cancel, handle](unsigned short kind) {
            intptr_t status[20] = {};
            FbHandle h = handle;
            cancel(status, &h, kind);
        };
        return {[send] { send(kFbCancelRaise); }, [send] { send(kFbCancelAbort); }};
    }
    return {};
}

StatementWatchdog::Actions StatementWatchdog::actionsOf(std::shared_ptr<const WatchdogTarget> target) {
    return {[target] {
                if (const Actions a = target->get(); a.cancel)
                    a.cancel();
            },
            [target] {
                if (const Actions a = target->get(); a.abort)
                    a.abort();
            }};
}

StatementWatchdog::StatementWatchdog(Actions actions, std::optional<Clock::time_point> deadline)
    : m_actions(std::move(actions)) {
    if (!deadline || !m_actions.cancel || !m_actions.abort)
        return;
    m_deadline = *deadline;
    m_thread = std::thread([this] { watch(); });
}

StatementWatchdog::~StatementWatchdog() {
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

bool StatementWatchdog::fired() const {
    const std::lock_guard lock(m_mutex);
    return m_fired;
}

bool StatementWatchdog::aborted() const {
    const std::lock_guard lock(m_mutex);
    return m_aborted;
}

void StatementWatchdog::watch() {
    std::unique_lock lock(m_mutex);
    if (m_wake.wait_until(lock, m_deadline, [this] { return m_done; }))
        return;
    m_fired = true;
    // asking may itself wait on a server that does not answer (PostgreSQL's cancel opens a connection of its own):
    // it must not hold back the abort
    std::thread(m_actions.cancel).detach();
    if (m_wake.wait_until(lock, m_deadline + std::chrono::seconds(kGraceSeconds), [this] { return m_done; }))
        return;
    m_aborted = true;
    m_actions.abort();
}

} // namespace gi
