#pragma once

#include "core/formats.h"
#include "framework/grid_model.h"

#include <QString>

// The two directions of the stock movements the stock charts add up: entries into a warehouse (purchases) and
// exits from it (consumption).
enum class MovementGroup { Purchases, Consumption };

// The condition on the movement types of a group: "0", "1" and "3" are entries, "6", "8" and "7" exits.
QString movementTypeCondition(MovementGroup group);

// The value of a stock movement in a detail grid: its quantity times its unit value, as "#,##0.00".
inline GridColumn movementValueColumn(const QString& title, int width) {
    GridColumn column{{}, title, width, Qt::AlignRight};
    column.compute = [](const QSqlRecord& row) {
        return gi::formatNumber(row.value(QStringLiteral("M_QTD")).toDouble() *
                                    row.value(QStringLiteral("M_VAL")).toDouble(),
                                QStringLiteral("#,##0.00"));
    };
    return column;
}
