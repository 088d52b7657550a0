/*
 * Composes the text the fleet charts share, SQL bounds and titles, and reads single-number
 * results. Codes are quoted for the SQL bounds but go into titles as typed.
 */
#include "fleet_statements.h"

#include "core/Generic.h"
#include "core/db/query.h"

using namespace gi;

using Generic::quoted;

QStringList CodeRange::boundLines(const QString& lower, const QString& upper) const {
    QStringList lines;
    if (!first.isEmpty())
        lines << lower + quoted(first);
    if (!last.isEmpty())
        lines << upper + quoted(last);
    return lines;
}

QStringList CodeRange::titleLine(const QString& prefix, const QString& between) const {
    // Only `first` decides: with "10" and an empty `last`, the line ends right after `between`.
    if (first.isEmpty())
        return {};
    return {prefix + first + between + last};
}

QStringList periodTitles(const QString& title, const PeriodShown& period) {
    return {title, QStringLiteral("No período de ") + period.from + QStringLiteral(" a ") + period.to};
}

qint64 wholeNumber(Query& query, const QStringList& lines) {
    return query.FirstField(lines).AsInteger();
}
