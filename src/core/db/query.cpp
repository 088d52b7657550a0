/*
 * Runs one SQL text at a time and reads its rows forward, as Field values that convert what the
 * driver gave into what the caller asks for. Open either takes an answer from the connection's
 * StatementBatch or sends the text through prepareQuery and execute, then stands on the first row.
 * Next, First and the field readers follow whichever of m_answer and m_query is set, and Close
 * drops both. Failures to run or read a statement come out as DatabaseError.
 */
#include "query.h"

#include "connection.h"
#include "core/Generic.h"
#include "core/formats.h"
#include "database_error.h"
#include "sql_trace.h"
#include "statement_batch.h"
#include "statement_watchdog.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include <cmath>

namespace gi {

namespace {

// SQLite keeps DATE columns as ISO text; a value of exactly that shape is read as a date.
bool isIsoDateText(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return false;
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return iso.match(value.toString()).hasMatch();
}

// Whether `sql` holds a second statement after a ";": what lies inside string literals ('' doubled, as every
// connection reads them), quoted names and comments does not count. A server that takes several statements in one
// text (PostgreSQL's simple protocol) must never see more than the one the program wrote.
bool holdsSecondStatement(const QString& sql) {
    // Set by a ";" outside quotes and comments. "SELECT 1; -- end" stays a single statement, while
    // "SELECT 1; DELETE FROM t" returns true at the D.
    bool ended = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            // to the closing quote; a doubled quote stays inside
            for (++i; i < sql.size(); ++i) {
                // In 'a''b;c' the second quote is followed by another, so both are skipped and the
                // ";" stays inside the literal. An unclosed quote runs to the end of the text and
                // ends both loops.
                if (sql.at(i) == c) {
                    if (i + 1 < sql.size() && sql.at(i + 1) == c)
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-') {
            i = sql.indexOf(u'\n', i);
            if (i < 0)
                break;
        } else if (c == u'/' && i + 1 < sql.size() && sql.at(i + 1) == u'*') {
            i = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                break;
            ++i;
        } else if (c == u';') {
            ended = true;
        } else if (ended && !c.isSpace()) {
            return true;
        }
    }
    return false;
}

} // namespace

// The flag normally comes from the column's type; text of ISO shape sets it too, so that AsString
// shows it in the display format.
Field::Field(QVariant value, bool isDate) : m_value(std::move(value)), m_isDate(isDate) {
    if (!m_isDate && isIsoDateText(m_value))
        m_isDate = true;
}

bool Field::isNull() const {
    return m_value.isNull() || !m_value.isValid();
}

QDate Field::asDate() const {
    if (isNull())
        return {};
    switch (m_value.typeId()) {
    case QMetaType::QDate:
        return m_value.toDate();
    case QMetaType::QDateTime:
        return m_value.toDateTime().date();
    default:
        break;
    }
    // Only the first ten characters are tried as ISO, so "2024-05-01 13:45:00" gives 1 May 2024.
    // Failing that, the whole text is tried in the display format.
    const QString text = m_value.toString().trimmed();
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        date = parseDate(text, Generic::displayDateFormat()).value_or(QDate());
    return date;
}

QString Field::AsString() const {
    if (isNull())
        return {};
    if (m_isDate || m_value.typeId() == QMetaType::QDate)
        return formatDate(asDate(), Generic::displayDateFormat());
    if (m_value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = m_value.toDateTime();
        QString text = formatDate(dt.date(), Generic::displayDateFormat());
        // A time of midnight is left out, so a timestamp holding only a date reads like a date.
        if (dt.time() != QTime(0, 0))
            text += u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
        return text;
    }
    return m_value.toString();
}

// Null and blank text count as 0; other text that is not a number throws.
double Field::AsFloat() const {
    if (isNull())
        return 0.0;
    if (m_value.typeId() == QMetaType::QString) {
        bool ok = false;
        const double v = m_value.toString().trimmed().toDouble(&ok);
        if (!ok && !m_value.toString().trimmed().isEmpty())
            throw DatabaseError(QStringLiteral("'%1' não é um valor numérico válido").arg(m_value.toString()));
        return ok ? v : 0.0;
    }
    return m_value.toDouble();
}

namespace {
// A whole number read from a real column; one beyond 64 bits is refused rather than wrapped.
qint64 wholeNumber(double d, const QString& text) {
    // Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4.
    const double rounded = std::nearbyint(d);
    // The limit lies just under 2^63, which keeps the cast defined. The test is negated so that
    // NaN, for which each comparison is false, is refused as well.
    if (!(std::fabs(rounded) < 9.2e18))
        throw DatabaseError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return static_cast<qint64>(rounded);
}
} // namespace

qint64 Field::AsInteger() const {
    if (isNull())
        return 0;
    switch (m_value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return wholeNumber(m_value.toDouble(), m_value.toString());
    case QMetaType::QString: {
        const QString text = m_value.toString().trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        // Integer parsing comes first because a double holds only 53 bits: 9007199254740993 would
        // lose its last digit. Text such as "12.7" fails here and is rounded to 13 below.
        const qint64 v = text.toLongLong(&ok);
        if (ok)
            return v;
        const double d = text.toDouble(&ok);
        if (!ok)
            throw DatabaseError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
        return wholeNumber(d, text);
    }
    default:
        return m_value.toLongLong();
    }
}

QDateTime Field::AsDateTime() const {
    if (isNull())
        return {};
    if (m_value.typeId() == QMetaType::QDateTime)
        return m_value.toDateTime();
    const QDate date = asDate();
    return date.isValid() ? date.startOfDay() : QDateTime();
}

Query::Query(Connection* connection) : m_connection(connection) {}

Query::~Query() {
    finishTrace();
}

void Query::setActive(bool active) {
    if (active)
        Open();
    else
        Close();
}

// Leaves a new query that has not run yet; the forward-only choice must be made before exec to
// take effect.
QSqlQuery& Query::prepareQuery() {
    Close();
    if (m_connection == nullptr)
        throw DatabaseError(QStringLiteral("Consulta sem conexão com o Servidor de Dados."));
    m_query.emplace(m_connection->newQuery());
    // On PostgreSQL a forward-only result streams row by row and blocks every other statement on the connection
    // until it is read to the end; a window that runs a second statement per row needs the whole result at once.
    m_query->setForwardOnly(m_connection->backend() != Backend::PostgreSql);
    return *m_query;
}

void Query::execute() {
    const QString sql = m_sql.text();
    if (holdsSecondStatement(sql)) {
        m_query.reset();
        const QString message =
            QStringLiteral("O comando tem mais de uma instrução SQL e não foi enviado ao Servidor de Dados.");
        SqlTrace::record(sql + QStringLiteral("\n-- error: ") + message, 0, 0);
        throw DatabaseError(message);
    }
    SqlTrace::Timer timer;
    bool ran = false, timedOut = false;
    {
        // Limits the watch to the exec call. Its flags are read inside the block because the
        // watchdog ends with it, and fetching rows later is not timed by it.
        const StatementWatchdog watchdog(
            StatementWatchdog::actionsFor(m_connection->database(), m_connection->backend()), m_connection->deadline());
        ran = m_query->exec(sql);
        timedOut = watchdog.fired();
        if (watchdog.aborted())
            m_connection->noteAbandoned();
    }
    if (!ran) {
        // The text is taken before the reset, which destroys the query holding the error.
        const QString message = m_connection->failureText(m_query->lastError(), timedOut);
        m_query.reset();
        SqlTrace::record(sql + QStringLiteral("\n-- error: ") + message, timer.elapsedMs(), 0);
        throw DatabaseError(message);
    }
    m_elapsedMs = timer.elapsedMs();
    // The trace is not written yet: finishTrace records it later, with the fetch time and row
    // count added.
    if (SqlTrace::enabled())
        m_tracedSql = sql;
    m_rowsRead = 0;
}

void Query::Open() {
    if (m_connection && !m_connection->stillWanted())
        throw StatementsCancelled();
    if (StatementBatch* batch = m_connection ? m_connection->batch() : nullptr) {
        const QString sql = m_sql.text();
        // A ready answer is used whatever the batch's mode, so only statements without one are
        // recorded or sent.
        if (auto answer = batch->take(sql)) {
            openAnswered(std::move(answer));
            return;
        }
        // The statement is noted for later and opened over an empty result, so the caller's row
        // loop simply does not run.
        if (batch->mode() == StatementBatch::Mode::Recording) {
            batch->record(sql);
            openAnswered(std::make_shared<const StatementResult>());
            return;
        }
        // Once the batch has timed out, further statements fail with the same message instead of
        // each waiting in turn.
        if (!batch->timedOut().isEmpty()) {
            SqlTrace::record(sql + QStringLiteral("\n-- not sent: ") + batch->timedOut(), 0, 0);
            throw DatabaseError(batch->timedOut());
        }
    }
    prepareQuery();
    execute();
    const QSqlRecord record = m_query->record();
    m_columns.clear(); // names are mapped when a field is first read by name
    m_dateColumns.clear();
    // One flag per column; the length of this list also serves as the column count for Fields and
    // FieldCount.
    for (int i = 0; i < record.count(); ++i)
        m_dateColumns.append(record.field(i).metaType().id() == QMetaType::QDate);
    m_active = true;
    fetch();
}

void Query::openAnswered(std::shared_ptr<const StatementResult> answer) {
    Close();
    m_answer = std::move(answer);
    m_dateColumns = m_answer->dateColumns;
    m_answerRow = 0;
    m_rowsRead = m_answer->rows.isEmpty() ? 0 : 1;
    m_eof = m_answer->rows.isEmpty();
    m_active = true;
}

void Query::fetch() {
    SqlTrace::Timer timer;
    // next() is false both at the end and on a failure. Checking the error keeps a broken read
    // from passing for a shorter result.
    m_eof = !m_query->next();
    if (!m_eof)
        ++m_rowsRead;
    else if (m_query->lastError().isValid())
        throw DatabaseError(m_connection->failureText(m_query->lastError()));
    m_elapsedMs += timer.elapsedMs();
}

void Query::Next() {
    if (!m_active || m_eof)
        return;
    if (m_answer) {
        // With three rows the index goes to 1, then 2, and reaching 3 sets m_eof.
        m_eof = ++m_answerRow >= m_answer->rows.size();
        m_rowsRead += m_eof ? 0 : 1;
        return;
    }
    fetch();
}

void Query::First() {
    if (!m_active)
        throw DatabaseError(QStringLiteral("Consulta fechada."));
    if (m_answer) {
        m_answerRow = 0;
        m_eof = m_answer->rows.isEmpty();
        return;
    }
    if (m_rowsRead <= 1)
        return;
    // forward-only results are read again from the start
    finishTrace();
    // The statement is sent again, so the rows can differ from the first reading. Its trace had to
    // be written before this, because execute restarts the time and the row count.
    m_query->finish();
    execute();
    fetch();
}

// Clearing the text makes a second call do nothing, so Close and the destructor can both call it.
void Query::finishTrace() {
    if (!m_tracedSql.isEmpty()) {
        SqlTrace::record(m_tracedSql, m_elapsedMs, m_rowsRead);
        m_tracedSql.clear();
    }
}

void Query::Open(const QStringList& lines) {
    Close();
    m_sql.Clear();
    for (const QString& line : lines)
        m_sql.Add(line);
    Open();
}

// For a caller whose next statements depend on this result. During recording a placeholder has no
// rows to decide on, so the round is ended by the exception unless the batch holds a real answer.
void Query::OpenDeciding(const QStringList& lines) {
    Open(lines);
    const StatementBatch* batch = m_connection ? m_connection->batch() : nullptr;
    if (batch != nullptr && batch->mode() == StatementBatch::Mode::Recording && m_answer && !batch->take(m_sql.text()))
        throw BatchRoundEnds();
}

// The Field keeps its own value, so it outlives Close. A result without rows gives a null Field.
Field Query::FirstField(const QStringList& lines) {
    Open(lines);
    const Field field = Fields(0);
    Close();
    return field;
}

// m_sql is kept, so the same text can be opened again.
void Query::Close() {
    finishTrace();
    m_query.reset();
    m_answer.reset();
    m_active = false;
    m_eof = true;
    m_columns.clear();
    m_dateColumns.clear();
}

void Query::ExecSQL() {
    if (m_connection && !m_connection->stillWanted())
        throw StatementsCancelled();
    // a statement with effects must not run during a build's recording pass, nor be skipped by it
    if (m_connection && m_connection->batch() && m_connection->batch()->mode() == StatementBatch::Mode::Recording)
        throw BatchNotRecordable();
    prepareQuery();
    m_rowsAffected = 0;
    execute();
    // Must be read before the query is reset.
    m_rowsAffected = m_query->numRowsAffected();
    finishTrace();
    m_query.reset();
}

// Past the last row the value is null but keeps the column's date flag. Text goes through the
// connection's checkText before it is handed out.
Field Query::fieldAt(int index) const {
    if (m_answer) {
        const QVariant value = m_eof ? QVariant() : m_answer->rows.at(m_answerRow).value(index);
        if (m_connection && value.typeId() == QMetaType::QString)
            m_connection->checkText(value.toString());
        return Field(value, m_dateColumns.value(index));
    }
    if (m_eof || !m_query)
        return Field(QVariant(), m_dateColumns.value(index));
    const QVariant value = m_query->value(index);
    if (value.typeId() == QMetaType::QString)
        m_connection->checkText(value.toString());
    return Field(value, m_dateColumns.value(index));
}

Field Query::FieldByName(const QString& name) const {
    if (m_answer) {
        // a recorded statement has no columns yet: every field reads empty
        if (m_answer->names.isEmpty())
            return Field();
        for (int i = 0; i < m_answer->names.size(); ++i)
            if (m_answer->names[i].compare(name, Qt::CaseInsensitive) == 0)
                return fieldAt(i);
        throw DatabaseError(QStringLiteral("Campo '%1' não encontrado").arg(name));
    }
    if (m_columns.isEmpty() && m_query) {
        const QSqlRecord record = m_query->record();
        for (int i = 0; i < record.count(); ++i) {
            const QString lower = record.fieldName(i).toLower();
            // The first of two equal names wins, as in the search through m_answer: after "SELECT
            // a.id, b.id" the name id means column 0.
            if (!m_columns.contains(lower))
                m_columns.insert(lower, i);
        }
    }
    const auto it = m_columns.constFind(name.toLower());
    if (it == m_columns.cend())
        throw DatabaseError(QStringLiteral("Campo '%1' não encontrado").arg(name));
    return fieldAt(*it);
}

Field Query::Fields(int index) const {
    // A recorded placeholder has no columns, so the range check would reject even index 0.
    if (m_answer && m_answer->names.isEmpty())
        return Field();
    if (index < 0 || index >= m_dateColumns.size())
        throw DatabaseError(QStringLiteral("Campo de índice %1 fora do resultado").arg(index));
    return fieldAt(index);
}

int Query::FieldCount() const {
    return static_cast<int>(m_dateColumns.size());
}

QStringList Query::fieldNames() const {
    if (m_answer)
        return m_answer->names;
    QStringList names;
    if (m_query) {
        const QSqlRecord record = m_query->record();
        for (int i = 0; i < record.count(); ++i)
            names.append(record.fieldName(i));
    }
    return names;
}

} // namespace gi
