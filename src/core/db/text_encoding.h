#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace gi {

// The character set of a database's text, as `Conjunto_de_caracteres` names it with the servers' own names
// (WIN1252, ISO8859_1 or LATIN1, ISO8859_15 or LATIN9, UTF8). Qt 6.4's converters know no Windows code page, so the
// single-byte sets are tables of our own.
class TextEncoding {
public:
    enum class Kind { Utf8, Win1252, Latin1, Latin9 };

    TextEncoding() = default;
    // The encoding a name gives (case and blanks aside); nullopt for a name the program does not know.
    static std::optional<TextEncoding> named(const QString& name);
    // The names the connection dialog offers, most common first.
    static QStringList commonNames();

    Kind kind() const { return m_kind; }
    bool isUtf8() const { return m_kind == Kind::Utf8; }
    // PostgreSQL's name for it (client_encoding).
    QString postgresName() const;

    QString decode(QByteArrayView bytes) const;
    // A character the set cannot hold becomes "?".
    QByteArray encode(const QString& text) const;

private:
    explicit TextEncoding(Kind kind) : m_kind(kind) {}
    Kind m_kind = Kind::Utf8;
};

// Whether `text` holds the replacement character a driver puts for bytes that are not valid in its encoding.
inline bool holdsUndecodedText(const QString& text) {
    return text.contains(QChar(QChar::ReplacementCharacter));
}

// The warning for text read with replacement characters while `Conjunto_de_caracteres` is blank.
QString undecodedTextWarning();

} // namespace gi
