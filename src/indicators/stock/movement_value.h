#pragma once

#include "core/formats.h"
#include "framework/grid_model.h"

// The value of a stock movement in a detail grid: its quantity times its unit value, as "#,##0.00".
inline GridColumn movementValueColumn(const QString& title, int width) {
    GridColumn column{{}, title, width, Qt::AlignRight};
    column.compute = [](const QSqlRecord& row) {
        return formatNumber(row.value(QStringLiteral("M_QTD")).toDouble() *
                                row.value(QStringLiteral("M_VAL")).toDouble(),
                            QStringLiteral("#,##0.00"));
    };
    return column;
}
