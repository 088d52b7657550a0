#pragma once

#include "statement_batch.h"
#include "text_encoding.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <libpq-fe.h>

#include <optional>

namespace gi {

// The value at (row, column) of a libpq result in text form, as Qt's driver would give it, its text decoded from
// `encoding`. False for a type the driver reads differently, unless `anyType`, which reads such a value as text.
bool pgValue(const PGresult* r, int row, int column, QVariant* value, const TextEncoding& encoding, bool anyType);
// A whole result read that way; nullopt when one of its values is of a type read differently.
std::optional<StatementResult> pgResult(const PGresult* r, const TextEncoding& encoding);

// A query on the QPSQL handle `db` whose statements go to the server through libpq, encoded in `encoding`, and
// whose text is decoded from it. QPSQL itself sends UTF-8 and decodes UTF-8 whatever client_encoding says, which
// an SQL_ASCII database holding WIN1252 text cannot give.
QSqlQuery pgTextQuery(const QSqlDatabase& db, const TextEncoding& encoding);

} // namespace gi
