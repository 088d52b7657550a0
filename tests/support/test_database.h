#pragma once

#include "core/db/connection.h"

#include <QTemporaryDir>

#include <memory>

// A fresh, empty database on the server the test run names (GI_TEST_BACKEND: sqlite, postgres or firebird),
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

    gi::Backend backend() const { return m_backend; }
    // Empty when the database is ready; otherwise why it could not be made.
    const QString& error() const { return m_error; }
    gi::ConnectionSettings settings() const { return m_settings; }

    // A new connection to this database.
    std::unique_ptr<gi::Connection> connect() const;
    // Runs a script of statements (see splitSqlScript) on a connection of its own.
    void load(const QString& script) const;
    void loadFile(const QString& path) const;
    // A configuration file for the program pointing at this database (dates spliced as yyyy-mm-dd).
    QString writeIni(const QString& folder) const;

private:
    bool runIsql(const QString& script);

    gi::Backend m_backend;
    gi::ConnectionSettings m_settings;
    QString m_error;
    QString m_name;
    QTemporaryDir m_dir;
};
