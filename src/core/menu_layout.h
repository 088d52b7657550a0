#pragma once

#include <array>

namespace gi {

// Arithmetic of the indicator menu: area buttons across the top, a vertical line under the clicked area, one
// connector and one indicator button per menu entry.
namespace MenuLayout {

inline constexpr int kAreaCount = 9;
inline constexpr int kEntryCount = 15;
inline constexpr int kAreaTop = 3;
inline constexpr int kAreaHeight = 80;
inline constexpr int kFirstAreaLeft = 2;
inline constexpr int kEntryWidth = 281;
inline constexpr int kEntryHeight = 28;
inline constexpr int kEntryTop = 107;
inline constexpr int kEntryStep = 29;
inline constexpr int kConnectorWidth = 35;
inline constexpr int kConnectorHeight = 13;
inline constexpr int kConnectorTop = 119;
inline constexpr int kLineTop = 84;
inline constexpr int kLineWidth = 7;
inline constexpr int kMiddle = 450;

struct AreaButtons {
    int width = 0;
    std::array<int, kAreaCount> lefts{};
};

// Widths and lefts of the area buttons for a window of the given width.
AreaButtons areaButtons(int windowWidth);

struct OpenMenu {
    int lineLeft = 0;
    int connectorLeft = 0;
    int entryLeft = 0;
    int lineHeight = 0; // 0 when no entry is visible
};

// Where the menu of the area button at (left, width) opens; `visible[k]` tells which entries have a caption.
OpenMenu openMenu(int areaLeft, int areaWidth, const std::array<bool, kEntryCount>& visible);

inline constexpr int entryTop(int k) {
    return kEntryTop + k * kEntryStep;
}
inline constexpr int connectorTop(int k) {
    return kConnectorTop + k * kEntryStep;
}

} // namespace MenuLayout

} // namespace gi
