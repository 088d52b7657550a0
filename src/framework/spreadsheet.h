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

    // Written whole or not at all; false, with the message in `error`, when the file cannot be written.
    bool write(const QString& path, QString* error = nullptr) const;

private:
    // the workbook at `path`, which the library opens itself; false with the library's reason in `error`
    bool writeTo(const QString& path, QString& error) const;
};
