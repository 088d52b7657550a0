/*
 * Runs a statement into a model that a grid can scroll, and formats each cell when the view asks
 * for it. open keeps a pointer to the connection, which data later uses to check text, so the
 * connection must stay alive while the model is shown.
 */
#include "query_model.h"

#include "connection.h"
#include "database_error.h"
#include "query.h"
#include "sql_trace.h"

#include <QSqlError>
#include <QSqlQuery>

namespace gi {

QueryTableModel::QueryTableModel(QObject* parent) : QSqlQueryModel(parent) {}

void QueryTableModel::open(Connection& connection, const QString& sql) {
    SqlTrace::Timer timer;
    m_connection = &connection;
    QSqlQuery query = connection.newQuery();
    // QSqlQueryModel rejects a forward-only query, because views move back and forth.
    query.setForwardOnly(false);
    if (!query.exec(sql)) {
        const QString message = connection.failureText(query.lastError());
        SqlTrace::record(sql + QStringLiteral("\n-- error: ") + message, timer.elapsedMs(), 0);
        throw DatabaseError(message);
    }
    setQuery(std::move(query));
    if (lastError().isValid())
        throw DatabaseError(connection.failureText(lastError()));
    // rowCount is what has been fetched so far, so a long result may be traced with fewer rows.
    SqlTrace::record(sql, timer.elapsedMs(), rowCount());
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const {
    const QVariant value = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    const int type = value.typeId();
    if (type == QMetaType::QString && m_connection)
        m_connection->checkText(value.toString());
    if (type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QString)
        return Field(value, type == QMetaType::QDate).AsString();
    return value;
}

} // namespace gi
