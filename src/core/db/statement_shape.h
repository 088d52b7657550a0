#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

namespace gi {

// A statement written as a template whose quoted values are parameters ($1, $2, …), with those values in order
// (UTF-8). The statements of a chart differ only in such values, period after period, so they share a few
// templates, which PostgreSQL parses once and plans at most a few times.
struct StatementShape {
    QString text;
    QByteArrayList values;
};

// Only a quoted value that stands as an operand becomes a parameter: one after a comparison, an opening
// parenthesis, a comma, AND, BETWEEN or LIKE; any other quoted text stays in the template. Null for a statement
// that is not read safely this way: one with a comment, a dollar sign (its own parameters or dollar quoting), a
// semicolon, a quote right after a letter or digit (E'…', N'…' and the like) or right before one, an unclosed quote,
// or more values than the protocol takes.
std::optional<StatementShape> statementShape(const QString& sql);

} // namespace gi
