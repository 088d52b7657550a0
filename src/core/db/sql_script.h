#pragma once

#include <QStringList>

namespace gi {

class Connection;

// Splits an SQL script into statements: a ";" at the end of a line ends a statement; lines starting with "--"
// and blank lines are skipped.
QStringList splitSqlScript(const QString& script);

// Runs every statement of a script, each on its own (DDL is committed as it runs on every server).
void runSqlScript(Connection& connection, const QString& script);

} // namespace gi
