// The configuration file reader on any bytes: it never throws, and whatever follows a key cannot change what the
// key reads.
#include "fuzz_check.h"

#include "core/ini_file.h"

#include <QStringDecoder>

using namespace gi;
using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = inputBytes(data, size);
    try {
        const IniFile ini = IniFile::fromBytes(bytes);
        FUZZ_REQUIRE(ini.exists());
        (void)ini.value(QStringLiteral("DataBase"), QStringLiteral("Protocolo"));

        // the first occurrence of a key wins, whatever lines come after it; what follows may make the whole file
        // one the reader refuses (binary data), and a refused file gives no value at all
        const IniFile first = IniFile::fromBytes("[Geral]\r\n  Chave = \" v \" \r\n" + bytes);
        FUZZ_REQUIRE(first.value(QStringLiteral(" GERAL "), QStringLiteral("chave")) ==
                     (first.problem().isEmpty() ? u" v "_qs : QString()));

        // UTF-8 is read as it is (less a byte order mark); anything else as Windows-1252, one character a byte
        const QString text = IniFile::decode(bytes);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString asUtf8 = utf8(bytes);
        if (!utf8.hasError()) {
            const QByteArray bom("\xEF\xBB\xBF");
            FUZZ_REQUIRE(text.toUtf8() == (bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes));
        } else {
            FUZZ_REQUIRE(text.size() == bytes.size());
        }
    } catch (...) {
        qFatal("the configuration reader threw");
    }
    return 0;
}
