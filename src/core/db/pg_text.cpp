/*
 * Runs statements through libpq on the connection that Qt's QPSQL driver already holds, and turns
 * text-form results into QVariants, with their text passed through a TextEncoding. Both routes
 * meet in pgValue: PgTextResult calls it cell by cell with anyType true, as QSqlQuery asks for
 * data, while pgResult calls it with anyType false and gives up the whole result at the first
 * value refused. A PgTextResult owns one PGresult at a time and frees it before the next statement
 * and on destruction.
 */
#include "pg_text.h"

#include "pg_handle.h"

#include <QDate>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

namespace gi {

namespace {

// PostgreSQL type codes (pg_type oids) of the values read here as Qt's driver reads them.
enum PgType : Oid {
    kBool = 16,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kNumeric = 1700
};

// An invalid QMetaType is the sign of refusal that pgValue tests for. With anyType the same column
// becomes QString: a timestamp, which has no case here, then arrives as the server's own text.
QMetaType metaTypeOf(Oid type, bool anyType) {
    switch (type) {
    case kBool:
        return QMetaType(QMetaType::Bool);
    case kInt8:
        return QMetaType(QMetaType::LongLong);
    case kInt2:
    case kInt4:
        return QMetaType(QMetaType::Int);
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return QMetaType(QMetaType::Double);
    case kDate:
        return QMetaType(QMetaType::QDate);
    case kText:
    case kBpchar:
    case kVarchar:
        return QMetaType(QMetaType::QString);
    default:
        return anyType ? QMetaType(QMetaType::QString) : QMetaType();
    }
}

// The rows of one statement run through libpq on the QPSQL driver's connection.
class PgTextResult : public QSqlResult {
public:
    PgTextResult(const QSqlDriver* driver, PGconn* conn, TextEncoding encoding)
        : QSqlResult(driver), m_conn(conn), m_encoding(encoding) {}
    ~PgTextResult() override { clear(); }
    PgTextResult(const PgTextResult&) = delete;
    PgTextResult& operator=(const PgTextResult&) = delete;

protected:
    // Runs the statement at once and keeps its rows in m_result, so the fetch methods only move an
    // index. The old result and position go first, so that a failed run leaves no earlier row
    // readable.
    bool reset(const QString& sql) override {
        clear();
        setActive(false);
        setAt(QSql::BeforeFirstRow);
        if (m_conn == nullptr) {
            setLastError(
                QSqlError(QStringLiteral("Sem conexão com o Servidor de Dados."), {}, QSqlError::ConnectionError));
            return false;
        }
        // PQexec returns only once the server has finished, so the temporary bytes from encode()
        // live long enough.
        m_result = PQexec(m_conn, m_encoding.encode(sql).constData());
        const ExecStatusType status = PQresultStatus(m_result);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            // This pointer lies inside m_result, so it is copied into the QSqlError before clear()
            // frees the result. PQexec may return null, which PQresultStatus reports as a fatal
            // error; the message then comes from the connection.
            const char* state = PQresultErrorField(m_result, PG_DIAG_SQLSTATE);
            const QString text = m_encoding.decode(m_result ? PQresultErrorMessage(m_result) : PQerrorMessage(m_conn));
            setLastError(QSqlError(QStringLiteral("QPSQL: Unable to create query"), text.trimmed(),
                                   QSqlError::StatementError, QString::fromLatin1(state ? state : "")));
            clear();
            return false;
        }
        setSelect(status == PGRES_TUPLES_OK);
        setActive(true);
        return true;
    }
    QVariant data(int column) override {
        QVariant value;
        if (m_result && at() >= 0)
            pgValue(m_result, at(), column, &value, m_encoding, true);
        return value;
    }
    bool isNull(int column) override { return !m_result || at() < 0 || PQgetisnull(m_result, at(), column); }
    // Qt's default fetchNext and fetchPrevious come through here with the neighbouring index. With
    // three rows, 0 to 2 are accepted and 3 is refused, which ends the caller's loop.
    bool fetch(int row) override {
        if (!m_result || row < 0 || row >= PQntuples(m_result))
            return false;
        setAt(row);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    // An empty result asks for row -1, which fetch refuses.
    bool fetchLast() override { return m_result && fetch(PQntuples(m_result) - 1); }
    int size() override { return m_result && isSelect() ? PQntuples(m_result) : -1; }
    // PQcmdTuples gives an empty string for a command that counts no rows, and that reads as 0.
    int numRowsAffected() override { return m_result ? QByteArray(PQcmdTuples(m_result)).toInt() : -1; }
    QSqlRecord record() const override {
        QSqlRecord record;
        if (!m_result || !isSelect())
            return record;
        for (int c = 0; c < PQnfields(m_result); ++c)
            record.append(QSqlField(m_encoding.decode(PQfname(m_result, c)), metaTypeOf(PQftype(m_result, c), true)));
        return record;
    }
    QVariant handle() const override { return QVariant::fromValue(static_cast<void*>(m_result)); }

private:
    void clear() {
        if (m_result)
            PQclear(m_result);
        m_result = nullptr;
    }

    PGconn* m_conn;
    TextEncoding m_encoding;
    PGresult* m_result = nullptr;
};

} // namespace

// Also returns false when a number or date does not parse: a date of "infinity" gives an invalid
// QDate, so pgResult answers nullopt.
bool pgValue(const PGresult* r, int row, int column, QVariant* value, const TextEncoding& encoding, bool anyType) {
    const QMetaType meta = metaTypeOf(PQftype(r, column), anyType);
    // The type is tested before NULL, so even a NULL in a column of an unhandled type is refused.
    if (!meta.isValid())
        return false;
    // The null keeps its column's type, so callers can still ask the QVariant what it would have
    // held.
    if (PQgetisnull(r, row, column)) {
        *value = QVariant(meta);
        return true;
    }
    const QByteArrayView text(PQgetvalue(r, row, column), PQgetlength(r, row, column));
    bool ok = true;
    switch (meta.id()) {
    case QMetaType::Bool:
        *value = text.startsWith('t');
        break;
    case QMetaType::LongLong:
        *value = text.toByteArray().toLongLong(&ok);
        break;
    case QMetaType::Int:
        *value = text.toByteArray().toInt(&ok);
        break;
    case QMetaType::Double:
        *value = text.toByteArray().toDouble(&ok);
        break; // "NaN" and "Infinity" run live
    case QMetaType::QDate: {
        const QDate date = QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
        ok = date.isValid();
        *value = date;
        break;
    }
    default:
        *value = encoding.decode(text);
        break;
    }
    return ok;
}

// Types are tested only through values, so a result without rows is accepted whatever its columns
// are. The names and date flags are filled first and share the column index.
std::optional<StatementResult> pgResult(const PGresult* r, const TextEncoding& encoding) {
    StatementResult result;
    const int columns = PQnfields(r);
    for (int c = 0; c < columns; ++c) {
        result.names.append(encoding.decode(PQfname(r, c)));
        result.dateColumns.append(PQftype(r, c) == kDate);
    }
    for (int row = 0; row < PQntuples(r); ++row) {
        QVariantList values(columns);
        for (int c = 0; c < columns; ++c)
            if (!pgValue(r, row, c, &values[c], encoding, false))
                return std::nullopt;
        result.rows.append(std::move(values));
    }
    return result;
}

// The query takes over the PgTextResult, while the PGconn stays the driver's and is not closed
// here. A null connection shows up as an error when the first statement runs.
QSqlQuery pgTextQuery(const QSqlDatabase& db, const TextEncoding& encoding) {
    return QSqlQuery(new PgTextResult(db.driver(), pgConnection(db), encoding));
}

} // namespace gi
