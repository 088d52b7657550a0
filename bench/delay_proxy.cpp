/*
 * Relays TCP connections from a loopback port to a server, holding what it reads back for half the
 * round trip in each direction. The constructor opens the listening socket and starts one thread,
 * whose loop accepts clients, reads both sides and sends each chunk on once it is due. Chunks wait
 * in per-direction queues with their own due times, so their delays overlap instead of adding up.
 * The relays are local to that thread and need no lock; the destructor stops it through a pipe.
 */
#include "delay_proxy.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <list>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Bytes from one read and the earliest time to pass them on. Empty bytes stand for the end of the
// stream.
struct Chunk {
    Clock::time_point due;
    std::string bytes;
};

// One direction of one relayed connection.
struct Direction {
    int from = -1;
    int to = -1;
    std::deque<Chunk> queue;
    bool ended = false; // its end of stream is queued
};

// Both directions use the same two sockets crosswise, so closing up.from and down.from closes each
// socket exactly once.
struct Relay {
    Direction up;   // client → server
    Direction down; // server → client
    bool closed = false;
};

// Without this, small writes could wait for earlier ones to be acknowledged, adding latency beyond
// the configured delay.
void noDelay(int fd) {
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished peer into
// a false result instead of a process-ending SIGPIPE.
bool sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Tries the resolved addresses in turn and stops at the first that connects. The caller owns the
// returned descriptor; -1 means none was reached.
int connectTo(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int fd = -1;
    for (addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd >= 0)
        noDelay(fd);
    return fd;
}

} // namespace

// Converting to nanoseconds before halving keeps odd values exact: 25 µs gives 12,500 ns each way.
// If a socket step fails, no thread is started.
DelayProxy::DelayProxy(std::string host, int port, std::chrono::microseconds roundTrip)
    : m_host(std::move(host)), m_targetPort(port), m_oneWay(std::chrono::nanoseconds(roundTrip) / 2) {
    m_listen = socket(AF_INET, SOCK_STREAM, 0);
    if (m_listen < 0 || pipe(m_wake) != 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_listen, 16) != 0 ||
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

DelayProxy::~DelayProxy() {
    if (m_thread.joinable()) {
        const char stop = 1;
        (void)!write(m_wake[1], &stop, 1);
        // The join comes before the closes, so the loop never polls a closed descriptor.
        m_thread.join();
    }
    for (int fd : {m_listen, m_wake[0], m_wake[1]})
        if (fd >= 0)
            close(fd);
}

void DelayProxy::run() {
    // wake up when a chunk is due, not up to the default 50 µs later
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // A list keeps its elements in place, so the pointers in readers stay valid when a relay is
    // added during the same pass.
    std::list<Relay> relays;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        // Entries 0 and 1 are fixed; reader i has its entry at i + 2.
        std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listen, POLLIN, 0}};
        std::vector<Direction*> readers;
        Clock::time_point next = Clock::time_point::max();
        for (Relay& r : relays) {
            for (Direction* d : {&r.up, &r.down}) {
                // An ended stream would report readable on every poll and spin the loop, but its
                // queue still counts for the timeout.
                if (!d->ended) {
                    fds.push_back({d->from, POLLIN, 0});
                    readers.push_back(d);
                }
                if (!d->queue.empty())
                    next = std::min(next, d->queue.front().due);
            }
        }
        timespec timeout{};
        timespec* wait = nullptr;
        if (next != Clock::time_point::max()) {
            // An overdue chunk gives a zero wait, since ppoll rejects negative times. With nothing
            // queued, wait stays null and ppoll sleeps until a descriptor is ready.
            const auto left = std::max(Clock::duration::zero(), next - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout.tv_sec = static_cast<time_t>(ns / 1000000000);
            timeout.tv_nsec = static_cast<long>(ns % 1000000000);
            wait = &timeout;
        }
        if (ppoll(fds.data(), fds.size(), wait, nullptr) < 0 && errno != EINTR)
            break;
        if (fds[0].revents != 0)
            break;
        const Clock::time_point now = Clock::now();
        if ((fds[1].revents & POLLIN) != 0) {
            const int client = accept(m_listen, nullptr, nullptr);
            if (client >= 0) {
                noDelay(client);
                const int server = connectTo(m_host, m_targetPort);
                if (server < 0) {
                    close(client);
                } else {
                    Relay& r = relays.emplace_back();
                    r.up = {client, server, {}, false};
                    r.down = {server, client, {}, false};
                }
            }
        }
        for (size_t i = 0; i < readers.size(); ++i) {
            if ((fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            const ssize_t n = recv(readers[i]->from, buffer.data(), buffer.size(), 0);
            // The delay is constant, so each queue stays in due order and its front is the
            // earliest.
            if (n > 0)
                readers[i]->queue.push_back({now + m_oneWay, std::string(buffer.data(), static_cast<size_t>(n))});
            else if (n == 0 || errno != EINTR) {
                readers[i]->queue.push_back({now + m_oneWay, std::string()}); // end of stream, passed on in order
                readers[i]->ended = true;
            }
        }
        // Read again because accepting and reading took time; chunks that fell due meanwhile leave
        // in this pass.
        const Clock::time_point sendTime = Clock::now();
        for (Relay& r : relays) {
            for (Direction* d : {&r.up, &r.down}) {
                while (!r.closed && !d->queue.empty() && d->queue.front().due <= sendTime) {
                    // An end of stream or a failed send closes the relay in both directions.
                    if (d->queue.front().bytes.empty() || !sendAll(d->to, d->queue.front().bytes))
                        r.closed = true;
                    else
                        d->queue.pop_front();
                }
            }
        }
        relays.remove_if([](Relay& r) {
            if (r.closed) {
                close(r.up.from);
                close(r.down.from);
            }
            return r.closed;
        });
    }
    for (Relay& r : relays) {
        close(r.up.from);
        close(r.down.from);
    }
}
