#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace gi {

class Connection;
struct StatementResult;

// One column of the current row. NULL, and any field of an empty result, reads as empty text or 0.
class Field {
public:
    Field() = default;
    Field(QVariant value, bool isDate);

    bool isNull() const;
    QString AsString() const; // dates as text in the display date format
    double AsFloat() const;
    qint64 AsInteger() const;
    QDateTime AsDateTime() const;
    QDate asDate() const;
    QVariant AsVariant() const { return m_value; }

private:
    QVariant m_value;
    bool m_isDate = false;
};

// The statement text of a query: lines added one by one, joined by line breaks.
class SqlLines {
public:
    void Clear() { m_lines.clear(); }
    void Add(const QString& line) { m_lines.append(line); }
    qsizetype Count() const { return m_lines.size(); }
    QString text() const { return m_lines.join(u'\n'); }

private:
    QStringList m_lines;
};

// A statement run on the program's connection; every failure raises DatabaseError.
class Query {
public:
    explicit Query(Connection* connection = nullptr);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setConnection(Connection* connection) { m_connection = connection; }
    Connection* connection() const { return m_connection; }

    SqlLines& SQL() { return m_sql; }
    const SqlLines& SQL() const { return m_sql; }

    // Runs the statement and stands on the first row; an empty result stands at end of data.
    void Open();
    // Closes the query, makes `lines` its statement and runs it.
    void Open(const QStringList& lines);
    // Opens `lines` as Open does, for a statement whose rows decide which statements follow it. While a build
    // records its statements, an answer not known yet ends the recording pass there (BatchRoundEnds), so that no
    // statement is recorded from a guessed empty answer; the pass runs again once this one is answered.
    void OpenDeciding(const QStringList& lines);
    // Runs `lines` and gives the first column of the first row, then closes the query.
    Field FirstField(const QStringList& lines);
    bool Active() const { return m_active; }
    void setActive(bool active);
    void Close();
    // Runs a statement that returns no rows.
    void ExecSQL();
    // The rows the last ExecSQL changed.
    int rowsAffected() const { return m_rowsAffected; }

    bool Eof() const { return m_eof; }
    void Next();
    void First();
    qint64 rowsRead() const { return m_rowsRead; }

    // A column by name (case-insensitive) or by position in the select list.
    Field FieldByName(const QString& name) const;
    Field Fields(int index) const;
    int FieldCount() const;
    QStringList fieldNames() const;

private:
    QSqlQuery& prepareQuery();
    void execute();
    void fetch();
    void finishTrace();
    Field fieldAt(int index) const;
    // Stands on the first row of a result taken from the connection's batch (an empty one while recording).
    void openAnswered(std::shared_ptr<const StatementResult> answer);

    Connection* m_connection = nullptr;
    SqlLines m_sql;
    std::optional<QSqlQuery> m_query;
    std::shared_ptr<const StatementResult> m_answer; // set instead of m_query for a statement answered by a batch
    qsizetype m_answerRow = 0;
    mutable QHash<QString, int> m_columns; // lower-cased name → position, filled by the first read by name
    QList<bool> m_dateColumns;
    bool m_active = false;
    bool m_eof = true;
    qint64 m_rowsRead = 0;
    int m_rowsAffected = 0;
    double m_elapsedMs = 0;
    QString m_tracedSql;
};

} // namespace gi
