/*
 * Builds a grid column from its arguments and adds a number format only for the field M_VAL.
 */
#include "cash_book.h"

GridColumn cashBookColumn(const QString& field, const QString& title, int width, Qt::Alignment alignment,
                          const QString& orderBy) {
    GridColumn column{field, title, width, alignment, orderBy};
    if (field == u"M_VAL")
        column.displayFormat = QStringLiteral("#,##0.00");
    return column;
}
