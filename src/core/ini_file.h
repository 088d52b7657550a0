#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

namespace gi {

// A configuration file read with Windows INI rules: section and key names are case-insensitive, values are
// trimmed (a matching pair of surrounding quotes is removed), lines starting with ";" are comments, the first
// occurrence of a key wins. Lines end with CR LF, LF or CR alone; each line is read as UTF-8, or as Windows-1252
// when it is not valid UTF-8.
class IniFile {
public:
    explicit IniFile(const QString& path);
    // The file's content already read.
    static IniFile fromBytes(const QByteArray& bytes);

    bool exists() const { return m_exists; }
    // Empty when the file was read or does not exist; otherwise why it cannot be read as a configuration (a
    // folder, a device or pipe, no permission, UTF-16 text, binary data), as the end of a sentence naming it.
    const QString& problem() const { return m_problem; }
    // The value of the key, or an empty text when the file, section or key is missing.
    QString value(const QString& section, const QString& key) const;

    // One line's bytes: UTF-8 when valid, otherwise Windows-1252.
    static QString decode(const QByteArray& bytes);

    // `text` (a configuration file's) with the keys of `section` set to the values given: a key's first line in the
    // section is replaced, a missing key is added at the end of the section, a missing section at the end of the
    // text. Every other line (comments, other keys and sections) stays as it was.
    static QString withValues(const QString& text, const QString& section,
                              const QList<std::pair<QString, QString>>& values);

private:
    IniFile() = default;
    void read(const QByteArray& bytes);

    bool m_exists = false;
    QString m_problem;
    QHash<QString, QHash<QString, QString>> m_sections; // lower-cased section → lower-cased key → value
};

} // namespace gi
