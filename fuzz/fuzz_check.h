#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// A property every input must keep. A broken one stops the run with a message, so the fuzzer keeps the input as a
// crash and the replay fails on it.
#define FUZZ_REQUIRE(condition)                                                                                        \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            qFatal("property broken: %s (%s:%d)", #condition, __FILE__, __LINE__);                                     \
    } while (0)

inline QByteArray inputBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QString inputText(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input's characters laid into the blank positions of an edit mask whose "9"s take a digit or a blank, as a
// masked field holds them: a digit stays, anything else is a blank; the other mask characters are literals.
inline QString maskedText(const QString& input, QStringView mask) {
    QString text;
    qsizetype next = 0;
    for (const QChar m : mask) {
        if (m != u'9') {
            text += m;
            continue;
        }
        const QChar c = next < input.size() ? input.at(next++) : QChar(u' ');
        text += (c >= u'0' && c <= u'9') ? c : QChar(u' ');
    }
    return text;
}
