#pragma once

#include "core/db/query.h"

#include <QStringList>

// Runs a statement composed as lines on a query, which then stands on its first row.
inline void openLines(Query& query, const QStringList& lines) {
    query.Close();
    query.SQL().Clear();
    for (const QString& line : lines)
        query.SQL().Add(line);
    query.Open();
}

// Runs a statement whose first column is a sum, and closes it; a sum over no rows reads as 0.
inline double sumOfLines(Query& query, const QStringList& lines) {
    openLines(query, lines);
    const double sum = query.Fields(0).AsFloat();
    query.Close();
    return sum;
}
