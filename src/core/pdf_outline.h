#pragma once

#include <QByteArray>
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

// Adds an outline to a PDF written by the toolkit (classic cross-reference table), as an incremental update
// appended to its bytes: the original bytes stay as they are. The reader opens with the outline shown. False, with
// the bytes untouched, when they are not laid out as expected or a page is out of range. The document is held in
// memory and never read back from its file, which may be anything the user named.
bool addPdfOutline(QByteArray& pdf, const QList<OutlineEntry>& entries);

} // namespace gi
