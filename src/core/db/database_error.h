#pragma once

#include <QSqlError>
#include <QString>

#include <stdexcept>

namespace gi {

// The exception the database layer raises for a connection or statement failure, with the server's message.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Raised by Connection::Commit when the connection was lost while the commit was under way: the server may or may
// not have made the transaction's work lasting, and only reading it again tells.
class CommitOutcomeUnknown : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Raised by a statement asked for after its connection's work was cancelled (Connection::setWanted): not a failure,
// nothing to report.
struct StatementsCancelled {};

// The server's text of a Qt SQL error, prefixed by the driver's own text when that adds something.
inline QString sqlErrorText(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (text.isEmpty())
        return driver;
    if (!driver.isEmpty() && !text.contains(driver))
        text = driver + QStringLiteral(": ") + text;
    return text;
}

} // namespace gi
