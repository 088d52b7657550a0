/*
 * Tests the configured date formats with a few fixed dates before figures are built on them.
 * recordingProblem picks the test by backend: SQLite is judged by text order and by one stored
 * date, the other servers by a statement they evaluate themselves. Each test gives an empty string
 * when it finds nothing wrong, or a reason that mismatch turns into the full message.
 */
#include "date_check.h"

#include "connection.h"
#include "core/Generic.h"
#include "core/formats.h"
#include "database_error.h"
#include "query.h"

#include <QDate>

namespace gi {

namespace DateCheck {

namespace {

// Dates whose day, month and year all differ and that a month-first or text comparison would misplace.
const QDate kProbes[] = {QDate(2001, 2, 13), QDate(2001, 12, 1), QDate(2010, 1, 31)};

// `format` is the setting as configured, so a blank one is shown as absent together with the
// default that takes its place.
QString mismatch(const QString& format, const QString& why) {
    const QString found =
        format.trimmed().isEmpty()
            ? QStringLiteral("\"\" (ausente: vale %1)").arg(QString::fromLatin1(Generic::kDefaultDateFormat))
            : QStringLiteral("\"%1\"").arg(format);
    return QStringLiteral("As datas do Servidor de Dados não se comparam com as datas escritas no formato de "
                          "Data_gravacao ([Mascaras]) %1: %2 Informe o formato em que o banco grava as datas "
                          "(por exemplo yyyy-mm-dd).")
        .arg(found, why);
}

QString serverProblem(Connection& connection, const QString& format) {
    // Each term sets an ISO date against the same day in the format. For dd/mm/yyyy the second is
    // CAST('2001-12-01' AS DATE) = '01/12/2001', which is false on a server that reads it as 12
    // January.
    QString condition;
    for (const QDate& probe : kProbes) {
        condition += condition.isEmpty() ? QStringLiteral("CASE WHEN ") : QStringLiteral(" AND ");
        condition += QStringLiteral("CAST('%1' AS DATE) = ").arg(probe.toString(Qt::ISODate)) +
                     Generic::quoted(formatDate(probe, format));
    }
    Query query(&connection);
    // Firebird requires a FROM clause; RDB$DATABASE is its system table of one row.
    query.SQL().Add(QStringLiteral("SELECT ") + condition + QStringLiteral(" THEN 1 ELSE 0 END") +
                    (connection.backend() == Backend::Firebird ? QStringLiteral(" FROM RDB$DATABASE") : QString()));
    try {
        query.Open();
        if (query.Fields(0).AsInteger() == 1)
            return {};
        return QStringLiteral("o servidor as lê como outras datas.");
    } catch (const DatabaseError& e) {
        return QStringLiteral("o servidor não as lê (%1).").arg(e.message());
    }
}

// With yyyy-mm-dd the probes sort as the dates do; with dd/mm/yyyy "13/02/2001" already comes
// after "01/12/2001" and the format is refused.
QString textProblem(Connection& connection, const QString& format) {
    // compared as text, the literals must sort as the dates do
    for (std::size_t i = 1; i < std::size(kProbes); ++i)
        if (!(formatDate(kProbes[i - 1], format) < formatDate(kProbes[i], format)))
            return QStringLiteral("escritas assim, as datas não se ordenam como texto.");
    // and the dates held must be written that way (a database without trip sheets yet has nothing to show)
    Query query(&connection);
    query.SQL().Add(QStringLiteral("SELECT T_DAT FROM RECTROCA WHERE T_DAT IS NOT NULL LIMIT 1"));
    try {
        query.Open();
    } catch (const DatabaseError&) {
        // A statement that fails here shows no stored date, so nothing is held against the format.
        return {};
    }
    if (query.Eof())
        return {};
    // the text as the database holds it
    const QString held = query.Fields(0).AsVariant().toString().trimmed();
    // Parsing alone is not enough: the date written back must give exactly the stored text.
    const auto read = parseDate(held, format);
    if (read && formatDate(*read, format) == held)
        return {};
    return QStringLiteral("o banco guarda as datas como \"%1\".").arg(held);
}

} // namespace

QString recordingProblem(Connection& connection, const QString& recordingFormat) {
    const QString format =
        recordingFormat.trimmed().isEmpty() ? QString::fromLatin1(Generic::kDefaultDateFormat) : recordingFormat;
    // The test runs with the default in place of a blank setting, while the message below gets the
    // setting itself.
    const QString why =
        connection.backend() == Backend::Sqlite ? textProblem(connection, format) : serverProblem(connection, format);
    return why.isEmpty() ? QString() : mismatch(recordingFormat, why);
}

QString displayProblem(const QString& displayFormat) {
    // Day 13 cannot be taken for a month, so swapped fields show in the text.
    const QDate probe(2001, 2, 13);
    if (displayFormat.trimmed().isEmpty() || formatDate(probe, displayFormat) == u"13/02/2001")
        return {};
    return QStringLiteral("O formato de Data_display ([Mascaras]) \"%1\" não é aceito: as datas e os meses são "
                          "mostrados como dd/mm/yyyy.")
        .arg(displayFormat);
}

} // namespace DateCheck

} // namespace gi
