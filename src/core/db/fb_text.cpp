/*
 * Gives Qt SQL a Firebird driver that talks to the client library directly and converts text
 * itself through a TextEncoding. The option string built at the end of the file tells open() both
 * the session's character set and the encoding to convert with. Qt then asks the driver for
 * results; each sends its statement inside the driver's open transaction, or in one of its own,
 * and copies the rows into memory before the statement is dropped. Results borrow the driver's
 * handles, so the driver must outlive them. Built without the client library, no driver is
 * registered and the name is empty.
 */
#include "fb_text.h"

#ifdef GI_HAVE_FBCLIENT

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>

#include <ibase.h>

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace gi {

namespace {

constexpr auto kDriverName = "GI_FIREBIRD_TEXT";
// Sent when attaching and again with prepare, describe, execute and fetch, so that the attachment
// and its statements agree on the dialect.
constexpr unsigned short kDialect = SQL_DIALECT_V6;

using Status = std::array<ISC_STATUS, 20>;

// The server's words for a failed call, in the connection's character set (names and values it quotes come in it),
// as Qt's driver gives them: its messages joined by " - ", the SQLCODE as the native code.
QSqlError errorOf(const Status& status, const TextEncoding& encoding, const char* driverText,
                  QSqlError::ErrorType type) {
    // fb_interpret moves `vector` on to the next message at each call and returns 0 after the
    // last. It works on this copy of the pointer, so `status` can still be read from its start for
    // the SQLCODE.
    QString text;
    const ISC_STATUS* vector = status.data();
    std::array<char, 1024> buffer{};
    while (fb_interpret(buffer.data(), buffer.size(), &vector) > 0) {
        if (!text.isEmpty())
            text += QStringLiteral(" - ");
        text += encoding.decode(buffer.data());
    }
    return QSqlError(QString::fromLatin1(driverText), text, type, QString::number(isc_sqlcode(status.data())));
}

// Days and ten-thousandths of a second as the server counts them.
const QDate kBaseDate(1858, 11, 17);

// Ten-thousandths of a second since midnight, cut to milliseconds: 432001234 / 10 = 43200123 ms,
// which is 12:00:00.123.
QTime timeOf(ISC_TIME t) {
    return QTime(0, 0).addMSecs(static_cast<int>(t / 10));
}

// The output descriptor of a statement and the buffers its columns are read into.
class Columns {
public:
    // Starts with room for one column; the real number is known once the statement is prepared.
    explicit Columns(short count = 1) { resize(count); }

    // An XSQLDA ends in an array whose length varies, so it is laid over raw bytes. Pointers and
    // references taken from it are void after resize().
    XSQLDA* descriptor() { return reinterpret_cast<XSQLDA*>(m_area.data()); }
    short count() { return descriptor()->sqld; }
    XSQLVAR& column(int i) { return descriptor()->sqlvar[i]; }

    // Zeroes the descriptor as well as sizing it, so the statement must be described again
    // afterwards. `sqln` is the room offered to the client library; `sqld`, read by count(), is
    // the number of columns it found, 0 for a statement without output.
    void resize(short count) {
        m_area.assign(XSQLDA_LENGTH(std::max<short>(count, 1)), 0);
        descriptor()->version = SQLDA_VERSION1;
        descriptor()->sqln = std::max<short>(count, 1);
    }
    // Points every column at a buffer of its own.
    void bind() {
        // Needs the types and lengths that prepare or describe filled in. Both vectors get their
        // full size before any address is taken, because growing them later would leave `sqldata`
        // and `sqlind` pointing at freed memory.
        m_data.assign(count(), {});
        m_nulls.assign(count(), 0);
        for (int i = 0; i < count(); ++i) {
            XSQLVAR& v = column(i);
            // The lowest bit of `sqltype` flags a column that may be NULL; it is masked off
            // wherever the type itself is compared.
            const int type = v.sqltype & ~1;
            // VARCHAR arrives with a two-byte length in front, so 20 bytes of text need a buffer
            // of 22. Other types get at least 8 bytes: a SMALLINT's 2 become 8.
            m_data[i].assign(type == SQL_VARYING ? v.sqllen + sizeof(short) : std::max<ISC_SHORT>(v.sqllen, 8), 0);
            v.sqldata = m_data[i].data();
            v.sqlind = &m_nulls[i];
            v.sqltype |= 1; // every column reports its NULLs
        }
    }

private:
    std::vector<char> m_area;
    // One buffer per column, which the descriptor points into; each fetch overwrites them.
    std::vector<std::vector<char>> m_data;
    // One indicator per column; a negative one means NULL.
    std::vector<short> m_nulls;
};

// A negative scale counts the decimals of a number stored as an integer, so NUMERIC(9,2), scale
// -2, becomes a double. A type not listed gives an invalid QMetaType, which run() takes as a
// reason to refuse the statement.
QMetaType metaTypeOf(const XSQLVAR& v) {
    switch (v.sqltype & ~1) {
    case SQL_TEXT:
    case SQL_VARYING:
        return QMetaType(QMetaType::QString);
    case SQL_SHORT:
    case SQL_LONG:
        return QMetaType(v.sqlscale < 0 ? QMetaType::Double : QMetaType::Int);
    case SQL_INT64:
        return QMetaType(v.sqlscale < 0 ? QMetaType::Double : QMetaType::LongLong);
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return QMetaType(QMetaType::Double);
    case SQL_TYPE_DATE:
        return QMetaType(QMetaType::QDate);
    case SQL_TYPE_TIME:
        return QMetaType(QMetaType::QTime);
    case SQL_TIMESTAMP:
        return QMetaType(QMetaType::QDateTime);
    case SQL_BOOLEAN:
        return QMetaType(QMetaType::Bool);
    default:
        return {};
    }
}

// Copies the bytes instead of casting the pointer, since a char buffer promises neither the
// alignment nor the type of T.
template <typename T> T read(const char* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// A column's value as Qt's Firebird driver gives it: numbers with a scale as double, CHAR with its padding.
QVariant valueOf(const XSQLVAR& v, const TextEncoding& encoding) {
    // A NULL keeps its column's type, so the caller gets a typed null and not an invalid value.
    const QMetaType meta = metaTypeOf(v);
    if (v.sqlind != nullptr && *v.sqlind < 0)
        return QVariant(meta);
    const char* data = v.sqldata;
    // The stored integer divided by its power of ten: 12345 with scale -2 is 12345 / 100 = 123.45.
    const auto scaled = [&v](qint64 n) { return QVariant(double(n) / std::pow(10.0, -v.sqlscale)); };
    switch (v.sqltype & ~1) {
    case SQL_TEXT:
        return encoding.decode(QByteArrayView(data, v.sqllen));
    case SQL_VARYING:
        // The first two bytes hold the length in bytes; what follows that length in the buffer may
        // be left from an earlier row.
        return encoding.decode(QByteArrayView(data + sizeof(short), read<short>(data)));
    case SQL_SHORT:
        return v.sqlscale < 0 ? scaled(read<short>(data)) : QVariant(int(read<short>(data)));
    case SQL_LONG:
        return v.sqlscale < 0 ? scaled(read<ISC_LONG>(data)) : QVariant(int(read<ISC_LONG>(data)));
    case SQL_INT64:
        return v.sqlscale < 0 ? scaled(read<ISC_INT64>(data)) : QVariant(qlonglong(read<ISC_INT64>(data)));
    case SQL_FLOAT:
        return double(read<float>(data));
    case SQL_DOUBLE:
        return read<double>(data);
    case SQL_TYPE_DATE:
        return kBaseDate.addDays(read<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return timeOf(read<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const auto ts = read<ISC_TIMESTAMP>(data);
        return QDateTime(kBaseDate.addDays(ts.timestamp_date), timeOf(ts.timestamp_time));
    }
    case SQL_BOOLEAN:
        return read<unsigned char>(data) != 0;
    default:
        return QVariant();
    }
}

// The first value of kind `item` in an isc_dsql_sql_info answer.
std::optional<ISC_LONG> infoValue(const char* info, qsizetype size, char item) {
    // The answer is a run of items: a tag byte, a two-byte length with the low byte first, then
    // the value. With length 4 the value starts at i + 3 and the next item at i + 7. The walk
    // stops at the end tag or when no full header is left.
    for (qsizetype i = 0; i + 3 <= size && info[i] != isc_info_end;) {
        const char tag = info[i];
        const auto length = static_cast<short>(isc_vax_integer(info + i + 1, 2));
        if (tag == item)
            return isc_vax_integer(info + i + 3, length);
        i += 3 + length;
    }
    return std::nullopt;
}

class FirebirdTextDriver;

// One statement's result, read whole when it runs, so that a forward-only caller and a grid that seeks back read it
// alike and no cursor outlives its transaction.
class FirebirdTextResult : public QSqlResult {
public:
    explicit FirebirdTextResult(const FirebirdTextDriver* driver);

protected:
    bool reset(const QString& sql) override;
    // Before the first row and after the last one Qt's positions are negative, which gives an
    // invalid value; isNull() reports that as null.
    QVariant data(int column) override {
        return at() >= 0 && at() < m_rows.size() ? m_rows[at()].value(column) : QVariant();
    }
    bool isNull(int column) override { return data(column).isNull(); }
    // The position moves only when the row exists. Qt's own next and previous steps come through
    // here too, as fetch(at() + 1) and fetch(at() - 1).
    bool fetch(int row) override {
        if (row < 0 || row >= m_rows.size())
            return false;
        setAt(row);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    // With no rows this asks for row -1, which fetch() refuses.
    bool fetchLast() override { return fetch(int(m_rows.size()) - 1); }
    // -1 is Qt's answer for a size that does not apply.
    int size() override { return isSelect() ? int(m_rows.size()) : -1; }
    int numRowsAffected() override { return m_rowsAffected; }
    QSqlRecord record() const override { return m_record; }

private:
    // Runs the statement on the driver's attachment inside `transaction`; false with lastError set on failure.
    bool run(const QByteArray& text, isc_tr_handle* transaction);

    // Not owned. Rows already read stay readable after the driver closes, as they are held here.
    const FirebirdTextDriver* m_driver;
    QList<QVariantList> m_rows;
    QSqlRecord m_record;
    // Stays -1 when the server gives no count for the kind of statement run.
    int m_rowsAffected = -1;
};

// Holds one attachment and at most one open transaction, which the results created from it share.
class FirebirdTextDriver : public QSqlDriver {
public:
    FirebirdTextDriver() = default;
    ~FirebirdTextDriver() override { close(); }
    FirebirdTextDriver(const FirebirdTextDriver&) = delete;
    FirebirdTextDriver& operator=(const FirebirdTextDriver&) = delete;

    // PreparedQueries is not offered, so Qt writes bound values into the text as literals and
    // hands the finished statement to reset(). QuerySize can be offered because results are read
    // whole.
    bool hasFeature(DriverFeature feature) const override {
        switch (feature) {
        case Transactions:
        case QuerySize:
        case Unicode:
            return true;
        default:
            return false;
        }
    }

    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
              const QString& options) override {
        // Opening an open driver again must first release its attachment and transaction, or their
        // handles would be overwritten.
        close();
        QString characterSet = QStringLiteral("NONE");
        // Keys are compared in upper case and unknown ones are passed over. This must run before
        // the user and password are encoded below, as it sets the encoding they use. An encoding
        // name that is not recognised falls back to the default TextEncoding.
        for (const QString& option : options.split(u';', Qt::SkipEmptyParts)) {
            const QString key = option.section(u'=', 0, 0).trimmed().toUpper();
            const QString value = option.section(u'=', 1).trimmed();
            if (key == u"ISC_DPB_LC_CTYPE")
                characterSet = value;
            else if (key == u"GI_TEXT_ENCODING")
                m_encoding = TextEncoding::named(value).value_or(TextEncoding());
        }
        // The attach parameters are a version byte followed by items of tag, length and value. The
        // length is a single byte, so values are cut at 255 bytes; a user "ANA" goes as tag, 3, A,
        // N, A.
        QByteArray dpb(1, char(isc_dpb_version1));
        const auto add = [&dpb](char tag, const QByteArray& value) {
            dpb.append(tag);
            dpb.append(char(std::min<qsizetype>(value.size(), 255)));
            dpb.append(value.left(255));
        };
        add(isc_dpb_user_name, m_encoding.encode(user));
        add(isc_dpb_password, m_encoding.encode(password));
        add(isc_dpb_lc_ctype, characterSet.toLatin1());
        add(isc_dpb_sql_dialect, QByteArray(1, char(kDialect)));
        // the server named as Qt's driver names it: "host/port:path"
        QString target = db;
        // Host "srv", port 3050 and "/d/a.fdb" give "srv/3050:/d/a.fdb"; with port 0,
        // "srv:/d/a.fdb"; without a host, the path alone.
        if (!host.isEmpty())
            target = host + (port > 0 ? QStringLiteral("/%1").arg(port) : QString()) + u':' + db;
        const QByteArray path = QFile::encodeName(target);
        Status status{};
        if (isc_attach_database(status.data(), static_cast<short>(path.size()), path.constData(), &m_attachment,
                                static_cast<short>(dpb.size()), dpb.constData()) != 0) {
            // Zero marks "no attachment", so close() will not try to detach one that was never
            // made.
            m_attachment = 0;
            setLastError(errorOf(status, m_encoding, "Error opening database", QSqlError::ConnectionError));
            setOpenError(true);
            return false;
        }
        setOpen(true);
        setOpenError(false);
        return true;
    }

    void close() override {
        // The transaction goes first, because Firebird refuses to detach while one is active.
        // Uncommitted work is rolled back. Does nothing to the server when both handles are
        // already 0.
        if (m_transaction != 0) {
            Status status{};
            isc_rollback_transaction(status.data(), &m_transaction);
            m_transaction = 0;
        }
        if (m_attachment != 0) {
            Status status{};
            isc_detach_database(status.data(), &m_attachment);
            m_attachment = 0; // a lost server's attachment is gone whatever the call said
        }
        setOpen(false);
        setOpenError(false);
    }

    // The QSqlQuery that asks for the result owns it.
    QSqlResult* createResult() const override { return new FirebirdTextResult(this); }

    bool beginTransaction() override {
        // One transaction at a time: a second begin returns false and leaves the open one as it
        // was.
        if (m_transaction != 0)
            return false;
        const std::optional<QSqlError> error = start(&m_transaction);
        if (error)
            setLastError(*error);
        return !error;
    }
    bool commitTransaction() override { return endTransaction(true); }
    bool rollbackTransaction() override { return endTransaction(false); }

    // The attachment's handle, of the type Qt's driver gives, for the calls the program makes on it directly.
    QVariant handle() const override { return QVariant::fromValue(m_attachment); }

    isc_db_handle* attachment() const { return &m_attachment; }
    // The transaction the driver holds open (StartTransaction); null outside one.
    isc_tr_handle* openTransaction() const { return m_transaction != 0 ? &m_transaction : nullptr; }
    const TextEncoding& encoding() const { return m_encoding; }

    // Starts a transaction on the attachment; nullopt when it started, otherwise why not.
    std::optional<QSqlError> start(isc_tr_handle* transaction) const {
        Status status{};
        // One database and no parameter block, so the transaction gets the server's default mode.
        if (isc_start_transaction(status.data(), transaction, 1, &m_attachment, 0, nullptr) == 0)
            return std::nullopt;
        *transaction = 0;
        return errorOf(status, m_encoding, "Could not start transaction", QSqlError::TransactionError);
    }

private:
    // Returns false when no transaction is open. Otherwise the handle is 0 afterwards, whatever
    // the outcome, so a later beginTransaction() is not refused.
    bool endTransaction(bool commit) {
        if (m_transaction == 0)
            return false;
        Status status{};
        const ISC_STATUS result = commit ? isc_commit_transaction(status.data(), &m_transaction)
                                         : isc_rollback_transaction(status.data(), &m_transaction);
        if (result != 0) {
            // the server lost: its transaction went with it
            setLastError(errorOf(status, m_encoding,
                                 commit ? "Unable to commit transaction" : "Unable to rollback transaction",
                                 QSqlError::TransactionError));
            m_transaction = 0;
            return false;
        }
        m_transaction = 0;
        return true;
    }

    // Both handles are 0 when there is none. They are mutable because the client library takes
    // handles by address, and const methods have to pass them on.
    mutable isc_db_handle m_attachment = 0;
    mutable isc_tr_handle m_transaction = 0;
    TextEncoding m_encoding;
};

FirebirdTextResult::FirebirdTextResult(const FirebirdTextDriver* driver) : QSqlResult(driver), m_driver(driver) {}

bool FirebirdTextResult::reset(const QString& sql) {
    // The earlier statement's rows, columns and count go first, so a failure below cannot leave
    // them to be read as the new answer.
    m_rows.clear();
    m_record.clear();
    m_rowsAffected = -1;
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    if (!m_driver->isOpen()) {
        setLastError(QSqlError(QStringLiteral("Sem conexão com o Servidor de Dados."), {}, QSqlError::ConnectionError));
        return false;
    }
    // The whole statement, quoted literals included, travels in the connection's character set.
    const QByteArray text = m_driver->encoding().encode(sql);
    // In a transaction the caller began, a failed statement does not end it: commit or rollback
    // stays the caller's decision.
    if (isc_tr_handle* open = m_driver->openTransaction())
        return run(text, open);
    // outside a transaction every statement is one of its own, committed when it ends, as Qt's driver does
    isc_tr_handle own = 0;
    if (const std::optional<QSqlError> error = m_driver->start(&own)) {
        setLastError(*error);
        return false;
    }
    // run() has fetched all the rows by the time it returns, so ending the transaction below takes
    // nothing from the result.
    const bool ran = run(text, &own);
    Status status{};
    if (!ran) {
        isc_rollback_transaction(status.data(), &own);
        return false;
    }
    // a COMMIT or ROLLBACK statement has ended it already
    if (own != 0 && isc_commit_transaction(status.data(), &own) != 0) {
        // The error is built before the rollback, which overwrites `status`.
        setLastError(
            errorOf(status, m_driver->encoding(), "Unable to commit transaction", QSqlError::TransactionError));
        isc_rollback_transaction(status.data(), &own);
        // run() had already marked the result active; rows of a transaction that did not commit
        // are not handed out.
        m_rows.clear();
        setActive(false);
        return false;
    }
    return true;
}

// Prepares, describes, executes, fetches and counts, in that order, and drops the statement on the
// way out. It never ends `transaction` through the API; that is left to the caller.
bool FirebirdTextResult::run(const QByteArray& text, isc_tr_handle* transaction) {
    const TextEncoding& encoding = m_driver->encoding();
    Status status{};
    isc_stmt_handle statement = 0;
    // Ends a failed step: `status` is turned into the error first, then the statement is dropped
    // with a status of its own. The handle is still 0 when the allocation itself failed.
    const auto fail = [&](const char* what, QSqlError::ErrorType type) {
        setLastError(errorOf(status, encoding, what, type));
        if (statement != 0) {
            Status ignored{};
            isc_dsql_free_statement(ignored.data(), &statement, DSQL_drop);
        }
        return false;
    };
    if (isc_dsql_allocate_statement(status.data(), m_driver->attachment(), &statement) != 0)
        return fail("Could not allocate statement", QSqlError::StatementError);
    Columns columns;
    // The length 0 tells the client library that the text ends at its null byte. The same call
    // fills the descriptor as far as it has room.
    if (isc_dsql_prepare(status.data(), transaction, &statement, 0, text.constData(), kDialect, columns.descriptor()) !=
        0)
        return fail("Could not prepare statement", QSqlError::StatementError);
    // For five columns `sqld` comes back as 5 while `sqln` is 1, so the descriptor is enlarged to
    // five and filled again. A statement with one column or none needs no second call.
    if (columns.count() > columns.descriptor()->sqln) {
        columns.resize(columns.count());
        if (isc_dsql_describe(status.data(), &statement, kDialect, columns.descriptor()) != 0)
            return fail("Could not describe statement", QSqlError::StatementError);
    }
    const char typeItem[] = {isc_info_sql_stmt_type};
    std::array<char, 16> typeInfo{};
    if (isc_dsql_sql_info(status.data(), &statement, sizeof typeItem, typeItem, typeInfo.size(), typeInfo.data()) != 0)
        return fail("Could not get query info", QSqlError::StatementError);
    // A missing answer becomes 0, which is treated as a statement other than a select.
    const ISC_LONG type = infoValue(typeInfo.data(), typeInfo.size(), isc_info_sql_stmt_type).value_or(0);
    const bool select = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
    // The buffers must be in place before execute and fetch, which write through the descriptor's
    // pointers.
    columns.bind();
    for (int i = 0; i < columns.count(); ++i) {
        const XSQLVAR& v = columns.column(i);
        const QMetaType meta = metaTypeOf(v);
        // Checked before executing, so a statement refused for a column's type has changed nothing
        // in the database. `status` holds no error here, which is why the error is written by hand
        // and not through `fail`.
        if (!meta.isValid()) {
            setLastError(QSqlError(QStringLiteral("Unsupported column type"),
                                   QStringLiteral("O tipo da coluna %1 (%2) não é lido por esta conexão.")
                                       .arg(encoding.decode(QByteArrayView(v.aliasname, v.aliasname_length)))
                                       .arg(v.sqltype & ~1),
                                   QSqlError::StatementError));
            isc_dsql_free_statement(status.data(), &statement, DSQL_drop);
            return false;
        }
        // The alias is the name the column has in the result: the one given with AS, or the
        // column's own.
        m_record.append(QSqlField(encoding.decode(QByteArrayView(v.aliasname, v.aliasname_length)), meta));
    }
    // a procedure's output comes with its execution, a select's through its cursor
    XSQLDA* output = select || columns.count() == 0 ? nullptr : columns.descriptor();
    // No input descriptor is passed, since values are already in the text. For a select this opens
    // the cursor and brings no row yet.
    if (isc_dsql_execute2(status.data(), transaction, &statement, kDialect, nullptr, output) != 0)
        return fail("Unable to execute query", QSqlError::StatementError);
    // Copies the values out of the column buffers, which the next fetch fills again.
    const auto readRow = [&] {
        QVariantList row;
        row.reserve(columns.count());
        for (int i = 0; i < columns.count(); ++i)
            row.append(valueOf(columns.column(i), encoding));
        m_rows.append(std::move(row));
    };
    if (select) {
        for (;;) {
            const ISC_STATUS fetched = isc_dsql_fetch(status.data(), &statement, kDialect, columns.descriptor());
            // 100 is the client library's code for the end of the cursor, not an error.
            if (fetched == 100)
                break;
            if (fetched != 0)
                return fail("Could not fetch next item", QSqlError::StatementError);
            readRow();
        }
    } else if (output != nullptr) {
        readRow();
    }
    // Asked after the last fetch, so that a select's count covers its rows, and before the
    // statement is dropped, as the question needs its handle.
    const char recordsItem[] = {isc_info_sql_records};
    std::array<char, 64> records{};
    if (isc_dsql_sql_info(status.data(), &statement, sizeof recordsItem, recordsItem, records.size(), records.data()) ==
            0 &&
        records[0] == isc_info_sql_records) {
        // Picks the counter that matches the statement's kind; 0 means there is none to look for.
        const char count = type == isc_info_sql_stmt_insert   ? isc_info_req_insert_count
                           : type == isc_info_sql_stmt_update ? isc_info_req_update_count
                           : type == isc_info_sql_stmt_delete ? isc_info_req_delete_count
                           : select                           ? isc_info_req_select_count
                                                              : 0;
        // The counters are items nested inside the records item, so its three header bytes are
        // skipped first. An update of three rows holds an update item of length 4 and value 3,
        // giving 3.
        if (count != 0)
            m_rowsAffected = int(infoValue(records.data() + 3, records.size() - 3, count).value_or(-1));
    }
    isc_dsql_free_statement(status.data(), &statement, DSQL_drop);
    // Qt lets a query step through rows only when it counts as a select, so a statement that
    // returned an output row is marked as one too.
    setSelect(select || output != nullptr);
    setActive(true);
    return true;
}

} // namespace

QString FirebirdText::driverName() {
    // Connections may be opened from several threads, so the registration is done exactly once,
    // and later callers wait for it. Qt takes ownership of the creator object.
    static std::once_flag registered;
    std::call_once(registered, [] {
        QSqlDatabase::registerSqlDriver(QString::fromLatin1(kDriverName), new QSqlDriverCreator<FirebirdTextDriver>());
    });
    return QString::fromLatin1(kDriverName);
}

} // namespace gi

#else

namespace gi {

// In a build without the client library nothing is registered under any name.
QString FirebirdText::driverName() {
    return {};
}

} // namespace gi

#endif

namespace gi {

// Builds the string open() takes apart: the first key sets the character set the server uses for
// the session, the second the encoding the driver converts with. For Win1252 the first part is
// "ISC_DPB_LC_CTYPE=WIN1252". The name in the second must be one that TextEncoding::named() reads
// back.
QString FirebirdText::connectOptions(const TextEncoding& encoding) {
    // Firebird has no ISO8859_15: its text goes through untouched, as NONE
    QString characterSet = QStringLiteral("NONE");
    switch (encoding.kind()) {
    case TextEncoding::Kind::Utf8:
        characterSet = QStringLiteral("UTF8");
        break;
    case TextEncoding::Kind::Win1252:
        characterSet = QStringLiteral("WIN1252");
        break;
    case TextEncoding::Kind::Latin1:
        characterSet = QStringLiteral("ISO8859_1");
        break;
    // The session stays at NONE, so the second key alone says how the bytes are to be decoded.
    case TextEncoding::Kind::Latin9:
        break;
    }
    return QStringLiteral("ISC_DPB_LC_CTYPE=%1;GI_TEXT_ENCODING=%2").arg(characterSet, encoding.postgresName());
}

} // namespace gi
