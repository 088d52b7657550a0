/*
 * Computes pixel positions for the area buttons and for the line, connectors and entries of an
 * opened menu.
 */
#include "menu_layout.h"

namespace gi {

namespace MenuLayout {

AreaButtons areaButtons(int windowWidth) {
    AreaButtons b;
    const int s = windowWidth / kAreaCount;
    b.width = s - 3;
    b.lefts[0] = kFirstAreaLeft;
    for (int n = 1; n < kAreaCount; ++n)
        b.lefts[n] = b.lefts[n - 1] + b.width + 1;
    return b;
}

OpenMenu openMenu(int areaLeft, int areaWidth, const std::array<bool, kEntryCount>& visible) {
    OpenMenu m;
    const int x = areaLeft + areaWidth / 2;
    m.lineLeft = x;
    // A line at 500 puts the connector at 465 and the entries at 183, to its left.
    const int h = x > kMiddle ? x - kConnectorWidth - 1 : x;
    m.connectorLeft = h + 1;
    int left = m.connectorLeft + kConnectorWidth;
    if (left > kMiddle)
        left = m.lineLeft - kConnectorWidth - kEntryWidth - 1;
    m.entryLeft = left;
    // The last visible entry sets the height, so gaps before it don't matter.
    for (int k = 0; k < kEntryCount; ++k)
        if (visible[k])
            m.lineHeight = connectorTop(k) - (kLineTop - 1);
    return m;
}

} // namespace MenuLayout

} // namespace gi
