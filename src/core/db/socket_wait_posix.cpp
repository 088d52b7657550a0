/*
 * Waits on one socket with poll and turns its result bits into SocketWait; after a timeout revents
 * is 0, so all three flags stay false.
 */
#include "socket_wait.h"

#include <poll.h>
#include <sys/socket.h>

namespace gi {

SocketWait waitForSocket(int socket, bool writable, int timeoutMs) {
    pollfd fd{socket, static_cast<short>(writable ? POLLIN | POLLOUT : POLLIN), 0};
    SocketWait wait;
    wait.failed = poll(&fd, 1, timeoutMs) < 0;
    wait.broken = (fd.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
    wait.readable = (fd.revents & POLLIN) != 0;
    return wait;
}

void shutDownSocket(int socket) {
    ::shutdown(socket, SHUT_RDWR);
}

} // namespace gi
