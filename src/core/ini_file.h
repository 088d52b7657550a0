#pragma once

#include <QHash>
#include <QString>

namespace gi {

// A configuration file read with Windows INI rules: section and key names are case-insensitive, values are
// trimmed (a matching pair of surrounding quotes is removed), lines starting with ";" are comments, the first
// occurrence of a key wins. The file is read as UTF-8, or as Windows-1252 when it is not valid UTF-8.
class IniFile {
public:
    explicit IniFile(const QString& path);
    // The file's content already read.
    static IniFile fromBytes(const QByteArray& bytes);

    bool exists() const { return m_exists; }
    // The value of the key, or an empty text when the file, section or key is missing.
    QString value(const QString& section, const QString& key) const;

    static QString decode(const QByteArray& bytes);

private:
    IniFile() = default;
    void read(const QByteArray& bytes);

    bool m_exists = false;
    QHash<QString, QHash<QString, QString>> m_sections; // lower-cased section → lower-cased key → value
};

} // namespace gi
