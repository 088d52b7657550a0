#pragma once

#include <QString>

#include <functional>
#include <optional>

// The database password kept in the desktop session's keyring (the Secret Service), under the program's name and a
// key naming the connection, instead of in a configuration file.
namespace Keyring {

// "usuario@servidor:porta/banco".
QString keyFor(const QString& user, const QString& host, int port, const QString& database);

// Stores the password; empty on success, otherwise why the keyring could not take it (no keyring in this session).
QString store(const QString& key, const QString& password);

// The password stored under `key`; nothing, with the reason in `why`, when there is no keyring or no such entry.
std::optional<QString> read(const QString& key, QString* why);

// Asks the user for the password, told why the keyring could not give it; nothing when the user declines.
using Prompt = std::function<std::optional<QString>(const QString& why)>;
// The password of a configuration that keeps it in the keyring: from the keyring, or, when the keyring cannot give
// it (no keyring in this session, no entry), from `prompt`.
std::optional<QString> passwordFor(const QString& key, const Prompt& prompt);

} // namespace Keyring
