// Statements read as templates with their quoted operands as parameters, on any text: reading never throws, the
// template with its values quoted back in is the statement again, and other values put in the same places give the
// same template.
#include "fuzz_check.h"

#include "core/db/statement_shape.h"

using namespace gi;

namespace {

// The template with each $N replaced by value N quoted as a statement quotes it; quoted text left in the template
// is copied as it stands.
QString withValues(const QString& text, const QStringList& values) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\'' || text[i] == u'"') {
            // a doubled quote inside reads as a close and an open, which copies the same characters
            const qsizetype close = text.indexOf(text[i], i + 1);
            FUZZ_REQUIRE(close > i);
            out += QStringView(text).sliced(i, close - i + 1);
            i = close;
            continue;
        }
        if (text[i] != u'$') {
            out += text[i];
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && text[end].isDigit())
            ++end;
        const qsizetype n = QStringView(text).sliced(i + 1, end - i - 1).toLongLong();
        FUZZ_REQUIRE(n >= 1 && n <= values.size());
        out += u'\'' + QString(values[n - 1]).replace(u'\'', QStringLiteral("''")) + u'\'';
        i = end - 1;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString sql = inputText(data, size);
    try {
        const std::optional<StatementShape> shape = statementShape(sql);
        if (!shape)
            return 0;
        QStringList values;
        for (const QByteArray& v : shape->values)
            values << QString::fromUtf8(v);
        FUZZ_REQUIRE(withValues(shape->text, values) == sql);

        // values with quotes, blanks and words of their own in the same places: the same template
        QStringList others;
        for (const QString& v : values)
            others << QStringLiteral("x' AND '") + v + QStringLiteral("''");
        const std::optional<StatementShape> again = statementShape(withValues(shape->text, others));
        FUZZ_REQUIRE(again && again->text == shape->text);
        QStringList read;
        for (const QByteArray& v : again->values)
            read << QString::fromUtf8(v);
        FUZZ_REQUIRE(read == others);
    } catch (...) {
        qFatal("reading a statement's shape threw");
    }
    return 0;
}
