#include "connection.h"
#include "connection_pool.h"
#include "database_error.h"
#include "pg_handle.h"
#include "pg_text.h"
#include "socket_wait.h"
#include "sql_trace.h"
#include "statement_batch.h"
#include "statement_shape.h"
#include "statement_watchdog.h"

#include <QSqlDriver>
#include <QSqlError>

#include <functional>
#include <libpq-fe.h>

namespace gi {

namespace {

using Results = QList<std::optional<StatementResult>>;

QString batchPlace(qsizetype index, qsizetype count) {
    return QStringLiteral("batch %1/%2").arg(index + 1).arg(count);
}

// Flushes what libpq holds to send, reading what the server answers meanwhile so that neither side stalls on a
// full buffer. False when the connection failed.
bool flushAll(PGconn* conn) {
    for (;;) {
        const int left = PQflush(conn);
        if (left == 0)
            return true;
        if (left < 0)
            return false;
        const SocketWait wait = waitForSocket(PQsocket(conn), true, -1);
        if (wait.failed || wait.broken)
            return false;
        if (wait.readable && PQconsumeInput(conn) == 0)
            return false;
    }
}

// Waits until the next result can be read without blocking, asking `wanted` every tenth of a second; when it says
// no, asks the server once to cancel what it is running (the statement then fails and the pipeline aborts the rest).
void waitForAnswer(PGconn* conn, const std::function<bool()>& wanted, bool& cancelled) {
    while (PQisBusy(conn)) {
        if (waitForSocket(PQsocket(conn), false, 100).failed || PQconsumeInput(conn) == 0)
            return; // PQgetResult reports the failure
        if (!cancelled && !wanted()) {
            cancelled = true;
            if (PGcancel* cancel = PQgetCancel(conn)) {
                char why[256];
                PQcancel(cancel, why, sizeof why);
                PQfreeCancel(cancel);
            }
        }
    }
}

// How a pipelined batch travelled: how many of its statements went as executions of a prepared template, and how
// many templates there were.
struct Prepared {
    qsizetype statements = 0;
    qsizetype templates = 0;
};

// One message of a pipeline, in the order sent: a template prepared, a statement, or a template released.
struct Message {
    enum Kind { Prepare, Statement, Release } kind;
    qsizetype index; // of the statement, or of the template
};

QByteArray templateName(qsizetype index) {
    return "gi_batch_" + QByteArray::number(index);
}
QByteArray releaseOf(qsizetype index) {
    return "DEALLOCATE " + templateName(index);
}

// The statements of a pipeline, each with the template it is sent through (-1: as written), the values of its
// parameters, and the templates' texts and parameter counts.
struct Templates {
    QList<qsizetype> of;
    QList<QByteArrayList> values;
    QList<QByteArray> texts;
    QList<int> parameters;
};

// The templates of the statements from `from` on. A template serves two statements or more; quoted values become
// parameters only where the server reads backslashes as plain text, and only outside a transaction block, where a
// template the server refuses can abort nothing of the caller's.
Templates templatesFor(PGconn* conn, const QStringList& statements, qsizetype from, bool wanted) {
    Templates t;
    const qsizetype count = statements.size() - from;
    t.of.fill(-1, count);
    t.values.resize(count);
    const char* plainStrings = PQparameterStatus(conn, "standard_conforming_strings");
    if (!wanted || plainStrings == nullptr || qstrcmp(plainStrings, "on") != 0 ||
        PQtransactionStatus(conn) != PQTRANS_IDLE)
        return t;
    QHash<QString, QList<qsizetype>> users;
    QList<QString> order;
    for (qsizetype i = 0; i < count; ++i) {
        std::optional<StatementShape> shape = statementShape(statements[from + i]);
        if (!shape)
            continue;
        QList<qsizetype>& list = users[shape->text];
        if (list.isEmpty())
            order.append(shape->text);
        list.append(i);
        t.values[i] = std::move(shape->values);
    }
    for (const QString& text : order) {
        const QList<qsizetype>& list = users[text];
        if (list.size() < 2)
            continue;
        for (qsizetype i : list)
            t.of[i] = t.texts.size();
        t.texts.append(text.toUtf8());
        t.parameters.append(int(t.values[list.first()].size()));
    }
    return t;
}

// Sends the statements from `from` on in pipeline mode with one Sync and appends their results in order. Results
// stop at the first statement that failed (or was not answered); a template the server refused stops them too and
// sets `refused`, the statements from there on being still unsent as written. Every template prepared is released
// again, and the connection is left out of pipeline mode and idle.
void runPipeline(PGconn* conn, const QStringList& statements, qsizetype from, bool useTemplates,
                 const TextEncoding& encoding, Results& results, Prepared& prepared, bool& refused,
                 const std::function<bool()>& wanted, bool& cancelled, bool& timedOut) {
    refused = false;
    if (PQpipelineStatus(conn) != PQ_PIPELINE_OFF || PQisBusy(conn) || PQstatus(conn) != CONNECTION_OK)
        return;
    const Templates templates = templatesFor(conn, statements, from, useTemplates);
    if (PQsetnonblocking(conn, 1) != 0)
        return;
    if (PQenterPipelineMode(conn) == 0) {
        PQsetnonblocking(conn, 0);
        return;
    }
    QList<Message> sent;
    // per template: its preparation sent, made on the server, and released there
    QList<bool> sentPrepare(templates.texts.size(), false), made(templates.texts.size(), false),
        released(templates.texts.size(), false);
    bool sending = true;
    for (qsizetype i = from; i < statements.size() && sending; ++i) {
        const qsizetype t = templates.of[i - from];
        if (t < 0) {
            const QByteArray text = encoding.encode(statements[i]);
            sending = PQsendQueryParams(conn, text.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 0;
        } else {
            const QByteArray name = templateName(t);
            if (!sentPrepare[t]) {
                sentPrepare[t] = true;
                sending = PQsendPrepare(conn, name.constData(), templates.texts[t].constData(), templates.parameters[t],
                                        nullptr) != 0;
                if (!sending)
                    break;
                sent.append({Message::Prepare, t});
            }
            const QByteArrayList& values = templates.values[i - from];
            QList<const char*> pointers;
            pointers.reserve(values.size());
            for (const QByteArray& v : values)
                pointers.append(v.constData());
            sending = PQsendQueryPrepared(conn, name.constData(), int(values.size()), pointers.constData(), nullptr,
                                          nullptr, 0) != 0;
        }
        if (sending)
            sent.append({Message::Statement, i});
    }
    for (qsizetype t = 0; t < sentPrepare.size() && sending; ++t)
        if (sentPrepare[t]) {
            sending = PQsendQueryParams(conn, releaseOf(t).constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 0;
            if (sending)
                sent.append({Message::Release, t});
        }
    const bool synced = PQpipelineSync(conn) != 0 && flushAll(conn);
    PQsetnonblocking(conn, 0);

    SqlTrace::Timer timer;
    double previous = 0;
    bool failed = !synced;
    for (qsizetype m = 0; m < sent.size() && synced; ++m) {
        const Message message = sent[m];
        // Each message's results end with a null. A connection on which Qt's driver read a forward-only statement
        // row by row can stay in libpq's single-row mode for the first statement here: its rows then come one
        // result each before the closing one.
        std::optional<StatementResult> result;
        bool readable = true, ok = true;
        waitForAnswer(conn, wanted, cancelled);
        while (PGresult* r = PQgetResult(conn)) {
            const ExecStatusType status = PQresultStatus(r);
            if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_SINGLE_TUPLE) {
                if (message.kind == Message::Statement) {
                    std::optional<StatementResult> part = pgResult(r, encoding);
                    if (!part)
                        readable = false;
                    else if (!result)
                        result = std::move(part);
                    else
                        result->rows.append(std::move(part->rows));
                }
            } else {
                ok = false;
                // 57014: the server ended the statement at its statement_timeout, or at the watchdog's cancel
                const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
                if (!cancelled && state != nullptr && qstrcmp(state, "57014") == 0)
                    timedOut = true;
            }
            PQclear(r);
        }
        if (PQstatus(conn) != CONNECTION_OK)
            break;
        if (message.kind == Message::Release) {
            released[message.index] = ok;
            continue;
        }
        if (message.kind == Message::Prepare)
            made[message.index] = ok && !failed;
        if (failed)
            continue; // the rest are aborted by the server: read them away up to the Sync
        if (!ok) {
            failed = true;
            refused = message.kind == Message::Prepare;
            continue;
        }
        if (message.kind == Message::Prepare)
            continue;
        if (!readable)
            result.reset(); // read differently than the live statement would: it runs live
        const double now = timer.elapsedMs();
        if (result) {
            SqlTrace::record(statements[message.index], now - previous, result->rows.size(),
                             batchPlace(message.index, statements.size()));
            if (templates.of[message.index - from] >= 0)
                ++prepared.statements;
        }
        previous = now;
        results.append(std::move(result));
    }
    // read up to the Sync, which leaves the connection idle again
    while (PGresult* r = PQgetResult(conn)) {
        const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (sync)
            break;
    }
    PQexitPipelineMode(conn);
    // templates whose release the failure aborted are released now, so the next batch can prepare them again
    for (qsizetype t = 0; t < made.size(); ++t) {
        if (made[t] && !released[t] && PQstatus(conn) == CONNECTION_OK)
            PQclear(PQexec(conn, releaseOf(t).constData()));
        if (made[t])
            ++prepared.templates;
    }
}

// Sends every statement pipelined. When the server refuses a template (a quoted value it cannot type as a
// parameter), the statements from there on go again as written, in a pipeline of their own. The templates hold
// their values as UTF-8: text in another encoding goes as written. `timedOut`: a statement ran out of time, on the
// server or at the watchdog.
Results runPipelined(PGconn* conn, const QStringList& statements, const TextEncoding& encoding, Prepared& prepared,
                     bool& timedOut, const std::function<bool()>& wanted) {
    Results results;
    bool refused = false, cancelled = false;
    runPipeline(conn, statements, 0, encoding.isUtf8(), encoding, results, prepared, refused, wanted, cancelled,
                timedOut);
    if (refused && !cancelled && !timedOut)
        runPipeline(conn, statements, results.size(), false, encoding, results, prepared, refused, wanted, cancelled,
                    timedOut);
    return results;
}

// Reads the statements on the main connection, sharing them with the pool when there is one, and traces each
// answer in statement order once every connection is done.
Results runRead(const QSqlDatabase& db, ConnectionPool* pool, const QStringList& statements, Prepared& prepared,
                ReadLimit& limit) {
    QList<TimedAnswer> answers =
        pool ? pool->run(db, statements, limit) : readStatements(db, statements, 0, statements.size(), limit);
    Results results;
    results.reserve(answers.size());
    for (qsizetype i = 0; i < answers.size(); ++i) {
        TimedAnswer& a = answers[i];
        QString place = batchPlace(i, statements.size());
        if (a.connection > 0)
            place += QStringLiteral(" (pool %1)").arg(a.connection);
        SqlTrace::record(statements[i], a.ms, a.result.rows.size(), place);
        prepared.statements += a.prepared ? 1 : 0;
        results.append(std::move(a.result));
    }
    return results;
}

} // namespace

PGconn* pgConnection(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Qt names the type by the structure behind libpq's typedef
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

void Connection::sendBatch(StatementBatch& batch) {
    const QStringList& statements = batch.statements();
    SqlTrace::Timer timer;
    const QSqlDatabase db = database();
    PGconn* pg = m_backend == Backend::PostgreSql ? pgConnection(db) : nullptr;
    // the pool sees only what is committed: inside a transaction of the main connection it reads one by one there
    ConnectionPool* pool = m_inTransaction ? nullptr : m_pool.get();
    SqlTrace::mark(QStringLiteral("batch of %1 statements, %2")
                       .arg(statements.size())
                       .arg(pg     ? QStringLiteral("pipelined")
                            : pool ? QStringLiteral("shared with the extra connections")
                                   : QStringLiteral("one by one")));
    Prepared prepared;
    ReadLimit limit{m_backend, deadline()};
    Results results;
    if (pg) {
        const StatementWatchdog watchdog(StatementWatchdog::actionsFor(db, m_backend), limit.deadline);
        results = runPipelined(pg, statements, m_encoding, prepared, limit.timedOut, [this] { return stillWanted(); });
        limit.timedOut = limit.timedOut || watchdog.fired();
        limit.aborted = watchdog.aborted() || PQstatus(pg) != CONNECTION_OK;
    } else {
        results = runRead(db, pool, statements, prepared, limit);
    }
    qsizetype answered = 0;
    for (const auto& r : results)
        answered += r ? 1 : 0;
    QString end = QStringLiteral("end of batch: %1 of %2 answered, %3 ms")
                      .arg(answered)
                      .arg(statements.size())
                      .arg(timer.elapsedMs(), 0, 'f', 3);
    if (prepared.templates > 0)
        end += QStringLiteral(", %1 through %2 prepared statements").arg(prepared.statements).arg(prepared.templates);
    else if (prepared.statements > 0) // each connection prepares the shapes of its own share
        end += QStringLiteral(", %1 through prepared statements").arg(prepared.statements);
    SqlTrace::mark(end);
    batch.answerWith(std::move(results));
    if (limit.timedOut) {
        // the statement that ran out of time is not sent again, nor anything after it: the build ends here; the
        // next statement opens the connection again, whatever the server still does with the one given up
        m_lost = true;
        QString message = timeLimitText();
        if (limit.aborted)
            message += QStringLiteral("\nA conexão com o Servidor de Dados foi perdida.");
        batch.timeOut(message);
    }
}

} // namespace gi
