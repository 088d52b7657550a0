/*
 * Reads configuration text into a lookup by section and key, and edits such text while keeping its
 * other lines. The constructor turns away folders, devices and unreadable files; read() then
 * refuses UTF-16 and binary bytes, cuts the rest into lines, decodes each one and stores its
 * settings for value(). The reader and withValues() both classify lines with parseLine, so they
 * agree on what a section or setting is. Once a problem is recorded, no section is stored and
 * value() returns empty texts.
 */
#include "ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace gi {

namespace {

// Windows-1252 code points for bytes 0x80–0x9F; the other bytes are Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString stripQuotes(const QString& value) {
    // The length check keeps a value that is one lone quote mark, whose first and last characters
    // are the same one. Only the outer pair goes.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// What one line of a configuration file is, read the same way by the reader and by the writer of values.
struct Line {
    enum class Kind { Other, Section, Setting } kind = Kind::Other;
    QString name; // the section's or the key's name, lower-cased
    QString value;
};

Line parseLine(const QString& text) {
    const QStringView line = QStringView(text).trimmed();
    if (line.isEmpty() || line.startsWith(u';'))
        return {};
    if (line.startsWith(u'[')) {
        const qsizetype close = line.indexOf(u']');
        // Without a closing bracket, close is -1 and a length of -1 makes mid() take the rest of
        // the line as the name. For "[ Db ]" close is 5, so the four characters " Db " are taken
        // and become "db".
        return {Line::Kind::Section, line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString().toLower(), {}};
    }
    // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c".
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return {};
    return {Line::Kind::Setting, line.left(eq).trimmed().toString().toLower(),
            stripQuotes(line.mid(eq + 1).trimmed().toString())};
}

} // namespace

QString IniFile::decode(const QByteArray& bytes) {
    // Stateless makes a character cut off at the end of the bytes an error instead of holding it
    // for a next call, so that line also falls back to Windows-1252. ConvertInitialBom keeps the
    // byte order mark in the text, hence its removal by hand below.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    // The failed attempt may have left replacement characters, so the text is rebuilt from the
    // bytes, one character for each.
    text.clear();
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

IniFile::IniFile(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return;
    m_exists = true;
    // a pipe or device is never opened: reading one could wait for ever
    if (info.isDir()) {
        m_problem = QStringLiteral("é uma pasta, não um arquivo.");
        return;
    }
    if (!info.isFile()) {
        m_problem = QStringLiteral("não é um arquivo comum.");
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_problem = QStringLiteral("não pode ser lido (%1).").arg(file.errorString());
        return;
    }
    read(file.readAll());
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    ini.read(bytes);
    return ini;
}

void IniFile::read(const QByteArray& bytes) {
    m_exists = true;
    // UTF-16 by its byte order mark, or by the zero bytes of its first two characters of plain text
    const bool zeroHalves = bytes.size() >= 4 && ((bytes[0] != 0 && bytes[1] == 0 && bytes[2] != 0 && bytes[3] == 0) ||
                                                  (bytes[0] == 0 && bytes[1] != 0 && bytes[2] == 0 && bytes[3] != 0));
    // This must come before the test for null bytes, which plain text in UTF-16 would also fail,
    // with a less helpful message.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || zeroHalves) {
        m_problem = QStringLiteral("está gravado em UTF-16: grave-o em UTF-8.");
        return;
    }
    if (bytes.contains('\0')) {
        m_problem = QStringLiteral("tem bytes nulos: não é um arquivo de texto.");
        return;
    }
    QByteArray lines = bytes;
    lines.replace("\r\n", "\n").replace('\r', '\n');
    // Null until the first header, so settings above it are ignored. Adding a section may move the
    // hash's contents, but the pointer is taken again at each header and stays valid until the
    // next.
    QHash<QString, QString>* section = nullptr;
    for (const QByteArray& bytesOfLine : lines.split('\n')) {
        const Line line = parseLine(decode(bytesOfLine));
        if (line.kind == Line::Kind::Section) {
            // a repeated section adds to the first one; its keys never replace earlier ones
            section = &m_sections[line.name];
        } else if (line.kind == Line::Kind::Setting && section != nullptr && !section->contains(line.name)) {
            section->insert(line.name, line.value);
        }
    }
}

QString IniFile::value(const QString& section, const QString& key) const {
    const auto s = m_sections.constFind(section.trimmed().toLower());
    if (s == m_sections.cend())
        return {};
    return s->value(key.trimmed().toLower());
}

QString IniFile::withValues(const QString& text, const QString& section,
                            const QList<std::pair<QString, QString>>& values) {
    // A final line break leaves an empty last piece, dropped here because the return adds one line
    // break back.
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    const QString wanted = section.trimmed().toLower();
    qsizetype start = -1, end = lines.size(); // the section's lines: (start, end)
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line line = parseLine(lines.at(i));
        if (line.kind != Line::Kind::Section)
            continue;
        // Tested before the name, so the next header ends the section even if it repeats the same
        // name. A key found only in a later repetition is added to the first section, where read()
        // meets it first.
        if (start >= 0) {
            end = i;
            break;
        }
        if (line.name == wanted)
            start = i;
    }
    if (start < 0) {
        if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
            lines << QString();
        lines << u'[' + section + u']';
        start = lines.size() - 1;
        end = lines.size();
    }
    for (const auto& [key, value] : values) {
        bool set = false;
        for (qsizetype i = start + 1; i < end && !set; ++i) {
            const Line line = parseLine(lines.at(i));
            if (line.kind == Line::Kind::Setting && line.name == key.trimmed().toLower()) {
                lines[i] = key + u'=' + value;
                set = true;
            }
        }
        if (!set) {
            // after the section's last setting, before the blank lines that part it from the next
            qsizetype at = end;
            // With "[a]", "x=1", "", "[b]", end is 3 and the new line goes in at 2. The header
            // itself is never passed, and end then grows by one so that the next value searches
            // the whole section.
            while (at - 1 > start && lines.at(at - 1).trimmed().isEmpty())
                --at;
            lines.insert(at, key + u'=' + value);
            ++end;
        }
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace gi
