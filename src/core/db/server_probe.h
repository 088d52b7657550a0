#pragma once

#include <QString>

namespace gi {

// The Firebird client waits minutes for a server that accepts the connection and never answers, and its driver takes
// no time limit. Before the driver attaches, this sends the server the opening packet of its protocol (offering no
// protocol version, which a live server refuses at once) and waits for any answer.
namespace ServerProbe {

inline constexpr int kTimeoutMs = 10000;

// The Firebird server a connection reaches: `host` and `port` when a host is given, otherwise the one named inside
// the database ("host:file", "host/port:file", or a URL "inet://host:port/file", "inet4://…", "inet6://[::1]/…"); an
// empty host for a local database (a path, a drive letter "C:").
struct Server {
    QString host;
    int port = 0;
};
Server firebirdServer(const QString& host, int port, const QString& database);

// Empty when the server at host:port answered, refused the connection or could not be reached at all (the driver
// then reports that in its own words); otherwise the message that it did not answer within `timeoutMs`.
QString firebirdSilence(const QString& host, int port, const QString& database, int timeoutMs = kTimeoutMs);

} // namespace ServerProbe

} // namespace gi
