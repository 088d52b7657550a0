#include "grid_model.h"

#include "core/db/query.h"
#include "core/db/query_model.h"
#include "core/formats.h"

using namespace gi;

GridModel::GridModel(QueryTableModel* source, QList<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_source(source), m_columns(std::move(columns)) {
    connect(m_source, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_resetting = true;
        beginResetModel();
    });
    connect(m_source, &QAbstractItemModel::modelReset, this, [this] {
        m_computed.clear();
        mapColumns();
        m_resetting = false;
        endResetModel();
    });
    // the source reads its first rows inside its reset: those are part of the reset, not an insertion
    connect(m_source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (!m_resetting)
                    beginInsertRows({}, first, last);
            });
    connect(m_source, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_resetting)
            endInsertRows();
    });
    mapColumns();
}

void GridModel::mapColumns() {
    m_sourceColumn.clear();
    const QSqlRecord header = m_source->record();
    for (const GridColumn& c : m_columns) {
        int found = -1;
        for (int i = 0; !c.field.isEmpty() && i < header.count() && found < 0; ++i)
            if (header.fieldName(i).compare(c.field, Qt::CaseInsensitive) == 0)
                found = i;
        m_sourceColumn.append(found);
    }
}

QSqlRecord GridModel::record(int row) const {
    return m_source->record(row);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_source->rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

bool GridModel::canFetchMore(const QModelIndex& parent) const {
    // before its first listing the source has no query to read from, though it says it could read more
    return m_source->query().isActive() && m_source->canFetchMore(parent);
}

void GridModel::fetchMore(const QModelIndex& parent) {
    // The view asks for more when its last row comes into sight: the rest of the listing is read at once, so that
    // one scroll to the bottom reaches the last row, and the grid is laid out and painted once instead of once per
    // block of 255 rows.
    while (canFetchMore(parent)) {
        const int before = m_source->rowCount();
        m_source->fetchMore(parent);
        if (m_source->rowCount() == before)
            break;
    }
}

QString GridModel::text(int row, int column) const {
    const GridColumn& c = m_columns.at(column);
    if (c.isComputed()) {
        const qint64 key = static_cast<qint64>(row) * m_columns.size() + column;
        const auto cached = m_computed.constFind(key);
        if (cached != m_computed.cend())
            return *cached;
        const QSqlRecord rec = m_source->record(row);
        // only rows that hold data get a computed text
        const QString value = rec.isEmpty() || rec.value(0).toString().isEmpty() ? QString() : c.compute(rec);
        m_computed.insert(key, value);
        return value;
    }
    const int source = m_sourceColumn.value(column, -1);
    if (source < 0)
        return {};
    const QVariant value = m_source->data(m_source->index(row, source));
    if (!c.displayFormat.isEmpty() && !value.isNull()) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok)
            return formatNumber(number, c.displayFormat);
    }
    return value.toString();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns.at(index.column()).alignment | Qt::AlignVCenter);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns.at(section).title;
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}
