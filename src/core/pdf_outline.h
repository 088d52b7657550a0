#pragma once

#include <QList>
#include <QString>

namespace gi {

// An entry of a PDF's outline (the bookmarks a reader lists beside the pages): its title, the page it opens
// (0 for the first) and the entries under it.
struct OutlineEntry {
    QString title;
    int page = 0;
    QList<OutlineEntry> children;
};

// Adds an outline to a PDF file written by the toolkit (classic cross-reference table), as an incremental update
// appended to the file: the original bytes stay as they are. The reader opens with the outline shown. False, with
// the file untouched, when the file cannot be read, is not laid out as expected or a page is out of range.
bool addPdfOutline(const QString& path, const QList<OutlineEntry>& entries);

} // namespace gi
