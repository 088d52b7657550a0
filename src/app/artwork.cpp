/*
 * Paints pictures with QPainter and returns each as a finished QPixmap; only the constant colour
 * table of the icons is kept between calls. Shapes are placed as fractions of the requested size,
 * so one set of coordinates serves large and small pictures. The background and the identification
 * picture raise an empty size to one pixel, while the icon takes its size as given and needs a
 * positive one. A pixmap needs a running QGuiApplication, so call these after it is created.
 */
#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Artwork {

QPixmap background(const QSize& size) {
    // A side of zero would give a null pixmap, on which no painter can start.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0xE8, 0xF1, 0xFB));
    sky.setColorAt(1.0, QColor(0xA6, 0xC8, 0xF0));
    p.fillRect(pixmap.rect(), sky);
    // a faint rising line chart across the window
    QPainterPath trend;
    const double w = size.width(), h = size.height();
    trend.moveTo(0, h * 0.85);
    // Heights are measured from the top, so the line climbs as the numbers fall. The loop's nine
    // steps must match the length of this array: with w = 900 the points land at x = 100, 200 and
    // so on to 900, the right edge.
    const double ys[] = {0.80, 0.83, 0.72, 0.75, 0.62, 0.66, 0.52, 0.55, 0.42};
    for (int i = 0; i < 9; ++i)
        trend.lineTo(w * (i + 1) / 9.0, h * ys[i]);
    // The copy is closed through the two bottom corners for the fill; trend stays open, so the
    // stroke does not run along the window's edges.
    QPainterPath area = trend;
    area.lineTo(w, h);
    area.lineTo(0, h);
    area.closeSubpath();
    p.fillPath(area, QColor(255, 255, 255, 70));
    p.setPen(QPen(QColor(255, 255, 255, 160), 3));
    p.drawPath(trend);
    return pixmap;
}

QPixmap areaIcon(int area, int size) {
    static const QColor colours[] = {QColor(0x2E, 0x7D, 0x32), QColor(0x00, 0x89, 0x7B), QColor(0x15, 0x65, 0xC0),
                                     QColor(0x6A, 0x1B, 0x9A), QColor(0x42, 0x42, 0x42), QColor(0xAD, 0x14, 0x57),
                                     QColor(0xEF, 0x6C, 0x00), QColor(0x45, 0x5A, 0x64), QColor(0xC6, 0x28, 0x28)};
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Area 1 takes index 0 and area 9 index 8. Adding 9 before the remainder gives area 0 index 8
    // instead of -1; area 10 wraps round to index 0.
    const QColor base = colours[(area - 1 + 9) % 9];
    QRadialGradient g(size * 0.35, size * 0.3, size * 0.8);
    g.setColorAt(0, base.lighter(150));
    g.setColorAt(1, base);
    p.setBrush(g);
    p.setPen(QPen(base.darker(130), 1));
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.22, size * 0.22);
    // The stroke grows with the icon: about 2.9 pixels at size 40, 4.6 at size 64.
    p.setPen(QPen(Qt::white, size / 14.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double s = size;
    switch (area) {
    case 1: // bus
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.25, s * 0.6, s * 0.4), 3, 3);
        p.drawLine(QPointF(s * 0.2, s * 0.45), QPointF(s * 0.8, s * 0.45));
        p.drawEllipse(QPointF(s * 0.33, s * 0.72), s * 0.06, s * 0.06);
        p.drawEllipse(QPointF(s * 0.67, s * 0.72), s * 0.06, s * 0.06);
        break;
    case 2: // coins
        p.drawEllipse(QRectF(s * 0.25, s * 0.2, s * 0.5, s * 0.2));
        // Arc angles count sixteenths of a degree, anticlockwise from three o'clock, so a start
        // and span of 180 degrees draw the lower half of the ellipse.
        p.drawArc(QRectF(s * 0.25, s * 0.4, s * 0.5, s * 0.2), 180 * 16, 180 * 16);
        p.drawArc(QRectF(s * 0.25, s * 0.55, s * 0.5, s * 0.2), 180 * 16, 180 * 16);
        p.drawLine(QPointF(s * 0.25, s * 0.3), QPointF(s * 0.25, s * 0.65));
        p.drawLine(QPointF(s * 0.75, s * 0.3), QPointF(s * 0.75, s * 0.65));
        break;
    case 3: // rising bars
        // Each bar's top rises by as much as its height grows, so all three stand on 0.75 of the
        // size, with tops at 0.60, 0.45 and 0.30.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(s * (0.22 + i * 0.2), s * (0.6 - i * 0.15), s * 0.12, s * (0.15 + i * 0.15)));
        break;
    case 4: // gauge
        // The upper half of a circle centred at (0.5, 0.55), the point the needle starts from.
        p.drawArc(QRectF(s * 0.2, s * 0.25, s * 0.6, s * 0.6), 0, 180 * 16);
        p.drawLine(QPointF(s * 0.5, s * 0.55), QPointF(s * 0.68, s * 0.36));
        break;
    case 5: // tyre
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.3, s * 0.3);
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.12, s * 0.12);
        break;
    case 6: // ledger
        p.drawRect(QRectF(s * 0.27, s * 0.2, s * 0.46, s * 0.6));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(s * 0.35, s * (0.35 + i * 0.13)), QPointF(s * 0.65, s * (0.35 + i * 0.13)));
        break;
    case 7: // box
        p.drawRect(QRectF(s * 0.25, s * 0.35, s * 0.5, s * 0.4));
        p.drawLine(QPointF(s * 0.25, s * 0.35), QPointF(s * 0.38, s * 0.22));
        p.drawLine(QPointF(s * 0.75, s * 0.35), QPointF(s * 0.62, s * 0.22));
        p.drawLine(QPointF(s * 0.38, s * 0.22), QPointF(s * 0.62, s * 0.22));
        break;
    case 8: // people
        p.drawEllipse(QPointF(s * 0.4, s * 0.35), s * 0.08, s * 0.08);
        p.drawEllipse(QPointF(s * 0.62, s * 0.35), s * 0.08, s * 0.08);
        p.drawArc(QRectF(s * 0.25, s * 0.48, s * 0.3, s * 0.3), 0, 180 * 16);
        p.drawArc(QRectF(s * 0.47, s * 0.48, s * 0.3, s * 0.3), 0, 180 * 16);
        break;
    default: // door
        p.drawRect(QRectF(s * 0.32, s * 0.2, s * 0.36, s * 0.6));
        // One point drawn with the wide round pen shows as a dot.
        p.drawPoint(QPointF(s * 0.6, s * 0.52));
        break;
    }
    return pixmap;
}

QPixmap identificationPicture(const QSize& size) {
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0x42, 0x8B, 0xCA));
    g.setColorAt(1, QColor(0x1F, 0x4E, 0x79));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(w * 0.1, h * 0.1, w * 0.8, h * 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(w * 0.5, h * 0.4), w * 0.14, h * 0.14);
    // The ellipse reaches below the picture, but only its upper half is drawn: shoulders from 0.58
    // down to a flat edge at 0.83.
    p.drawPie(QRectF(w * 0.25, h * 0.58, w * 0.5, h * 0.5), 0, 180 * 16);
    return pixmap;
}

} // namespace Artwork
