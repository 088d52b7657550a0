#include "connection_pool.h"

#include "sql_trace.h"
#include "statement_shape.h"
#include "statement_watchdog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QWaitCondition>

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace gi {

namespace {

// A Firebird statement as a template whose quoted values are parameters, each typed as text so that the server
// turns it into the compared column's type exactly as it turns a quoted literal; null for a statement that is not
// read safely this way (see statementShape), one without quoted values, or one with a very long value.
std::optional<StatementShape> firebirdTemplate(const QString& sql) {
    constexpr qsizetype kLongestValue = 255;
    std::optional<StatementShape> shape = statementShape(sql);
    if (!shape || shape->values.isEmpty())
        return std::nullopt;
    for (const QByteArray& value : shape->values)
        if (QString::fromUtf8(value).size() > kLongestValue)
            return std::nullopt;
    static const QRegularExpression parameter(QStringLiteral("\\$\\d+"));
    shape->text.replace(parameter, QStringLiteral("CAST(? AS VARCHAR(%1))").arg(kLongestValue));
    return shape;
}

// The columns of a result: their names, and which of them hold dates.
struct Columns {
    QStringList names;
    QList<bool> dates;
};

Columns columnsOf(const QSqlQuery& query) {
    const QSqlRecord record = query.record();
    Columns columns;
    for (int c = 0; c < record.count(); ++c) {
        columns.names.append(record.fieldName(c));
        columns.dates.append(record.field(c).metaType().id() == QMetaType::QDate);
    }
    return columns;
}

// A prepared template of a share and its result's columns, the same for every execution: asking the driver for
// them costs Firebird's driver a statement of its own for every column with decimals (their precision, read from
// the system tables), several round trips each time.
struct Template {
    std::unique_ptr<QSqlQuery> query; // null for a template the server refused
    std::optional<Columns> columns;   // read at its first execution
};

// The prepared templates of a share by their text.
using Templates = std::map<QString, Template>;

// A statement run: its query, and where its template keeps its columns (null for a statement run as written).
struct Run {
    QSqlQuery* query = nullptr; // null when the statement failed
    std::optional<Columns>* columns = nullptr;
};

// Runs `sql` on `db`: on Firebird through the share's prepared template of its shape (prepared at its first use:
// one round trip less for every statement after it), otherwise as written.
Run run(const QSqlDatabase& db, const QString& sql, Templates& templates, std::optional<QSqlQuery>& plain) {
    if (db.driverName() == u"QIBASE") {
        if (const std::optional<StatementShape> shape = firebirdTemplate(sql)) {
            auto found = templates.find(shape->text);
            if (found == templates.end()) {
                auto query = std::make_unique<QSqlQuery>(db);
                query->setForwardOnly(true);
                if (!query->prepare(shape->text))
                    query.reset(); // refused: this shape goes as written from now on
                found = templates.emplace(shape->text, Template{std::move(query), std::nullopt}).first;
            }
            Template& t = found->second;
            if (QSqlQuery* query = t.query.get()) {
                for (qsizetype k = 0; k < shape->values.size(); ++k)
                    query->bindValue(static_cast<int>(k), QString::fromUtf8(shape->values[k]));
                return query->exec() ? Run{query, &t.columns} : Run{};
            }
        }
    }
    plain.emplace(db);
    plain->setForwardOnly(true);
    return plain->exec(sql) ? Run{&*plain, nullptr} : Run{};
}

} // namespace

QList<TimedAnswer> readStatements(const QSqlDatabase& db, const QStringList& statements, qsizetype from, qsizetype to,
                                  ReadLimit& limit) {
    const StatementWatchdog watchdog(StatementWatchdog::actionsFor(db, limit.backend), limit.deadline);
    const auto ranOut = qScopeGuard([&] {
        limit.timedOut = limit.timedOut || watchdog.fired();
        limit.aborted = limit.aborted || watchdog.aborted();
    });
    // one read transaction for the whole share: Firebird's driver otherwise starts and commits one for every
    // statement, two round trips each (a connection already in a transaction keeps it)
    QSqlDatabase reader = db;
    const bool ownTransaction = db.driverName() == u"QIBASE" && to - from > 1 && reader.transaction();
    Templates templates;
    const auto finish = qScopeGuard([&] {
        templates.clear(); // freed before their transaction ends
        if (ownTransaction)
            reader.rollback(); // nothing was written
    });
    QList<TimedAnswer> answers;
    for (qsizetype i = from; i < to; ++i) {
        // past the limit no further statement is started: the watchdog may already have ended the connection
        if (watchdog.fired() || (limit.deadline && std::chrono::steady_clock::now() >= *limit.deadline)) {
            limit.timedOut = true;
            break;
        }
        SqlTrace::Timer timer;
        std::optional<QSqlQuery> plain;
        TimedAnswer answer;
        const Run r = run(db, statements[i], templates, plain);
        QSqlQuery* q = r.query;
        if (q == nullptr)
            break;
        answer.prepared = r.columns != nullptr; // run through a template
        std::optional<Columns> own;
        std::optional<Columns>& columns = r.columns != nullptr ? *r.columns : own;
        if (!columns)
            columns = columnsOf(*q);
        StatementResult& result = answer.result;
        result.names = columns->names;
        result.dateColumns = columns->dates;
        const auto width = static_cast<int>(columns->names.size());
        while (q->next()) {
            QVariantList row;
            row.reserve(width);
            for (int c = 0; c < width; ++c)
                row.append(q->value(c));
            result.rows.append(std::move(row));
        }
        if (q->lastError().isValid())
            break;
        answer.ms = timer.elapsedMs();
        answers.append(std::move(answer));
    }
    return answers;
}

// One pool connection and the thread it lives in. The caller's thread hands it a share of a batch and waits for
// the answers; everything that touches the connection runs in run().
class PoolConnection : public QThread {
public:
    // a share given up by its caller keeps its thread reading well past the watchdog's end of the connection
    static constexpr int kGiveUpSeconds = StatementWatchdog::kGraceSeconds + 1;

    PoolConnection(ConnectionSettings settings, int number) : m_settings(std::move(settings)), m_number(number) {
        m_settings.poolSize = 0; // a pool connection opens no pool of its own
    }
    ~PoolConnection() override { stop(QDeadlineTimer::Forever); }
    PoolConnection(const PoolConnection&) = delete;
    PoolConnection& operator=(const PoolConnection&) = delete;

    // Asks the thread to close its connection and end; true when it ended within `deadline`.
    bool stop(QDeadlineTimer deadline) {
        {
            const QMutexLocker lock(&m_mutex);
            m_stop = true;
            m_changed.wakeAll();
        }
        return wait(deadline);
    }

    // Waits until the connection has been opened or has failed to open; true when it is open and free (not still
    // reading a share given up by its caller).
    bool waitUntilOpened() {
        const QMutexLocker lock(&m_mutex);
        while (m_opening)
            m_changed.wait(&m_mutex);
        return m_open && !m_job;
    }

    // Starts reading statements [from, to) of `statements` within `limit`.
    void post(const QStringList& statements, qsizetype from, qsizetype to, const ReadLimit& limit) {
        const QMutexLocker lock(&m_mutex);
        m_job = Job{statements, from, to, limit};
        m_answered = false;
        m_changed.wakeAll();
    }

    // Waits for the share posted last and gives its answers, which stop at its first failed statement; notes in
    // `limit` whether the share ran out of time. A share still unanswered well past the limit (its connection did
    // not come back from the watchdog's end) is given up: no answers, the limit noted as run out and the connection
    // ended, and the connection is left out of later batches until its thread is back.
    QList<TimedAnswer> takeAnswers(ReadLimit& limit) {
        const QMutexLocker lock(&m_mutex);
        const auto givenUp = limit.deadline ? std::optional(*limit.deadline + std::chrono::seconds(kGiveUpSeconds))
                                            : std::nullopt;
        while (!m_answered) {
            if (!givenUp) {
                m_changed.wait(&m_mutex);
                continue;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                *givenUp - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !m_changed.wait(&m_mutex, QDeadlineTimer(left.count()))) {
                if (m_answered)
                    break;
                limit.timedOut = limit.aborted = true;
                return {};
            }
        }
        limit.timedOut = limit.timedOut || m_limit.timedOut;
        limit.aborted = limit.aborted || m_limit.aborted;
        for (TimedAnswer& a : m_answers)
            a.connection = m_number;
        return std::exchange(m_answers, {});
    }

protected:
    void run() override {
        open();
        QMutexLocker lock(&m_mutex);
        for (;;) {
            while (!m_stop && !m_job)
                m_changed.wait(&m_mutex);
            if (m_stop)
                break;
            const Job job = *m_job;
            lock.unlock();
            ReadLimit limit = job.limit;
            QList<TimedAnswer> answers =
                readStatements(m_connection->database(), job.statements, job.from, job.to, limit);
            // a share that ran out of time, or stopped short on a connection the server no longer answers: open it
            // again, so that the next batch has it back (the main connection reports the loss itself)
            const bool lost = limit.timedOut || (answers.size() < job.to - job.from && !m_connection->serverAnswers());
            lock.relock();
            m_answers = std::move(answers);
            m_limit = limit;
            m_job.reset();
            m_answered = true;
            if (lost) {
                m_open = false;
                m_opening = true;
            }
            m_changed.wakeAll();
            if (lost) {
                lock.unlock();
                open();
                lock.relock();
            }
        }
        lock.unlock();
        m_connection.reset();
    }

private:
    struct Job {
        QStringList statements; // shared, not copied: the caller may give the share up and free its own
        qsizetype from;
        qsizetype to;
        ReadLimit limit;
    };

    // Opens (or opens again) the connection in this thread and tells the waiting side how it went.
    void open() {
        m_connection.reset();
        auto connection = std::make_unique<Connection>();
        connection->setSettings(m_settings);
        bool open = false;
        try {
            connection->connect();
            open = true;
        } catch (...) { // a pool connection that cannot be opened is simply left out
        }
        if (open)
            m_connection = std::move(connection);
        const QMutexLocker lock(&m_mutex);
        m_open = open;
        m_opening = false;
        m_changed.wakeAll();
    }

    ConnectionSettings m_settings;
    const int m_number;
    std::unique_ptr<Connection> m_connection; // touched only by run()

    QMutex m_mutex;
    QWaitCondition m_changed;
    bool m_opening = true;
    bool m_open = false;
    bool m_stop = false;
    std::optional<Job> m_job;
    bool m_answered = true;
    QList<TimedAnswer> m_answers;
    ReadLimit m_limit; // how the share posted last went
};

ConnectionPool::ConnectionPool(const ConnectionSettings& settings, int size) {
    for (int i = 0; i < size; ++i) {
        m_connections.push_back(std::make_unique<PoolConnection>(settings, i + 1));
        m_connections.back()->start();
    }
}

ConnectionPool::~ConnectionPool() {
    const QDeadlineTimer deadline(std::chrono::seconds(PoolConnection::kGiveUpSeconds));
    for (auto& c : m_connections)
        if (!c->stop(deadline))
            // still inside a driver call that never returned, on a server that stopped answering: the thread
            // cannot be ended from outside, so it is left to the process's end rather than waited for forever
            static_cast<void>(c.release());
}

QList<TimedAnswer> ConnectionPool::run(const QSqlDatabase& main, const QStringList& statements, ReadLimit& limit) {
    std::vector<PoolConnection*> open;
    for (const auto& c : m_connections)
        if (c->waitUntilOpened())
            open.push_back(c.get());
    const auto shares = static_cast<qsizetype>(open.size()) + 1;
    const qsizetype count = statements.size();
    const auto shareStart = [&](qsizetype share) { return share * count / shares; };
    // the main connection takes the first share and would otherwise sit idle while the others read
    struct Share {
        PoolConnection* connection;
        qsizetype size;
    };
    std::vector<Share> posted;
    for (qsizetype s = 1; s < shares; ++s) {
        const qsizetype from = shareStart(s), to = shareStart(s + 1);
        if (from == to)
            continue; // fewer statements than connections
        PoolConnection* c = open[static_cast<size_t>(s - 1)];
        c->post(statements, from, to, limit);
        posted.push_back({c, to - from});
    }
    QList<TimedAnswer> answers = readStatements(main, statements, 0, shareStart(1), limit);
    bool complete = answers.size() == shareStart(1);
    for (const Share& share : posted) {
        // taken even after a failure: the statements must not be freed while a thread still reads them
        QList<TimedAnswer> read = share.connection->takeAnswers(limit);
        if (!complete)
            continue;
        complete = read.size() == share.size;
        answers.append(std::move(read));
    }
    return answers;
}

} // namespace gi
