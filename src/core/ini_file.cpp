#include "ini_file.h"

#include <QFile>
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
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString IniFile::decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    text.clear();
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

IniFile::IniFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    read(file.readAll());
}

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    ini.read(bytes);
    return ini;
}

void IniFile::read(const QByteArray& bytes) {
    m_exists = true;
    const QString text = decode(bytes);
    QHash<QString, QString>* section = nullptr;
    for (QStringView rawLine : QStringView(text).split(u'\n')) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString().toLower();
            // a repeated section adds to the first one; its keys never replace earlier ones
            section = &m_sections[name];
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (section == nullptr || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toString().toLower();
        if (!section->contains(key))
            section->insert(key, stripQuotes(line.mid(eq + 1).trimmed().toString()));
    }
}

QString IniFile::value(const QString& section, const QString& key) const {
    const auto s = m_sections.constFind(section.trimmed().toLower());
    if (s == m_sections.cend())
        return {};
    return s->value(key.trimmed().toLower());
}

} // namespace gi
