#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// A table written as an .xlsx workbook of one sheet: the title lines in bold above, the column titles, then the rows.
// A cell holding a double is written as a number (in its column's number mask, when one is given), a QDate as a
// date shown dd/mm/yyyy, anything else as text.
struct Spreadsheet {
    QStringList titleLines;
    QStringList columnTitles;
    QStringList numberFormats; // per column, Delphi-style ("#,##0.00"); empty: as the number reads
    QList<int> columnWidths;   // per column, in characters; missing: the width of its title
    QList<QVariantList> rows;

    // False, with the reason in `error`, when the file cannot be written.
    bool write(const QString& path, QString* error = nullptr) const;
};
