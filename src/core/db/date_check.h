#pragma once

#include <QString>

namespace gi {

class Connection;

// The statements compare the database's dates with dates written as literals in the configured recording format
// ("Data_gravacao"). A format the server does not read as the dates it holds makes every figure wrong without an
// error: a literal compared as text takes in every date, one read month first shifts every period.
namespace DateCheck {

// Empty when dates written in `recordingFormat` compare with the server's dates as the dates they are; otherwise
// why not. On PostgreSQL and Firebird the server must read two dates written in the format as those dates; on
// SQLite, which keeps dates as text, the format must sort as the dates do and read a date the database holds.
QString recordingProblem(Connection& connection, const QString& recordingFormat);

// Empty when the program can show its dates and months in `displayFormat` (day, month and four-digit year split
// by "/", as the period lists read them); otherwise why not.
QString displayProblem(const QString& displayFormat);

} // namespace DateCheck

} // namespace gi
