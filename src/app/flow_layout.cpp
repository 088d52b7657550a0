/*
 * Lays widgets out from left to right and starts a new row when the next one does not fit.
 * Measuring and placing share arrange: heightForWidth runs it without moving anything, setGeometry
 * runs it to place the items, so the height promised and the rows drawn agree. The column count
 * shapes only the preferred width; the real number per row follows from the width given.
 */
#include "flow_layout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int columns) : QLayout(parent), m_columns(columns) {}

FlowLayout::~FlowLayout() {
    // The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int FlowLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // value() gives null for an index out of range, which is how Qt's walks over a layout know to
    // stop.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    int widest = 0;
    for (const QLayoutItem* item : m_items)
        widest = std::max(widest, item->sizeHint().width());
    const QMargins margins = contentsMargins();
    // With 3 columns set but 2 items, the widest 100, a gap of 6 and no margins, the width is 2 *
    // 100 + 6 = 206. An empty layout counts as one column, so the gap term never goes negative.
    const int columns = std::min(m_columns, std::max(1, count()));
    const int width = columns * widest + (columns - 1) * gap() + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::gap() const {
    if (spacing() >= 0)
        return spacing();
    const QWidget* owner = parentWidget();
    const int styled = owner ? owner->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, owner) : -1;
    // A style may answer with a negative value when it has no single spacing to offer.
    return styled >= 0 ? styled : 6;
}

int FlowLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int space = gap();
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // The first item of a row never wraps, so one wider than the area gets a row to itself
        // instead of leaving an empty one above. QRect::right() is x + width - 1, hence the + 1:
        // in a width of 206, a second item at 106 and 100 wide still fits.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + space;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + space;
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // The top margin is already in y, which started at the inner area; only the bottom one is
    // added.
    return y + rowHeight - rect.y() + margins.bottom();
}
