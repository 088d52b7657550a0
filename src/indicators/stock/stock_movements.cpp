/*
 * Builds the SQL condition that narrows a statement to the entry or the exit movement types.
 */
#include "stock_movements.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

// The fragment starts with AND, so a condition must precede it; the parentheses keep its ORs from
// widening the rest.
QString movementTypeCondition(MovementGroup group) {
    if (group == MovementGroup::Purchases)
        return QStringLiteral(" AND (M_TIP = ") + quoted(QStringLiteral("0")) + QStringLiteral(" OR M_TIP=") +
               quoted(QStringLiteral("1")) + QStringLiteral(" OR M_TIP=") + quoted(QStringLiteral("3")) +
               QStringLiteral(")");
    return QStringLiteral(" AND (M_TIP = ") + quoted(QStringLiteral("6")) + QStringLiteral(" OR M_TIP=") +
           quoted(QStringLiteral("8")) + QStringLiteral(" OR M_TIP=") + quoted(QStringLiteral("7")) +
           QStringLiteral(")");
}
