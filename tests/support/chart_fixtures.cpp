/*
 * Builds small charts with known colours and probes pictures and PDF bytes for what was drawn. A
 * test paints points with distinctColors and passes the same list to hueIndex or settledHueIndex,
 * which turn a pixel back into the index of its colour.
 */
#include "chart_fixtures.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace gi;

namespace ChartFixtures {

namespace {

// In degrees. The closest hues in distinctColors, red at 0 and yellow at 51, are more than twice
// this apart, so no pixel can match two of them.
constexpr int kHueTolerance = 12;
constexpr int kMinSaturation = 90;
constexpr int kGreySaturation = 40;

} // namespace

QList<QColor> distinctColors() {
    return {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 80, 220), QColor(230, 200, 30), QColor(200, 40, 200)};
}

Series& singleSeries(Chart& chart, SeriesKind kind, const QList<double>& values) {
    Series& series = chart.addSeries(kind);
    const QList<QColor> colors = distinctColors();
    for (qsizetype i = 0; i < values.size(); ++i)
        series.Add(values[i], QStringLiteral("P%1").arg(i + 1), winFromColor(colors[i % colors.size()]));
    return series;
}

int hueIndex(const QColor& pixel, const QList<QColor>& colors) {
    if (pixel.hsvSaturation() < kMinSaturation || pixel.value() < 40)
        return -1;
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const int difference = std::abs(pixel.hsvHue() - colors[i].hsvHue());
        // Hue is a circle: 355 and 0 differ by 355, but the short way round is 5.
        if (std::min(difference, 360 - difference) <= kHueTolerance)
            return static_cast<int>(i);
    }
    return -1;
}

int settledHueIndex(const QImage& image, int x, int y, const QList<QColor>& colors) {
    if (x < 1 || y < 1 || x >= image.width() - 1 || y >= image.height() - 1)
        return -1;
    // −3 means that no pixel has been read yet, as −1 and −2 are results. After a disagreement the
    // value stays −1.
    int found = -3;
    bool allGrey = true;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor pixel = image.pixelColor(x + dx, y + dy);
            allGrey = allGrey && pixel.hsvSaturation() < kGreySaturation;
            const int index = hueIndex(pixel, colors);
            if (found == -3)
                found = index;
            else if (found != index)
                found = -1;
        }
    }
    if (allGrey)
        return -2;
    return found;
}

int pdfPageCount(const QByteArray& pdf) {
    // The character after /Page is part of each pattern so that the /Pages nodes of the page tree
    // are not counted.
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

bool pdfIsLandscape(const QByteArray& pdf) {
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[\\s*0 0 ([\\d.]+) ([\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(pdf));
    return box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
}

bool isInk(const QColor& pixel) {
    return pixel.red() + pixel.green() + pixel.blue() < 600 && pixel.hsvSaturation() < 90;
}

} // namespace ChartFixtures
