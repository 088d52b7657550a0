#pragma once

// The socket calls that the PostgreSQL pipeline makes on libpq's connection socket, one implementation per
// platform: socket_wait_posix.cpp (poll, shutdown) and socket_wait_windows.cpp (Winsock).
namespace gi {

struct SocketWait {
    bool failed = false;   // the wait itself failed
    bool broken = false;   // the socket reports an error or the peer hung up
    bool readable = false; // there is something to read
};

// Waits until the socket can be read (and, with `writable`, also when it can be written), at most `timeoutMs`
// milliseconds (-1: no limit).
SocketWait waitForSocket(int socket, bool writable, int timeoutMs);

// Ends both directions of the socket, so that a call blocked on it returns at once.
void shutDownSocket(int socket);

} // namespace gi
