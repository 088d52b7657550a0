#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace gi {
class Connection;
} // namespace gi

// What to generate. The same seed and span always give the same rows, whatever the server.
struct DemoOptions {
    static constexpr std::uint64_t kDefaultSeed = 20240229;

    double scale = 1.0; // multiplies the fleet and everything that follows from it
    std::uint64_t seed = kDefaultSeed;
    // The last month of the span (any day of it); invalid: the current month.
    QDate lastMonth;
    // Number of complete months before the last one.
    int months = 24;
    // Today, for the default span (invalid: the system date).
    QDate today;
    // The DDL to load (see defaultSchemaPath); creates the tables, and the indexes after the rows.
    QString schemaScript;
    // Format of dates spliced into SQL (PostgreSQL and Firebird loads); SQLite gets bound values.
    QString dateFormat = QStringLiteral("yyyy-mm-dd");
    // Progress lines for the terminal.
    std::function<void(const QString&)> progress;
};

struct DemoSpan {
    QDate first;
    QDate last;
};

// First and last day: the given number of complete months before the last month, and the last month up to today
// when it is the current month, or whole when it was given.
DemoSpan demoSpan(const DemoOptions& options);

struct DemoResult {
    DemoSpan span;
    std::vector<std::pair<QString, std::int64_t>> rowCounts; // every table of the schema, in schema order
};

// Creates the tables of options.schemaScript on an empty database, fills them and creates the indexes.
// Database failures raise DatabaseError; a schema that lacks a table or column the generator fills raises
// std::runtime_error.
DemoResult generateDemoData(gi::Connection& connection, const DemoOptions& options);

// schema.sql beside the executable, or in share/gestao-indicadores/ once installed, otherwise the one in the source
// tree.
QString defaultSchemaPath();
// Reads a schema file; std::runtime_error when it cannot be read.
QString readSchemaFile(const QString& path);

// The small demo the window and chain suites run on: scale 0.05, `months` complete months up to June 2024.
DemoResult generateSmallDemo(gi::Connection& connection, int months);

// The demo login.
inline constexpr auto kDemoUser = "DEMO";
inline constexpr auto kDemoPassword = "1234";
