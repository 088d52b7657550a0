#pragma once

#include <QColor>

#include <cstdint>

namespace gi {

// A colour as the windows give it: a Windows colour value 0x00BBGGRR.
using WinColor = std::uint32_t;

constexpr WinColor winRgb(int red, int green, int blue) {
    return static_cast<WinColor>(red) | (static_cast<WinColor>(green) << 8) | (static_cast<WinColor>(blue) << 16);
}

// Light blue of the tool bars, also the end of the chart title's gradient.
inline constexpr WinColor kChartLightBlue = 15780006;

QColor colorFromWin(WinColor color);
WinColor winFromColor(const QColor& color);

// `color` blended towards `other` by `amount` (0 keeps `color`, 1 gives `other`).
QColor blend(const QColor& color, const QColor& other, qreal amount);

} // namespace gi
