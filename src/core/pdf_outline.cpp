/*
 * Builds the objects of an outline and appends them to the PDF as a new section with its own
 * cross-reference table and trailer. The last trailer gives the catalog, the next free object
 * number and the position of the previous table; the catalog leads to the page tree, whose leaves
 * in order turn page indexes into object numbers. Entries are numbered before they are written,
 * since each object names its siblings and children. The text grows in a separate buffer that
 * joins the PDF as the last step, so a failure on the way changes nothing.
 */
#include "pdf_outline.h"

#include <QRegularExpression>

#include <functional>

namespace gi {

namespace {

// The dictionary text of object `id` (generation 0), between "obj" and "endobj"; empty when not found.
QByteArray objectText(const QByteArray& pdf, int id) {
    // The blank or start of text required in front keeps a search for object 2 from matching "12 0
    // obj".
    const QRegularExpression start(QStringLiteral("(^|\\s)%1 0 obj\\b").arg(id));
    // the last definition wins, as in an updated file
    qsizetype at = -1;
    // Latin-1 turns each byte into one character, so a position in the match is also a byte offset
    // in the PDF.
    for (auto it = start.globalMatch(QString::fromLatin1(pdf)); it.hasNext();)
        at = it.next().capturedEnd();
    if (at < 0)
        return {};
    const qsizetype end = pdf.indexOf("endobj", at);
    return end < 0 ? QByteArray() : pdf.mid(at, end - at);
}

// The object number of "/Key n 0 R" in `text`, -1 without one.
int reference(const QByteArray& text, const char* key) {
    const QRegularExpression re(QStringLiteral("%1\\s+(\\d+)\\s+0\\s+R").arg(QString::fromLatin1(key)));
    const auto m = re.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The page objects of a page tree, in order.
bool collectPages(const QByteArray& pdf, int node, QList<int>& pages, int depth = 0) {
    const QByteArray text = objectText(pdf, node);
    // The depth limit ends the walk when a damaged tree lists one of its own ancestors as a child.
    if (text.isEmpty() || depth > 32)
        return false;
    // A node that is not "/Pages" counts as a page; "/Type /Page" lacks the final "s" and so ends
    // up here.
    if (!text.contains("/Type /Pages") && !text.contains("/Type/Pages")) {
        pages << node;
        return true;
    }
    const qsizetype kids = text.indexOf("/Kids");
    const qsizetype open = text.indexOf('[', kids), close = text.indexOf(']', open);
    if (kids < 0 || open < 0 || close < 0)
        return false;
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    // Children are visited in the order listed, so the position in `pages` is the page index that
    // entries use.
    for (auto it = ref.globalMatch(QString::fromLatin1(text.mid(open, close - open))); it.hasNext();)
        if (!collectPages(pdf, it.next().captured(1).toInt(), pages, depth + 1))
            return false;
    return true;
}

// A text string in UTF-16 with its byte order mark, written in hexadecimal.
QByteArray pdfText(const QString& text) {
    // Two bytes per UTF-16 unit, high byte first: "A" becomes <FEFF0041>. In hexadecimal,
    // parentheses and backslashes in a title need no escaping.
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

} // namespace

bool addPdfOutline(QByteArray& pdf, const QList<OutlineEntry>& entries) {
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startxrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startxrefAt < trailerAt)
        return false;
    const QByteArray trailer = pdf.mid(trailerAt, startxrefAt - trailerAt);
    static const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    const auto size = sizeRe.match(QString::fromLatin1(trailer));
    const int root = reference(trailer, "/Root");
    const int info = reference(trailer, "/Info");
    bool ok = false;
    const qint64 previousXref =
        pdf.mid(startxrefAt + 9, pdf.indexOf("%%EOF", startxrefAt) - startxrefAt - 9).trimmed().toLongLong(&ok);
    if (!size.hasMatch() || root < 0 || !ok)
        return false;
    const QByteArray catalog = objectText(pdf, root);
    QList<int> pages;
    if (catalog.isEmpty() || !collectPages(pdf, reference(catalog, "/Pages"), pages))
        return false;

    // number the outline: its root, then every entry depth first
    int next = size.captured(1).toInt();
    // /Size is one above the highest object number, so with /Size 12 the outline root becomes 12
    // and the first entry 13.
    const int outlineRoot = next++;
    struct Item {
        const OutlineEntry* entry;
        int id, parent, prev = -1, nextSibling = -1, first = -1, last = -1, count = 0;
    };
    QList<Item> items;
    std::function<bool(const QList<OutlineEntry>&, int, int&, int&)> number = [&](const QList<OutlineEntry>& level,
                                                                                  int parent, int& first, int& last) {
        // An index into `items`, unlike the links in Item, which are object numbers.
        int previous = -1;
        for (const OutlineEntry& e : level) {
            if (e.page < 0 || e.page >= pages.size())
                return false;
            // An index and not a reference, because the recursive call appends to `items` and may
            // move its elements.
            const qsizetype at = items.size();
            // The number is taken before the children get theirs, so `items` stays in ascending
            // order without gaps; the single run in the cross-reference table relies on this.
            items.append({&e, next++, parent});
            if (previous >= 0) {
                items[previous].nextSibling = items[at].id;
                items[at].prev = items[previous].id;
            }
            previous = int(at);
            int childFirst = -1, childLast = -1;
            if (!number(e.children, items[at].id, childFirst, childLast))
                return false;
            items[at].first = childFirst;
            items[at].last = childLast;
            items[at].count = int(e.children.size());
            if (first < 0)
                first = items[at].id;
            last = items[at].id;
        }
        return true;
    };
    int first = -1, last = -1;
    // An empty list fails too: the root would have no first or last entry to name.
    if (entries.isEmpty() || !number(entries, outlineRoot, first, last))
        return false;

    QByteArray update = "\n";
    QList<QPair<int, qint64>> offsets;
    const auto object = [&](int id, const QByteArray& body) {
        // The offset counts from the start of the whole PDF: with 1000 bytes and the opening line
        // break, the first object lies at 1001.
        offsets.append({id, pdf.size() + update.size()});
        update += QByteArray::number(id) + " 0 obj\n" + body + "\nendobj\n";
    };
    QByteArray newCatalog = catalog.trimmed();
    newCatalog.chop(2); // ">>"
    newCatalog += "/Outlines " + QByteArray::number(outlineRoot) + " 0 R\n/PageMode /UseOutlines\n>>";
    // The catalog keeps its number, and this later definition replaces the old one. It must be
    // written first, as the table below takes the first offset for it.
    object(root, newCatalog);
    object(outlineRoot, "<< /Type /Outlines /First " + QByteArray::number(first) + " 0 R /Last " +
                            QByteArray::number(last) + " 0 R /Count " + QByteArray::number(entries.size()) + " >>");
    for (const Item& item : items) {
        QByteArray body = "<< /Title " + pdfText(item.entry->title) + " /Parent " + QByteArray::number(item.parent) +
                          " 0 R /Dest [" + QByteArray::number(pages.at(item.entry->page)) + " 0 R /Fit]";
        if (item.prev >= 0)
            body += " /Prev " + QByteArray::number(item.prev) + " 0 R";
        if (item.nextSibling >= 0)
            body += " /Next " + QByteArray::number(item.nextSibling) + " 0 R";
        if (item.first >= 0)
            body += " /First " + QByteArray::number(item.first) + " 0 R /Last " + QByteArray::number(item.last) +
                    " 0 R /Count " + QByteArray::number(item.count);
        object(item.id, body + " >>");
    }

    const qint64 xrefAt = pdf.size() + update.size();
    update += "xref\n";
    // Ten digits, eight characters and CR LF make the fixed 20 bytes by which readers locate an
    // entry.
    const auto entry = [](qint64 offset) {
        return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n\r\n";
    };
    update += QByteArray::number(root) + " 1\n" + entry(offsets.first().second);
    // The root and its entries form one run: root 12 with two entries gives "12 3".
    update += QByteArray::number(outlineRoot) + ' ' + QByteArray::number(offsets.size() - 1) + '\n';
    for (qsizetype i = 1; i < offsets.size(); ++i)
        update += entry(offsets.at(i).second);
    update += "trailer\n<< /Size " + QByteArray::number(next) + " /Root " + QByteArray::number(root) + " 0 R";
    // Readers take the newest trailer, so the document information has to be named again here.
    if (info >= 0)
        update += " /Info " + QByteArray::number(info) + " 0 R";
    // /Prev leads to the older table, where the objects not rewritten here are still found.
    update +=
        " /Prev " + QByteArray::number(previousXref) + " >>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";

    pdf += update;
    return true;
}

} // namespace gi
