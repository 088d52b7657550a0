/*
 * Cuts a script into statements line by line, then executes them in script order through one
 * Query, whose SQL text is cleared before each statement.
 */
#include "sql_script.h"

#include "query.h"

namespace gi {

QStringList splitSqlScript(const QString& script) {
    QStringList statements;
    QString current;
    for (const QString& rawLine : script.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u"--"))
            continue;
        if (!current.isEmpty())
            current += u'\n';
        current += line;
        // Only the line's last character is tested, so "a; b;" stays one statement, "a; b", and a
        // lone ";" adds nothing.
        if (line.endsWith(u';')) {
            current.chop(1);
            if (!current.trimmed().isEmpty())
                statements.append(current.trimmed());
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

void runSqlScript(Connection& connection, const QString& script) {
    Query query(&connection);
    for (const QString& statement : splitSqlScript(script)) {
        query.SQL().Clear();
        query.SQL().Add(statement);
        query.ExecSQL();
    }
}

} // namespace gi
