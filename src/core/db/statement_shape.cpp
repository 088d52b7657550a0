#include "statement_shape.h"

namespace gi {

namespace {

constexpr qsizetype kMaxParameters = 65535;

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Whether a quoted value that follows `before` (the statement up to the quote) stands as an operand.
bool operandPosition(QStringView before) {
    qsizetype end = before.size();
    while (end > 0 && before[end - 1].isSpace())
        --end;
    if (end == 0)
        return false;
    const QChar last = before[end - 1];
    if (last == u'=' || last == u'<' || last == u'>' || last == u'(' || last == u',')
        return true;
    qsizetype start = end;
    while (start > 0 && isWordChar(before[start - 1]))
        --start;
    const QStringView word = before.sliced(start, end - start);
    for (const char* keyword : {"AND", "BETWEEN", "LIKE"})
        if (word.compare(QLatin1StringView(keyword), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

std::optional<StatementShape> statementShape(const QString& sql) {
    StatementShape shape;
    shape.text.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'$' || c == u';' || (c == u'-' && i + 1 < n && sql[i + 1] == u'-') ||
            (c == u'/' && i + 1 < n && sql[i + 1] == u'*'))
            return std::nullopt;
        if (c == u'"') { // a quoted name, copied as it is ("" inside stands for one quote)
            const qsizetype close = sql.indexOf(u'"', i + 1);
            if (close < 0)
                return std::nullopt;
            shape.text += QStringView(sql).sliced(i, close - i + 1);
            i = close;
            continue;
        }
        if (c != u'\'') {
            shape.text += c;
            continue;
        }
        if (i > 0 && isWordChar(sql[i - 1]))
            return std::nullopt;
        // the quoted value, '' inside standing for one quote
        QString value;
        qsizetype j = i + 1;
        for (;; ++j) {
            if (j >= n)
                return std::nullopt;
            if (sql[j] == u'\'') {
                if (j + 1 < n && sql[j + 1] == u'\'') {
                    value += u'\'';
                    ++j;
                    continue;
                }
                break;
            }
            value += sql[j];
        }
        // a word right after the value would run into the parameter's number ('1'2 is no $12)
        if (j + 1 < n && isWordChar(sql[j + 1]))
            return std::nullopt;
        if (operandPosition(QStringView(sql).first(i))) {
            if (shape.values.size() == kMaxParameters)
                return std::nullopt;
            shape.values.append(value.toUtf8());
            shape.text += u'$' + QString::number(shape.values.size());
        } else {
            shape.text += QStringView(sql).sliced(i, j - i + 1);
        }
        i = j;
    }
    return shape;
}

} // namespace gi
