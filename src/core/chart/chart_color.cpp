/*
 * Converts between Windows colour values, which hold red in the lowest byte, and QColor, and mixes
 * two colours channel by channel.
 */
#include "chart_color.h"

namespace gi {

// For example 0x00F0C8A6 gives red 166, green 200 and blue 240.
QColor colorFromWin(WinColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// Alpha is dropped, as the top byte stays 0.
WinColor winFromColor(const QColor& color) {
    return static_cast<WinColor>(color.red()) | (static_cast<WinColor>(color.green()) << 8) |
           (static_cast<WinColor>(color.blue()) << 16);
}

// Alpha is mixed like the other channels.
QColor blend(const QColor& color, const QColor& other, qreal amount) {
    const qreal keep = 1.0 - amount;
    return QColor::fromRgbF(static_cast<float>(color.redF() * keep + other.redF() * amount),
                            static_cast<float>(color.greenF() * keep + other.greenF() * amount),
                            static_cast<float>(color.blueF() * keep + other.blueF() * amount),
                            static_cast<float>(color.alphaF() * keep + other.alphaF() * amount));
}

} // namespace gi
