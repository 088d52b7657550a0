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

// What the keyring holds under a key.
struct Entry {
    enum class State { Stored, Missing, Unavailable };
    State state = State::Unavailable;
    QString password; // Stored: the password
    QString why;      // Unavailable: the keyring's own words
};
Entry lookUp(const QString& key);

// What a prompt for the database password is told, and what it answers.
struct Request {
    QString text;             // why the password is asked for, a whole sentence
    bool offerToKeep = false; // the keyring works but holds no password for this server and user yet
};
struct Answer {
    QString password;
    bool keep = false; // to be kept in the keyring, under the connection's key, once it has connected
};
// Asks the user for the password; nothing when the user declines.
using Prompt = std::function<std::optional<Answer>(const Request&)>;

// The password of a configuration that keeps it in the keyring: from the keyring (`keep` false: it is there), or
// from `prompt` when the keyring holds none for this server and user (offering to keep the typed one) or cannot be
// reached (saying why).
std::optional<Answer> passwordFor(const QString& user, const QString& host, int port, const QString& database,
                                  const Prompt& prompt);

} // namespace Keyring
