/*
 * Loads rows into a SQLite, PostgreSQL or Firebird database after checking each cell against the
 * column types read from the SQL schema text. A TableWriter looks up its columns in the DemoSchema
 * and attaches to a DemoSink, which holds the transaction and row counts its writers share. SQLite
 * rows go at once through a prepared INSERT, while the servers get literals gathered in a text
 * batch that flush() sends. Callers add rows, call checkpoint() between units of work, and call
 * finish() last, since a transaction still open when the sink is destroyed is rolled back.
 */
#include "table_writer.h"

#include "core/Generic.h"
#include "core/db/database_error.h"
#include "core/db/sql_script.h"
#include "core/formats.h"

#include <QRegularExpression>
#include <QSqlError>

#include <algorithm>
#include <stdexcept>

using namespace gi;

namespace {

// Commit after this many rows on a server; SQLite takes each unit of work in one transaction.
constexpr qint64 kServerCommitRows = 50000;
constexpr qint64 kSqliteCommitRows = 2000000;
constexpr qint64 kProgressRows = 100000;
// PostgreSQL: rows per multi-row INSERT. Firebird: statements per EXECUTE BLOCK (a statement may use at most
// 255 table contexts, and its text at most 64 KB).
constexpr int kPostgresBatchRows = 500;
constexpr int kFirebirdBatchRows = 120;
// Tested after a statement is appended, so a block can pass it by one statement. At two bytes a
// character it comes to 48000 bytes, which leaves room for that under the 64 KB.
constexpr qsizetype kFirebirdBatchChars = 24000;

// The exponent may be at most 18, because 10^19 no longer fits in a qint64. Zero gives 1.
qint64 powerOfTen(int exponent) {
    qint64 p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

// units × 10^-from as units of 10^-to, halves away from zero
qint64 rescale(qint64 units, int from, int to) {
    if (from == to)
        return units;
    if (from < to)
        return units * powerOfTen(to - from);
    // rescale(1235, 3, 2) divides by 10 with half 5: (1235 + 5) / 10 = 124, so 1.235 becomes 1.24.
    // Integer division drops the remainder towards zero, so a negative value is negated first and
    // gives -124.
    const qint64 divisor = powerOfTen(from - to);
    const qint64 half = divisor / 2;
    return units >= 0 ? (units + half) / divisor : -((-units + half) / divisor);
}

QString decimalText(qint64 units, int scale) {
    if (scale == 0)
        return QString::number(units);
    const qint64 divisor = powerOfTen(scale);
    const bool negative = units < 0;
    const qint64 magnitude = negative ? -units : units;
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / divisor) + u'.' +
           QString::number(magnitude % divisor).rightJustified(scale, u'0');
}

// Sets *length only for character types and *scale only for decimals; otherwise the caller's
// values stand. NUMERIC(15,2) gives scale 2, NUMERIC(15) scale 0. A type it does not recognise
// counts as text.
ColumnKind kindOfType(const QString& type, int* scale, int* length) {
    static const QRegularExpression args(QStringLiteral("\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)"));
    const QString upper = type.toUpper();
    const auto match = args.match(upper);
    if (upper.startsWith(u"VARCHAR") || upper.startsWith(u"CHAR")) {
        *length = match.hasMatch() ? match.captured(1).toInt() : 0;
        return ColumnKind::Text;
    }
    if (upper.startsWith(u"NUMERIC") || upper.startsWith(u"DECIMAL")) {
        *scale = match.hasMatch() && !match.captured(2).isEmpty() ? match.captured(2).toInt() : 0;
        return ColumnKind::Decimal;
    }
    if (upper.startsWith(u"INT") || upper.startsWith(u"SMALLINT") || upper.startsWith(u"BIGINT"))
        return ColumnKind::Integer;
    if (upper.startsWith(u"DATE"))
        return ColumnKind::Date;
    return ColumnKind::Text;
}

// Splits at commas outside parentheses, so "A NUMERIC(15,2), B DATE" gives two items and not
// three. An empty last item is dropped, but one between two commas is kept, and the caller skips
// it.
QStringList splitTopLevel(const QString& body) {
    QStringList items;
    int depth = 0;
    QString current;
    for (const QChar c : body) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (c == u',' && depth == 0) {
            items.append(current.trimmed());
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        items.append(current.trimmed());
    return items;
}

} // namespace

const SchemaColumn* SchemaTable::column(const QString& name) const {
    for (const SchemaColumn& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Sorts the statements into two lists, indexes and everything else, each in script order, so that
// they can be run separately. CREATE TABLE statements are also parsed for their columns.
DemoSchema::DemoSchema(const QString& script) {
    static const QRegularExpression createIndex(QStringLiteral("^CREATE\\s+(UNIQUE\\s+)?INDEX\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createTable(QStringLiteral("^CREATE\\s+TABLE\\s+(\\w+)\\s*\\("),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression constraint(QStringLiteral("^(PRIMARY|UNIQUE|CONSTRAINT|FOREIGN|CHECK)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    for (const QString& statement : splitSqlScript(script)) {
        if (createIndex.match(statement).hasMatch()) {
            m_indexStatements.append(statement);
            continue;
        }
        m_tableStatements.append(statement);
        const auto match = createTable.match(statement);
        if (!match.hasMatch())
            continue;
        SchemaTable table;
        table.name = match.captured(1).toUpper();
        const qsizetype open = match.capturedEnd(0);
        const qsizetype close = statement.lastIndexOf(u')');
        for (const QString& item : splitTopLevel(statement.mid(open, close - open))) {
            // Table-level constraints begin with one of these words. A column declared PRIMARY KEY
            // begins with its own name and is kept, and the word boundary keeps a name such as
            // CHECKED.
            if (item.isEmpty() || constraint.match(item).hasMatch())
                continue;
            const QStringList words = item.split(QRegularExpression(QStringLiteral("\\s+")));
            SchemaColumn column;
            column.name = words.value(0).toUpper();
            column.kind = kindOfType(item.mid(words.value(0).size()).trimmed(), &column.scale, &column.length);
            table.columns.push_back(column);
        }
        m_tables.push_back(std::move(table));
    }
}

const SchemaTable* DemoSchema::table(const QString& name) const {
    for (const SchemaTable& t : m_tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

DemoSink::DemoSink(Connection& connection, const DemoSchema& schema, QString dateFormat)
    : m_connection(connection), m_schema(schema), m_backend(connection.backend()), m_dateFormat(std::move(dateFormat)) {
}

// Rolls back what was not committed, as when an exception ends the generation before finish(). A
// failing rollback is swallowed, since an exception leaving a destructor would end the program.
DemoSink::~DemoSink() {
    if (m_inTransaction) {
        try {
            m_connection.Rollback();
        } catch (const DatabaseError&) {
        }
    }
}

// The sink keeps a plain pointer and does not own the writer, which detaches itself when
// destroyed. The sink must therefore outlive its writers.
void DemoSink::attach(TableWriter* writer) {
    m_writers.push_back(writer);
}

void DemoSink::detach(TableWriter* writer) {
    std::erase(m_writers, writer);
}

void DemoSink::ensureTransaction() {
    if (!m_inTransaction) {
        m_connection.StartTransaction();
        m_inTransaction = true;
    }
}

// The flag is cleared only after Commit() has returned, so if that throws the destructor still
// rolls back.
void DemoSink::commit() {
    if (m_inTransaction) {
        m_connection.Commit();
        m_inTransaction = false;
    }
    m_uncommitted = 0;
}

void DemoSink::rowsWritten(qint64 rows) {
    m_uncommitted += rows;
    // Reports when the total passes a multiple of kProgressRows: going from 99500 to 100500
    // changes the quotient from 0 to 1. The callback gets the real total, 100500, not the round
    // number.
    const qint64 before = m_total;
    m_total += rows;
    if (m_progress && m_total / kProgressRows != before / kProgressRows)
        m_progress(m_total);
}

// Meant for the boundary between units of work. A failure stored by a writer's destructor surfaces
// here first; then the waiting rows of every attached writer are sent, so that a commit leaves
// none of them behind.
void DemoSink::checkpoint() {
    if (!m_writerError.isEmpty())
        throw DatabaseError(m_writerError);
    for (TableWriter* writer : m_writers)
        writer->flush();
    if (m_uncommitted >= (m_backend == Backend::Sqlite ? kSqliteCommitRows : kServerCommitRows))
        commit();
}

void DemoSink::finish() {
    if (!m_writerError.isEmpty())
        throw DatabaseError(m_writerError);
    for (TableWriter* writer : m_writers)
        writer->flush();
    commit();
}

TableWriter::TableWriter(DemoSink& sink, const QString& table, const QStringList& columns)
    : m_sink(sink), m_table(table.toUpper()) {
    const SchemaTable* schemaTable = sink.schema().table(m_table);
    if (schemaTable == nullptr)
        throw std::runtime_error(QStringLiteral("Tabela %1 ausente do esquema").arg(m_table).toStdString());
    for (const QString& name : columns) {
        const SchemaColumn* column = schemaTable->column(name);
        if (column == nullptr)
            throw std::runtime_error(
                QStringLiteral("Coluna %1.%2 ausente do esquema").arg(m_table, name).toStdString());
        m_columns.push_back(*column);
    }
    m_insertHead = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, columns.join(u','));
    if (sink.backend() == Backend::Sqlite) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        m_prepared.emplace(sink.connection().database());
        m_prepared->setForwardOnly(true);
        if (!m_prepared->prepare(m_insertHead + u'(' + marks.join(u',') + u')'))
            throw DatabaseError(sqlErrorText(m_prepared->lastError()));
    }
    // Done last, because the destructor does not run for a constructor that throws: registered
    // earlier, a failed writer would leave the sink a dangling pointer.
    sink.attach(this);
}

TableWriter::~TableWriter() {
    m_sink.detach(this);
    // The buffered rows are dropped while an exception is unwinding; the open transaction they
    // belong to is rolled back if the sink is destroyed without a commit.
    if (std::uncaught_exceptions() > 0)
        return;
    try {
        flush();
    } catch (const std::exception& e) {
        // reported by the sink's next checkpoint: a destructor must not throw
        m_sink.m_writerError = QString::fromStdString(e.what());
    }
}

// Runs before the row is sent, so a wrong value is reported with its table and column. NULL passes
// for each kind, and a text length of 0 means no limit is checked.
void TableWriter::check(const Cell& cell, const SchemaColumn& column) const {
    const auto fail = [&](const QString& why) {
        throw std::runtime_error(QStringLiteral("%1.%2: %3").arg(m_table, column.name, why).toStdString());
    };
    switch (column.kind) {
    case ColumnKind::Text:
        if (std::holds_alternative<QString>(cell)) {
            if (column.length > 0 && std::get<QString>(cell).size() > column.length)
                fail(QStringLiteral("texto \"%1\" maior que %2").arg(std::get<QString>(cell)).arg(column.length));
        } else if (!std::holds_alternative<std::monostate>(cell)) {
            fail(QStringLiteral("valor não textual"));
        }
        break;
    case ColumnKind::Integer:
        if (!std::holds_alternative<qint64>(cell) && !std::holds_alternative<std::monostate>(cell))
            fail(QStringLiteral("valor não inteiro"));
        break;
    case ColumnKind::Decimal:
        if (std::holds_alternative<QString>(cell) || std::holds_alternative<QDate>(cell))
            fail(QStringLiteral("valor não numérico"));
        break;
    case ColumnKind::Date:
        if (!std::holds_alternative<QDate>(cell) && !std::holds_alternative<std::monostate>(cell))
            fail(QStringLiteral("valor que não é data"));
        break;
    }
}

QVariant TableWriter::boundValue(const Cell& cell, const SchemaColumn& column) const {
    if (std::holds_alternative<std::monostate>(cell))
        return QVariant();
    if (const auto* text = std::get_if<QString>(&cell))
        return text->isNull() ? QStringLiteral("") : *text; // a text is never NULL (the driver binds a null QString so)
    if (const auto* date = std::get_if<QDate>(&cell))
        return date->toString(Qt::ISODate); // SQLite keeps dates as ISO text
    if (column.kind == ColumnKind::Integer)
        return std::get<qint64>(cell);
    // A plain integer counts whole units: 12 in a column of scale 2 becomes 1200. A Decimal is
    // brought from its own scale to the column's.
    const qint64 units = std::holds_alternative<qint64>(cell)
                             ? std::get<qint64>(cell) * powerOfTen(column.scale)
                             : rescale(std::get<Decimal>(cell).units, std::get<Decimal>(cell).scale, column.scale);
    const qint64 divisor = powerOfTen(column.scale);
    // Whole values are bound as integers and the rest as doubles: at scale 2, 1200 gives 12 and
    // 1250 gives 12.5.
    if (units % divisor == 0)
        return QVariant::fromValue<qint64>(units / divisor);
    return static_cast<double>(units) / static_cast<double>(divisor);
}

// The servers' counterpart of boundValue(). Decimals keep all the column's digits, so 12 at scale
// 2 becomes 12.00, and dates follow the sink's date format instead of ISO.
QString TableWriter::literal(const Cell& cell, const SchemaColumn& column) const {
    if (std::holds_alternative<std::monostate>(cell))
        return QStringLiteral("NULL");
    if (const auto* text = std::get_if<QString>(&cell))
        return Generic::quoted(*text);
    if (const auto* date = std::get_if<QDate>(&cell))
        return Generic::quoted(formatDate(*date, m_sink.dateFormat()));
    if (column.kind == ColumnKind::Integer)
        return QString::number(std::get<qint64>(cell));
    const qint64 units = std::holds_alternative<qint64>(cell)
                             ? std::get<qint64>(cell) * powerOfTen(column.scale)
                             : rescale(std::get<Decimal>(cell).units, std::get<Decimal>(cell).scale, column.scale);
    return decimalText(units, column.scale);
}

void TableWriter::add(const Cell* cells, std::size_t count) {
    if (count != m_columns.size())
        throw std::runtime_error(QStringLiteral("%1: %2 valores para %3 colunas")
                                     .arg(m_table)
                                     .arg(count)
                                     .arg(m_columns.size())
                                     .toStdString());
    // All cells are checked before the transaction is opened or the row counted, so a refused row
    // leaves no trace.
    for (std::size_t i = 0; i < count; ++i)
        check(cells[i], m_columns[i]);
    m_sink.ensureTransaction();
    ++m_rows;
    if (m_prepared) {
        for (std::size_t i = 0; i < count; ++i)
            m_prepared->bindValue(static_cast<int>(i), boundValue(cells[i], m_columns[i]));
        if (!m_prepared->exec())
            throw DatabaseError(m_table + QStringLiteral(": ") + sqlErrorText(m_prepared->lastError()));
        if (++m_unreported >= 1000)
            m_sink.rowsWritten(std::exchange(m_unreported, 0));
        return;
    }
    QString values;
    values.reserve(static_cast<qsizetype>(count) * 12);
    values += u'(';
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            values += u',';
        values += literal(cells[i], m_columns[i]);
    }
    values += u')';
    if (m_sink.backend() == Backend::Firebird) {
        if (m_batch.isEmpty())
            m_batch = QStringLiteral("EXECUTE BLOCK AS BEGIN\n");
        m_batch += m_insertHead + values + QStringLiteral(";\n");
        ++m_batchRows;
        if (m_batchRows >= kFirebirdBatchRows || m_batch.size() >= kFirebirdBatchChars)
            flush();
    } else {
        // The first row brings the INSERT head and later ones add only their values after a comma,
        // which makes one multi-row statement.
        m_batch += m_batch.isEmpty() ? m_insertHead + values : u',' + values;
        ++m_batchRows;
        if (m_batchRows >= kPostgresBatchRows)
            flush();
    }
}

// With nothing waiting it sends nothing, so extra calls do no harm. SQLite rows have already been
// executed by add(), and only their count is passed on here.
void TableWriter::flush() {
    if (m_unreported > 0)
        m_sink.rowsWritten(std::exchange(m_unreported, 0));
    if (m_batch.isEmpty())
        return;
    if (m_sink.backend() == Backend::Firebird)
        m_batch += QStringLiteral("END");
    // Emptied before the statement runs, so a batch that fails is not sent a second time by a
    // later flush().
    const QString sql = std::exchange(m_batch, QString());
    const int rows = std::exchange(m_batchRows, 0);
    m_sink.ensureTransaction();
    // in the connection's character set (a legacy database's own), as every statement of the program
    QSqlQuery query = m_sink.connection().newQuery();
    if (!query.exec(sql))
        throw DatabaseError(m_table + QStringLiteral(": ") + sqlErrorText(query.lastError()));
    m_sink.rowsWritten(rows);
}
