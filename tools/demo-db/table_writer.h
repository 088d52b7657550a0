#pragma once

#include "core/db/connection.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

// The tables of a schema script, as far as the generator needs them: column names and kinds.
enum class ColumnKind { Text, Integer, Decimal, Date };

struct SchemaColumn {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    int scale = 0;  // decimals of a NUMERIC column
    int length = 0; // characters of a VARCHAR/CHAR column, 0 when unknown
};

struct SchemaTable {
    QString name;
    std::vector<SchemaColumn> columns;
    const SchemaColumn* column(const QString& name) const;
};

class DemoSchema {
public:
    // Reads a script of CREATE TABLE and CREATE INDEX statements (see splitSqlScript).
    explicit DemoSchema(const QString& script);

    // Every statement but the CREATE INDEX ones, in script order.
    const QStringList& tableStatements() const { return m_tableStatements; }
    const QStringList& indexStatements() const { return m_indexStatements; }
    const std::vector<SchemaTable>& tables() const { return m_tables; }
    const SchemaTable* table(const QString& name) const;

private:
    QStringList m_tableStatements;
    QStringList m_indexStatements;
    std::vector<SchemaTable> m_tables;
};

// A fixed-point number: units × 10^-scale.
struct Decimal {
    qint64 units = 0;
    int scale = 0;
};

using Cell = std::variant<std::monostate, qint64, Decimal, QString, QDate>;

inline Cell money(qint64 cents) {
    return Decimal{cents, 2};
}
inline Cell decimal(qint64 units, int scale) {
    return Decimal{units, scale};
}

class TableWriter;

// Where the generated rows go: one connection, its transaction, and the writers of the tables being filled.
// SQLite gets prepared statements with bound values; PostgreSQL multi-row INSERTs and Firebird EXECUTE BLOCKs
// with the values spliced as literals (dates in the given format), so that a remote load is not one round trip
// per row.
class DemoSink {
public:
    DemoSink(gi::Connection& connection, const DemoSchema& schema, QString dateFormat);
    ~DemoSink();
    DemoSink(const DemoSink&) = delete;
    DemoSink& operator=(const DemoSink&) = delete;

    gi::Connection& connection() { return m_connection; }
    gi::Backend backend() const { return m_backend; }
    const DemoSchema& schema() const { return m_schema; }
    const QString& dateFormat() const { return m_dateFormat; }

    // Called with the number of rows written so far, every hundred thousand rows.
    void setProgress(std::function<void(qint64)> progress) { m_progress = std::move(progress); }

    // Flushes every writer and commits when enough rows are pending; call between units of work.
    void checkpoint();
    // Flushes and commits everything.
    void finish();

private:
    friend class TableWriter;
    void attach(TableWriter* writer);
    void detach(TableWriter* writer);
    void rowsWritten(qint64 rows);
    void ensureTransaction();
    void commit();

    gi::Connection& m_connection;
    const DemoSchema& m_schema;
    gi::Backend m_backend;
    QString m_dateFormat;
    std::vector<TableWriter*> m_writers;
    std::function<void(qint64)> m_progress;
    QString m_writerError; // a failure while a writer flushed on its way out
    qint64 m_uncommitted = 0;
    qint64 m_total = 0;
    bool m_inTransaction = false;
};

// Inserts rows into one table. The columns are named once; every row gives their values in that order
// (columns of the table left out get NULL). Rows are checked against the schema's kinds and lengths.
class TableWriter {
public:
    TableWriter(DemoSink& sink, const QString& table, const QStringList& columns);
    ~TableWriter();
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    void add(std::initializer_list<Cell> row) { add(row.begin(), row.size()); }
    void add(const std::vector<Cell>& row) { add(row.data(), row.size()); }
    void flush();
    qint64 rows() const { return m_rows; }
    const QString& table() const { return m_table; }

private:
    void add(const Cell* cells, std::size_t count);
    QVariant boundValue(const Cell& cell, const SchemaColumn& column) const;
    QString literal(const Cell& cell, const SchemaColumn& column) const;
    void check(const Cell& cell, const SchemaColumn& column) const;

    DemoSink& m_sink;
    QString m_table;
    std::vector<SchemaColumn> m_columns;
    QString m_insertHead; // INSERT INTO T (a, b, …)
    std::optional<QSqlQuery> m_prepared;
    QString m_batch;
    int m_batchRows = 0;
    qint64 m_rows = 0;
    qint64 m_unreported = 0;
};
