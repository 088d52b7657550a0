#pragma once

#include "core/db/connection.h"

#include <QTemporaryDir>

#include <memory>

// A fresh, empty database on the server the test run names (GI_TEST_BACKEND: sqlite, postgres or firebird, or a
// legacy flavour: postgres-sql_ascii and firebird-none hold WIN1252 text in a database that does not declare it,
// the connection naming it in Conjunto_de_caracteres; postgres-latin1 is a LATIN1 database the server converts),
// dropped again when the object goes. Servers are reached through GI_TEST_PG_* and GI_TEST_FB_*, which the test
// command sets.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    static gi::Backend backendFromEnvironment();
    static QString backendName();
    // The legacy flavour of the run ("sql_ascii", "latin1", "none"), empty for the ordinary databases.
    static QString flavour();

    gi::Backend backend() const { return m_backend; }
    // Empty when the database is ready; otherwise why it could not be made.
    const QString& error() const { return m_error; }
    gi::ConnectionSettings settings() const { return m_settings; }

    // A new connection to this database.
    std::unique_ptr<gi::Connection> connect() const;
    // Runs a script of statements (see splitSqlScript) on a connection of its own.
    void load(const QString& script) const;
    void loadFile(const QString& path) const;
    // A configuration file for the program pointing at this database (dates spliced as yyyy-mm-dd); `port`, when
    // given, is the one the program connects to (a relay's in front of the server), and `extra` lines of [DataBase]
    // follow the connection's.
    QString writeIni(const QString& folder, int port = 0, const QString& extra = {}) const;

    // The encoding the database's text is written in by its own clients (WIN1252 for the legacy flavours).
    gi::TextEncoding clientEncoding() const;
    // Runs `script` with the server's own client (psql, isql-fb) in clientEncoding(); gives what it printed, decoded.
    QString runClient(const QString& script) const;

private:
    bool runIsql(const QString& script);
    QString runProgram(const QString& program, const QStringList& arguments, const QString& script,
                       const QStringList& environment) const;

    gi::Backend m_backend;
    gi::ConnectionSettings m_settings;
    QString m_error;
    QString m_name;
    QTemporaryDir m_dir;
};
