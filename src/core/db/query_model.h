#pragma once

#include <QSqlQueryModel>

namespace gi {

class Connection;

// Read-only rows of a statement for the grids. Rows are fetched as the view scrolls; dates show in the display
// date format. Failures raise DatabaseError.
class QueryTableModel : public QSqlQueryModel {
    Q_OBJECT
public:
    explicit QueryTableModel(QObject* parent = nullptr);

    void open(Connection& connection, const QString& sql);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    Connection* m_connection = nullptr;
};

} // namespace gi
