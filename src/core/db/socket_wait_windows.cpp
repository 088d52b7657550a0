/*
 * Waits on one socket through WSAPoll and turns its result bits into SocketWait.
 */
#include "socket_wait.h"

#include <winsock2.h>

namespace gi {

// libpq hands out its SOCKET as an int
SocketWait waitForSocket(int socket, bool writable, int timeoutMs) {
    WSAPOLLFD fd{static_cast<SOCKET>(socket), static_cast<SHORT>(writable ? POLLIN | POLLOUT : POLLIN), 0};
    SocketWait wait;
    // A timeout returns 0, not SOCKET_ERROR, so it leaves failed false and the other flags too.
    wait.failed = WSAPoll(&fd, 1, timeoutMs) == SOCKET_ERROR;
    wait.broken = (fd.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
    wait.readable = (fd.revents & POLLIN) != 0;
    return wait;
}

void shutDownSocket(int socket) {
    ::shutdown(static_cast<SOCKET>(socket), SD_BOTH);
}

} // namespace gi
