#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// A TCP relay on 127.0.0.1 that holds every chunk of bytes, in each direction, for a fixed time before passing it
// on: a database server behind it answers as if it stood across a network with that added round trip. It stands in
// for a netem queueing discipline where the kernel offers none (no qdisc support in this machine's kernel).
class DelayProxy {
public:
    // Relays to host:port with `roundTrip` added (half on the way there, half on the way back).
    DelayProxy(std::string host, int port, std::chrono::microseconds roundTrip);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    // The local port to connect to; 0 when the relay could not start.
    int port() const { return m_port; }

private:
    void run();

    std::string m_host;
    int m_targetPort;
    std::chrono::nanoseconds m_oneWay;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    std::thread m_thread;
};
