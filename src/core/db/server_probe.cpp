/*
 * Finds which Firebird server a connection will reach and tests whether it answers at all.
 * firebirdServer takes the server from the given host or from the database string; firebirdSilence
 * connects there, sends one hand-built packet and waits for a reaction. A port of 0 passes between
 * them as "none named" and becomes 3050 when connecting.
 */
#include "server_probe.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QtEndian>

namespace gi {

namespace ServerProbe {
namespace {

void putInt(QByteArray& packet, quint32 value) {
    const quint32 big = qToBigEndian(value);
    packet.append(reinterpret_cast<const char*>(&big), sizeof big);
}

// An XDR opaque string: its length, its bytes, padded to four.
void putBytes(QByteArray& packet, const QByteArray& bytes) {
    putInt(packet, static_cast<quint32>(bytes.size()));
    packet.append(bytes);
    // 5 bytes get (4 - 1) % 4 = 3 zeros; the outer % 4 gives 8 bytes none instead of 4.
    packet.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
}

} // namespace

QString firebirdSilence(const QString& host, int port, const QString& database, int timeoutMs) {
    constexpr quint32 kOpConnect = 1, kOpAttach = 19, kConnectVersion3 = 3, kArchGeneric = 1;
    const int target = port > 0 ? port : 3050;
    QTcpSocket socket;
    socket.connectToHost(host, static_cast<quint16>(target));
    // Each wait below gets the full timeoutMs, so the whole probe can last longer than that.
    if (!socket.waitForConnected(timeoutMs)) {
        if (socket.error() != QAbstractSocket::SocketTimeoutError)
            return {}; // refused or unknown host: the driver says so
        return QStringLiteral("O Servidor de Dados %1:%2 não respondeu em %3 segundos.")
            .arg(host)
            .arg(target)
            .arg(timeoutMs / 1000);
    }
    QByteArray packet;
    putInt(packet, kOpConnect);
    putInt(packet, kOpAttach);
    putInt(packet, kConnectVersion3);
    putInt(packet, kArchGeneric);
    putBytes(packet, database.toUtf8());
    putInt(packet, 0); // no protocol offered
    putBytes(packet, {});
    socket.write(packet);
    socket.waitForBytesWritten(timeoutMs);
    // waitForReadyRead is also false when the peer closes, so the state tells a closed connection
    // from a silent one.
    if (socket.waitForReadyRead(timeoutMs) || socket.state() != QAbstractSocket::ConnectedState)
        return {}; // an answer, or the server closed the connection: either way it is alive
    return QStringLiteral("O Servidor de Dados %1:%2 aceitou a conexão mas não respondeu em %3 segundos.")
        .arg(host)
        .arg(target)
        .arg(timeoutMs / 1000);
}

Server firebirdServer(const QString& host, int port, const QString& database) {
    if (!host.trimmed().isEmpty())
        return {host.trimmed(), port};
    // the URL form: inet://host[:port]/file, inet4://…, inet6://[address][:port]/file
    static const QRegularExpression url(QStringLiteral(R"(^inet[46]?://(\[([^\]]*)\]|([^/:]*))(:([^/]*))?/)"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = url.match(database); m.hasMatch()) {
        const QString server = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
        bool ok = false;
        const int named = m.captured(5).toInt(&ok);
        return {server.isEmpty() ? QStringLiteral("localhost") : server, ok ? named : 0};
    }
    const qsizetype colon = database.indexOf(u':');
    // "C:\…" is a drive, "/…" a local path
    if (colon <= 1 || database.startsWith(u'/'))
        return {};
    const QString server = database.left(colon);
    const qsizetype slash = server.indexOf(u'/');
    if (slash < 0)
        return {server, 0};
    // "db1/3051:/x" gives "db1" and 3051; a port that is not a number gives 0.
    bool ok = false;
    const int named = server.mid(slash + 1).toInt(&ok);
    return {server.left(slash), ok ? named : 0};
}

} // namespace ServerProbe

} // namespace gi
