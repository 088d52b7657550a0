#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace gi {

class Connection;

// One statement's answer read whole: its column names, which columns hold dates, and its rows.
struct StatementResult {
    QStringList names;
    QList<bool> dateColumns;
    QList<QVariantList> rows;
};

// The statements of a chart build gathered before they are sent. While recording, every statement a Query opens on
// the connection is noted and answered with an empty result; once sent, each statement is answered from its result
// by its exact text, each recorded occurrence once. A statement without a result (one never recorded, one that
// failed on the server or came after the failure) runs live, so its error surfaces where it always did.
class StatementBatch {
public:
    enum class Mode { Recording, Answering };

    Mode mode() const { return m_mode; }
    void record(const QString& sql) { m_statements.append(sql); }
    const QStringList& statements() const { return m_statements; }
    // Switches to answering with the results by statement index. A list shorter than the statements (it stops at a
    // failure) leaves the rest live, and so does an empty entry.
    void answerWith(QList<std::optional<StatementResult>> results);
    // The result of the next recorded occurrence of `sql`, or null when it is to run live.
    std::shared_ptr<const StatementResult> take(const QString& sql);

private:
    Mode m_mode = Mode::Recording;
    QStringList m_statements;
    QHash<QString, QList<std::shared_ptr<const StatementResult>>> m_answers;
};

// Raised while recording by a step that must not run twice (a statement with effects): the build then runs live.
struct BatchNotRecordable {};

// Runs `recordingPass` with the connection recording, sends what it recorded as one batch and keeps the connection
// answering from it until the scope ends. Nothing is batched when the connection's settings turn batching off, on
// SQLite (no round trips to save), or when the pass raises BatchNotRecordable.
class BatchScope {
public:
    template <typename Pass> BatchScope(Connection* connection, Pass&& recordingPass) : m_connection(connection) {
        if (!begin())
            return;
        try {
            recordingPass();
        } catch (...) {
            end(); // anything odd in a pass answered with empty results: build as without batching
            return;
        }
        send();
    }
    ~BatchScope() { end(); }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    bool begin();
    void send();
    void end();

    Connection* m_connection;
    std::unique_ptr<StatementBatch> m_batch;
};

} // namespace gi
