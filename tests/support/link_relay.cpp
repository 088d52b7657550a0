/*
 * Forwards bytes between clients and a server through one thread that polls every socket, and
 * breaks the traffic on command. The constructor opens the listener and starts the thread, which
 * pairs each accepted client with a new connection to the server. arm() and heal() change the
 * fault state under the mutex and write a byte to the wake pipe, so that the thread notices at
 * once. Only bytes from the server count towards the fault.
 */
#include "link_relay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// Tries just the first IPv4 address found and returns -1 on failure. The address list is freed on
// both paths after the lookup succeeds.
int connectTo(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) != 0) {
        ::close(fd);
        freeaddrinfo(found);
        return -1;
    }
    freeaddrinfo(found);
    return fd;
}

} // namespace

LinkRelay::LinkRelay(const QString& host, int port) : m_host(host.toStdString()), m_serverPort(port) {
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // No port is set in the address, so the system picks a free one and getsockname reads it back.
    // If a step fails, m_port stays 0 and no thread is started.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 64) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        pipe(m_wake) != 0)
        return;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

LinkRelay::~LinkRelay() {
    // The flag is set before the wake byte, so the thread sees it as soon as poll returns. The
    // descriptors are closed only after the join, because the thread uses them until then.
    m_stop = true;
    if (m_wake[1] >= 0)
        (void)!write(m_wake[1], "x", 1);
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : {m_listener, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
}

void LinkRelay::arm(Fault fault, qint64 bytes) {
    {
        // Fault, count and flag change together, so the thread never combines a new fault with an
        // old count.
        const std::lock_guard lock(m_mutex);
        m_fault = fault;
        m_left = bytes;
        m_faulted = false;
    }
    (void)!write(m_wake[1], "x", 1);
}

void LinkRelay::heal() {
    {
        const std::lock_guard lock(m_mutex);
        m_fault = Fault::None;
        m_faulted = false;
    }
    (void)!write(m_wake[1], "x", 1);
}

void LinkRelay::run() {
    struct Link {
        int client, server;
    };
    std::vector<Link> links;
    const auto closeAll = [&] {
        for (const Link& l : links) {
            ::close(l.client);
            ::close(l.server);
        }
        links.clear();
    };
    char buffer[16384];
    while (!m_stop) {
        Fault fault;
        bool faulted;
        {
            const std::lock_guard lock(m_mutex);
            fault = m_fault;
            faulted = m_faulted;
        }
        // During a stall the links aren't polled or read: their bytes wait in the system's socket
        // buffers and flow again after heal().
        const bool holding = faulted && fault == Fault::Stall;
        std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
        if (!holding)
            for (const Link& l : links) {
                fds.push_back({l.client, POLLIN, 0});
                fds.push_back({l.server, POLLIN, 0});
            }
        if (poll(fds.data(), fds.size(), 200) < 0)
            break;
        if (fds[0].revents & POLLIN)
            (void)!read(m_wake[0], buffer, sizeof buffer);
        if (fds[1].revents & POLLIN) {
            const int client = accept(m_listener, nullptr, nullptr);
            if (client >= 0) {
                bool refused;
                {
                    // Only a cut refuses new links. After a drop m_faulted is also true, but the
                    // new link is let through.
                    const std::lock_guard lock(m_mutex); // as it is now: a heal may have come with this link
                    refused = m_faulted && m_fault == Fault::Cut;
                }
                if (refused) {
                    ::close(client);
                } else if (const int server = connectTo(m_host, m_serverPort); server >= 0) {
                    links.push_back({client, server});
                } else {
                    ::close(client);
                }
            }
        }
        if (holding)
            continue;
        bool cut = false;
        for (size_t i = 2; i < fds.size() && !cut; ++i) {
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            // Entries 0 and 1 are the pipe and the listener, then each link has two: i = 5 gives
            // links[1] and its server side. A link accepted in this round was added at the end, so
            // these positions still hold.
            Link& l = links[(i - 2) / 2];
            const bool fromServer = (i - 2) % 2 == 1;
            const int from = fromServer ? l.server : l.client, to = fromServer ? l.client : l.server;
            qint64 n = ::read(from, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(l.client);
                ::close(l.server);
                // The link is only marked here and erased after the loop, since i still counts on
                // the positions in links.
                l.client = l.server = -1;
                continue;
            }
            qint64 pass = n;
            if (fromServer)
                m_fromServer += n;
            bool reached = false; // the fault happens with this read
            Fault happening = Fault::None;
            {
                const std::lock_guard lock(m_mutex);
                if (fromServer && m_fault != Fault::None && !m_faulted) {
                    // With 100 bytes left and 300 read, 100 are passed on and the fault happens.
                    // Armed with 0 bytes, it happens at the next read from the server, and nothing
                    // of that read is passed.
                    pass = std::min(n, m_left);
                    m_left -= pass;
                    reached = m_left <= 0;
                    if (reached) {
                        m_faulted = true;
                        // Copied under the lock, so a heal() or arm() in the meantime doesn't
                        // change what this read sets off.
                        happening = m_fault;
                    }
                }
            }
            // A write may take only part of the bytes. It runs outside the lock, so a slow
            // receiver doesn't block arm() or heal().
            for (qint64 done = 0; done < pass;) {
                const qint64 w = ::write(to, buffer + done, size_t(pass - done));
                if (w <= 0)
                    break;
                done += w;
            }
            if (reached) {
                cut = happening == Fault::Cut || happening == Fault::Drop;
                break; // a stall holds the rest from here (what was read past the count is dropped with the link)
            }
        }
        if (cut)
            closeAll();
        links.erase(std::remove_if(links.begin(), links.end(), [](const Link& l) { return l.client < 0; }),
                    links.end());
    }
    closeAll();
}
