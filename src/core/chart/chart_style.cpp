/*
 * Builds each chart font once, on first use, and returns copies of it afterwards.
 */
#include "chart_style.h"

namespace gi {

namespace ChartStyle {

namespace {

QFont makeFont(int pixelSize, bool bold = false, bool italic = false) {
    QFont font;
    // Tried in this order, so each platform uses the first family it has.
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Helvetica Neue"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // Pixels rather than points keep text in proportion to the layout at any device resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont titleFont() {
    // Built on the first call rather than at program start, as QFont needs the application object.
    static const QFont font = makeFont(13, true);
    return font;
}

QFont footFont() {
    static const QFont font = makeFont(11, false, true);
    return font;
}

QFont axisFont() {
    static const QFont font = makeFont(10);
    return font;
}

QFont markFont() {
    static const QFont font = makeFont(10);
    return font;
}

QFont legendFont() {
    static const QFont font = makeFont(11);
    return font;
}

QFont noticeFont() {
    static const QFont font = makeFont(14);
    return font;
}

} // namespace ChartStyle

} // namespace gi
