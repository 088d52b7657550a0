#pragma once

#include <QHash>
#include <QList>
#include <QSet>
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

// The statements of a build gathered before they are sent. While recording, every statement a Query opens on the
// connection is noted (once, however often it is opened) and answered with an empty result, unless an earlier
// sending already answered it; once answering, each statement is answered from its result by its exact text, as
// often as it is opened. A statement without a result (one never recorded, one that failed on the server or came
// after the failure, one read differently than the live statement would read it) runs live, so its error surfaces
// where it always did.
class StatementBatch {
public:
    enum class Mode { Recording, Answering };

    Mode mode() const { return m_mode; }
    // Notes `sql` for the next sending, unless it is noted, answered or known to run live already.
    void record(const QString& sql);
    // The statements noted since the last sending.
    const QStringList& statements() const { return m_statements; }
    // Answers the noted statements with the results by index. A list shorter than the statements (it stops at a
    // failure) leaves the rest live, and so does an empty entry.
    void answerWith(QList<std::optional<StatementResult>> results);
    // Whether a sending stopped at a failure: what comes after it runs live.
    bool stopped() const { return m_stopped; }
    // A sending ran out of the build's time: every statement without an answer fails with `message` instead of
    // running live, so that none is sent again.
    void timeOut(const QString& message) {
        m_stopped = true;
        m_timedOut = message;
    }
    const QString& timedOut() const { return m_timedOut; }
    void startAnswering() { m_mode = Mode::Answering; }
    // The result of `sql`, or null when it has none.
    std::shared_ptr<const StatementResult> take(const QString& sql) const { return m_answers.value(sql); }

private:
    Mode m_mode = Mode::Recording;
    QStringList m_statements;
    QSet<QString> m_noted; // recorded ever: sent, waiting or live
    QHash<QString, std::shared_ptr<const StatementResult>> m_answers;
    bool m_stopped = false;
    QString m_timedOut;
};

// Raised while recording by a step that must not run twice (a statement with effects): the build then runs live.
struct BatchNotRecordable {};
// Raised while recording by a statement whose rows decide the next statements and which has no answer yet
// (Query::OpenDeciding): what the pass recorded so far is sent, and the pass runs again.
struct BatchRoundEnds {};

// Runs `recordingPass` with the connection recording and sends what it recorded as one batch; when the pass, run
// again with those answers, opens statements it could not know before (a statement built from another's rows, or
// one past a statement that ended the pass, see BatchRoundEnds), it sends those in a further batch, up to kRounds
// batches in all. Then the connection answers from the batches until the scope ends. Nothing is batched when the
// connection's settings turn batching off, on SQLite (no round trips to save), or when the pass raises
// BatchNotRecordable.
class BatchScope {
public:
    static constexpr int kRounds = 3;

    template <typename Pass> BatchScope(Connection* connection, Pass&& recordingPass) : m_connection(connection) {
        if (!begin())
            return;
        for (int round = 0; round < kRounds; ++round) {
            try {
                recordingPass();
            } catch (const BatchRoundEnds&) {
                // sent below; the next round goes on from the answered statement
            } catch (...) {
                end(); // anything odd in a pass answered with empty results: build as without batching
                return;
            }
            if (!send())
                break;
        }
        m_batch->startAnswering();
    }
    ~BatchScope() { end(); }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    bool begin();
    // Sends what the last pass recorded; false when there was nothing new or the batch stopped at a failure.
    bool send();
    void end();

    Connection* m_connection;
    std::unique_ptr<StatementBatch> m_batch;
};

} // namespace gi
