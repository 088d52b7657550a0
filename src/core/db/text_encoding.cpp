/*
 * Converts database text between bytes and QString, and maps the names of character sets to the
 * kind that picks the conversion. UTF-8 goes through Qt's own functions; the other sets go one
 * byte to one UTF-16 unit through decodeByte and encodeChar, which read the same two tables in
 * opposite directions. The tables hold only the places where a set departs from ISO 8859-1, whose
 * bytes equal their code points, so whatever they don't list passes through by value.
 */
#include "text_encoding.h"

#include <array>

namespace gi {

namespace {

// Windows-1252 from 0x80 to 0x9F; 0 where the code page leaves the byte undefined (read as the C1 control).
constexpr std::array<char16_t, 32> kWin1252High = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// ISO 8859-15 differs from ISO 8859-1 in eight places.
struct Swap {
    unsigned char byte;
    char16_t unicode;
};
// Every unicode value here lies above 0xFF, so none equals another entry's byte and encodeChar can
// test both in one pass, in any order.
constexpr std::array<Swap, 8> kLatin9 = {{{0xA4, 0x20AC},
                                          {0xA6, 0x0160},
                                          {0xA8, 0x0161},
                                          {0xB4, 0x017D},
                                          {0xB8, 0x017E},
                                          {0xBC, 0x0152},
                                          {0xBD, 0x0153},
                                          {0xBE, 0x0178}}};

char16_t decodeByte(TextEncoding::Kind kind, unsigned char b) {
    if (kind == TextEncoding::Kind::Win1252 && b >= 0x80 && b < 0xA0 && kWin1252High[b - 0x80] != 0)
        return kWin1252High[b - 0x80];
    if (kind == TextEncoding::Kind::Latin9)
        for (const Swap& s : kLatin9)
            if (s.byte == b)
                return s.unicode;
    return b;
}

// Gives the byte for one UTF-16 unit, or -1 when the set has none.
int encodeChar(TextEncoding::Kind kind, char16_t c) {
    if (kind == TextEncoding::Kind::Win1252) {
        // Zero entries are skipped, or U+0000 would match the undefined slot of 0x81.
        for (std::size_t i = 0; i < kWin1252High.size(); ++i)
            if (kWin1252High[i] != 0 && kWin1252High[i] == c)
                return int(0x80 + i);
        // U+0081 goes back to byte 0x81, which is undefined, but U+0080 gives -1, since byte 0x80
        // already means U+20AC.
        return c < 0x100 && !(c >= 0x80 && c < 0xA0 && kWin1252High[c - 0x80] != 0) ? c : -1;
    }
    if (kind == TextEncoding::Kind::Latin9) {
        for (const Swap& s : kLatin9) {
            if (s.unicode == c)
                return s.byte;
            if (s.byte == c)
                return -1; // that byte holds another letter here
        }
    }
    return c < 0x100 ? c : -1;
}

} // namespace

std::optional<TextEncoding> TextEncoding::named(const QString& name) {
    // "iso-8859-15" and "ISO8859_15" both become "ISO885915"; blanks inside the name stay and
    // prevent a match.
    QString n = name.trimmed().toUpper();
    n.remove(u'-');
    n.remove(u'_');
    if (n == u"UTF8" || n == u"UNICODE" || n == u"UNICODEFSS")
        return TextEncoding(Kind::Utf8);
    if (n == u"WIN1252" || n == u"WINDOWS1252" || n == u"CP1252")
        return TextEncoding(Kind::Win1252);
    if (n == u"ISO88591" || n == u"LATIN1")
        return TextEncoding(Kind::Latin1);
    if (n == u"ISO885915" || n == u"LATIN9")
        return TextEncoding(Kind::Latin9);
    return std::nullopt;
}

// Each name offered must be one that named() accepts.
QStringList TextEncoding::commonNames() {
    return {QStringLiteral("WIN1252"), QStringLiteral("ISO8859_1"), QStringLiteral("UTF8"),
            QStringLiteral("ISO8859_15")};
}

QString TextEncoding::postgresName() const {
    switch (m_kind) {
    case Kind::Win1252:
        return QStringLiteral("WIN1252");
    case Kind::Latin1:
        return QStringLiteral("LATIN1");
    case Kind::Latin9:
        return QStringLiteral("LATIN9");
    case Kind::Utf8:
        break;
    }
    return QStringLiteral("UTF8");
}

QString TextEncoding::decode(QByteArrayView bytes) const {
    if (m_kind == Kind::Utf8)
        return QString::fromUtf8(bytes);
    // Left uninitialized because the loop writes every position.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(decodeByte(m_kind, static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray TextEncoding::encode(const QString& text) const {
    if (m_kind == Kind::Utf8)
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int b = encodeChar(m_kind, c.unicode());
        bytes.append(b < 0 ? '?' : char(b));
    }
    return bytes;
}

// Of the decoding paths here, only UTF-8 can produce U+FFFD; the single-byte tables never yield
// it.
QString undecodedTextWarning() {
    return QStringLiteral(
        "Há textos do banco de dados que não estão no conjunto de caracteres da conexão e aparecem com o "
        "caractere \"\uFFFD\". Informe em Conjunto_de_caracteres, na seção [DataBase] da configuração, o conjunto "
        "em que o banco guarda os textos (por exemplo WIN1252 ou ISO8859_1).");
}

} // namespace gi
