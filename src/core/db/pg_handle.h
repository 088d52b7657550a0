#pragma once

#include <QSqlDatabase>

#include <libpq-fe.h>

namespace gi {

// The libpq connection under a QPSQL handle; null for any other driver or a closed handle.
PGconn* pgConnection(const QSqlDatabase& db);

} // namespace gi
