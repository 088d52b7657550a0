#pragma once

#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A TCP relay on 127.0.0.1 between the program and a database server, on a thread of its own, that plays a faulty
// link: from a moment the test chooses (arm), after a given number of bytes from the server it either cuts every
// link (both sockets closed, as a network that drops the connection) or stalls them (bytes are held in both
// directions and nothing is closed, as a server or a link that stops answering). Links opened after the fault
// behave the same: a cut refuses them, a stall holds them. A drop cuts the links open at the time and lets new ones
// through, as a network that fails once and comes back.
class LinkRelay {
public:
    enum class Fault { None, Cut, Stall, Drop };

    LinkRelay(const QString& host, int port);
    ~LinkRelay();
    LinkRelay(const LinkRelay&) = delete;
    LinkRelay& operator=(const LinkRelay&) = delete;

    // The port to connect to; 0 when the relay could not listen.
    int port() const { return m_port; }
    // From now on, once `bytes` more bytes have come from the server, `fault` happens.
    void arm(Fault fault, qint64 bytes);
    // Passes bytes again (after a stall) and takes new links (after a cut).
    void heal();
    // Whether the armed fault happened.
    bool faulted() const { return m_faulted; }
    // The bytes that came from the server so far, over every link.
    qint64 bytesFromServer() const { return m_fromServer; }

private:
    void run();

    int m_listener = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::string m_host;
    int m_serverPort;
    std::atomic<bool> m_stop = false;
    std::mutex m_mutex;
    Fault m_fault = Fault::None;
    qint64 m_left = 0;
    std::atomic<bool> m_faulted = false;
    std::atomic<qint64> m_fromServer = 0;
    std::thread m_thread;
};
