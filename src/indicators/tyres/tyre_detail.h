#pragma once

#include "framework/prepared_detail_window.h"

// The tyre detail grids: read-only, listed once in the order of the statement the chart window composed, closed
// with "&Retorna" (no system menu).
class TTyreDetailWindow : public TPreparedDetailWindow {
public:
    TTyreDetailWindow(QWidget* owner, QList<GridColumn> columns, const QString& caption)
        : TPreparedDetailWindow(owner, std::move(columns), caption) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

    // A column of a tyre grid; number columns give their display mask.
    static GridColumn column(const char* field, const char* title, int width, Qt::Alignment alignment,
                             const char* format = "") {
        return GridColumn{QString::fromLatin1(field), QString::fromUtf8(title), width, alignment, {},
                          QString::fromLatin1(format)};
    }
};
