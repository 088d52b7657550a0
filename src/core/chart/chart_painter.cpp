/*
 * Turns a computed layout into QPainter calls, deciding how things look but not where they go.
 * paintLayout works from the bottom up, so the order of its calls decides what covers what:
 * background, title, axes, series layers, goal line, marks, notice, foot lines, legend. The
 * painter is the state the helpers share: each sets the pen, brush or font it needs and may leave
 * it changed, while those that switch antialiasing off switch it on again before they return.
 * paintLayout and paintHighlight save the caller's painter state and restore it. Crowded lines and
 * thin shapes take cheaper routes that look the same at their size.
 */
#include "chart_painter.h"

#include "chart_layout.h"
#include "chart_style.h"
#include "painter_saver.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace gi {

namespace {

// Puts a thin line on the centre of a pixel so that it stays crisp.
QPointF crisp(const QPointF& p) {
    // 12.0 and 12.9 both become 12.5, where a pen one pixel wide fills exactly the column from 12
    // to 13 instead of half of two columns.
    return {std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5};
}

// Equal coordinates snap to equal values, so a horizontal or vertical piece stays exactly so and
// still passes isAxisAligned.
QPolygonF crisp(const QPolygonF& polygon) {
    QPolygonF result;
    result.reserve(polygon.size());
    for (const QPointF& p : polygon)
        result.append(crisp(p));
    return result;
}

// Whether a line has more points than pixels to show them apart.
bool isCrowded(const QPolygonF& line) {
    // Also keeps empty lines away from first() and last() and from the division below.
    if (line.size() < 64)
        return false;
    // Measures the distance between the two ends, not the length along the line: 200 points across
    // a level 600 pixels give 3 each and count as crowded, 100 points give 6 and do not.
    const qreal spread = std::fabs(line.last().x() - line.first().x()) + std::fabs(line.last().y() - line.first().y());
    return spread / static_cast<qreal>(line.size()) <= 4;
}

// A long antialiased polyline costs far more than its segments drawn one by one (the stroker works on the
// whole outline at once), but separate wide segments show notches at their joins: crowded lines, whose joins
// nobody can see, go segment by segment.
void drawLongPolyline(QPainter& painter, const QPolygonF& line) {
    if (!isCrowded(line)) {
        painter.drawPolyline(line);
        return;
    }
    // Flat caps end each segment exactly at its points; other caps would reach past every join.
    // The changed pen stays on the painter, so callers set their own before they need another cap.
    QPen pen = painter.pen();
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    QList<QLineF> segments;
    segments.reserve(line.size() - 1);
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        segments.append(QLineF(line[i], line[i + 1]));
    painter.drawLines(segments);
}

// The ribbon of a 3D line: the band the line sweeps when pushed back by `depth`. Each run of segments that
// face the same way relative to the depth is one polygon, so that the fill has no holes where runs overlap.
void paintRibbon(QPainter& painter, const QPolygonF& line, const QPointF& depth, const QColor& color) {
    const bool crowded = isCrowded(line);
    painter.setRenderHint(QPainter::Antialiasing, !crowded);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blend(color, Qt::white, 0.6));
    // The sign of the cross product tells on which side of the depth direction a segment runs.
    // With depth (10, -6), a segment (20, 0) gives -120 and (5, -10) gives 70, so a new run starts
    // between them. A segment parallel to the depth gives 0 and counts with the positive ones.
    auto side = [&](qsizetype i) {
        const QPointF segment = line[i + 1] - line[i];
        return segment.x() * depth.y() - segment.y() * depth.x() >= 0;
    };
    for (qsizetype start = 0; start + 1 < line.size();) {
        qsizetype end = start + 1; // last point of the run
        // side(end) reads the point after `end`, so the bounds test has to come first.
        while (end + 1 < line.size() && side(end) == side(start))
            ++end;
        // The band goes forward along the front edge and returns along the back one: points 2 to 4
        // give 2, 3, 4, then 4, 3, 2 shifted by the depth.
        QPolygonF band = line.mid(start, end - start + 1);
        for (qsizetype i = end; i >= start; --i)
            band.append(line[i] + depth);
        // With the default odd-even rule, places the band covers twice would be left unfilled.
        painter.drawPolygon(band, Qt::WindingFill);
        // The next run starts at this one's last point, so neighbouring bands share an edge and
        // leave no gap.
        start = end;
    }
    // Draws only the back edge and the two ends; paintLayer draws the front line afterwards, over
    // the ribbon.
    painter.setPen(QPen(color, crowded ? 1 : 0.7));
    drawLongPolyline(painter, line.translated(depth));
    painter.drawLine(line.first(), line.first() + depth);
    painter.drawLine(line.last(), line.last() + depth);
    painter.setRenderHint(QPainter::Antialiasing);
}

// Uses the pen and font already set on the painter, so callers must choose both first.
void drawLines(QPainter& painter, const TextItem& item) {
    if (item.lines.isEmpty())
        return;
    if (item.vertical) {
        PainterSaver saver(painter);
        // With the origin at the block's centre and the axes turned, an outline 12 wide and 80
        // high is drawn as a block 80 wide and 12 high from (-40, -6). The inner item leaves
        // `vertical` false, so the recursion goes one level deep.
        painter.translate(item.rect.center());
        painter.rotate(-90);
        const QSizeF size = item.rect.size().transposed();
        drawLines(painter, {QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), item.lines});
        return;
    }
    const qreal height = item.rect.height() / static_cast<qreal>(item.lines.size());
    for (qsizetype i = 0; i < item.lines.size(); ++i) {
        // The lines share the height equally. Two extra pixels on both sides leave room for text a
        // little wider than its rectangle without moving its centre.
        const QRectF line(item.rect.left() - 2, item.rect.top() + static_cast<qreal>(i) * height, item.rect.width() + 4,
                          height);
        painter.drawText(line, Qt::AlignCenter, item.lines[i]);
    }
}

void paintTitle(const ChartLayout& layout, QPainter& painter) {
    if (layout.titleLines.empty())
        return;
    const QRectF& band = layout.titleBand;
    QLinearGradient gradient(band.topLeft(), band.topRight());
    gradient.setColorAt(0, ChartStyle::kTitleGradientStart);
    gradient.setColorAt(1, colorFromWin(kChartLightBlue));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(band, 5, 5);
    painter.setFont(ChartStyle::titleFont());
    for (const TextItem& item : layout.titleLines) {
        // A translucent dark copy, shifted by 0.8 pixels, goes first as a shadow; the white text
        // then covers most of it.
        painter.setPen(QColor(0, 0, 0, 70));
        drawLines(painter, {item.rect.translated(0.8, 0.8), item.lines});
        painter.setPen(Qt::white);
        drawLines(painter, item);
    }
}

bool isAxisAligned(const QPointF& a, const QPointF& b) {
    return a.x() == b.x() || a.y() == b.y();
}

// Horizontal and vertical pieces go without antialiasing: crisp, and far cheaper on long lines.
void drawGridLine(QPainter& painter, const QPolygonF& line) {
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const bool aligned = isAxisAligned(line[i], line[i + 1]);
        painter.setRenderHint(QPainter::Antialiasing, !aligned);
        // crisp() put the points on pixel centres, which suits antialiased drawing. Without
        // antialiasing the line goes back to whole coordinates: (12.5, 40.5) becomes (12, 40).
        if (aligned)
            painter.drawLine(QLineF(line[i], line[i + 1]).translated(-0.5, -0.5));
        else
            painter.drawLine(line[i], line[i + 1]);
    }
    painter.setRenderHint(QPainter::Antialiasing);
}

// Walls or plot background come first, then the grid, then the zero line, which would otherwise be
// crossed by grid lines and hidden by one at the same place.
void paintAxes(const AxesLayout& axes, QPainter& painter) {
    const QRectF& front = axes.front;
    const bool flat = axes.depth.isNull();
    if (flat) {
        painter.fillRect(front, ChartStyle::kPlotBackground);
    } else {
        painter.setPen(QPen(ChartStyle::kWallEdge, 1));
        painter.setBrush(ChartStyle::kBackWall);
        painter.drawRect(axes.backWall());
        painter.setBrush(ChartStyle::kSideWall);
        painter.drawPolygon(axes.sideWall());
        painter.setBrush(ChartStyle::kFloor);
        painter.drawPolygon(axes.floor());
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ChartStyle::kGridLine, 1));
    for (const QPolygonF& line : axes.gridLines)
        drawGridLine(painter, crisp(line));
    if (axes.zeroLine) {
        painter.setPen(QPen(ChartStyle::kZeroLine, 1));
        drawGridLine(painter, crisp(*axes.zeroLine));
    }
    // In 3D the edges of the walls already frame the plot. A flat plot gets its left and bottom
    // sides here, after the grid, so that they cover grid lines lying on them.
    if (flat) {
        painter.setPen(QPen(ChartStyle::kAxisLine, 1));
        drawGridLine(painter, crisp(QPolygonF({front.topLeft(), front.bottomLeft(), front.bottomRight()})));
    }
    painter.setPen(ChartStyle::kText);
    painter.setFont(ChartStyle::axisFont());
    for (const TextItem& item : axes.valueLabels)
        drawLines(painter, item);
    for (const TextItem& item : axes.categoryLabels)
        drawLines(painter, item);
}

// The modulo includes the closing side from the last point to the first. A polygon that repeats
// its first point at the end has five points and is not accepted.
bool isRectangle(const QPolygonF& polygon) {
    if (polygon.size() != 4)
        return false;
    for (qsizetype i = 0; i < 4; ++i)
        if (!isAxisAligned(polygon[i], polygon[(i + 1) % 4]))
            return false;
    return true;
}

QBrush faceBrush(const Face& face, const PointShape& shape) {
    const QColor& color = shape.color;
    switch (face.style) {
    case FaceStyle::Front:
        return color;
    case FaceStyle::FrontGradient: {
        // Gradient positions are painter coordinates, so taking them from the face's own box makes
        // each bar run through the full range of shades, however long it is.
        const QRectF box = face.polygon.boundingRect();
        QLinearGradient gradient(box.left(), 0, box.right(), 0);
        gradient.setColorAt(0, blend(color, Qt::white, 0.55));
        gradient.setColorAt(1, color);
        return gradient;
    }
    case FaceStyle::Top:
        return blend(color, Qt::white, 0.35);
    case FaceStyle::Side:
        return color.darker(140);
    case FaceStyle::Rim: {
        // Spans the whole pie rather than this face, so the rims of neighbouring slices shade on
        // as one cylinder. For a pie from x = 100 to 300 the lightest place is at 190.
        QLinearGradient gradient(shape.pieBounds.left(), 0, shape.pieBounds.right(), 0);
        gradient.setColorAt(0, color.darker(175));
        gradient.setColorAt(0.45, color.darker(118));
        gradient.setColorAt(1, color.darker(175));
        return gradient;
    }
    }
    return color;
}

// `outlined`: a 3D shape big enough for its edges to help the eye (thin ones would only blur).
QPen facePen(const Face& face, const PointShape& shape, SeriesKind kind, bool outlined) {
    switch (kind) {
    case SeriesKind::Pie:
        // White edges set neighbouring slices apart; the rim gets a thin darker edge of its own
        // colour.
        return face.style == FaceStyle::Rim ? QPen(shape.color.darker(190), 0.6) : QPen(Qt::white, 1.2);
    case SeriesKind::Area:
        // the strips meet edge to edge: a pen of their own colour hides the seams
        return QPen(faceBrush(face, shape), 1);
    default:
        return outlined ? QPen(shape.color.darker(150), 0.7) : QPen(Qt::NoPen);
    }
}

// Called twice for each layer: first for the tops, sides and rims of all its shapes, then for
// fronts and markers. In a single pass, the side of a later bar could cover the front of an
// earlier one.
void paintShapes(const SeriesLayer& layer, QPainter& painter, bool frontPass) {
    for (const PointShape& shape : layer.shapes) {
        if (shape.kind == ShapeKind::Marker) {
            if (!frontPass)
                continue;
            if (shape.radius < 2.5) {
                // crowded points: a dot is all anyone can see, and squares are many times cheaper
                const qreal r = shape.radius;
                painter.fillRect(QRectF(shape.center - QPointF(r, r), QSizeF(2 * r, 2 * r)).toRect(), shape.color);
                continue;
            }
            painter.setPen(QPen(shape.color.darker(160), 1));
            painter.setBrush(shape.color);
            painter.drawEllipse(shape.center, shape.radius, shape.radius);
            continue;
        }
        // Faces are stored back to front, so the last is the one nearest the viewer. A shape of
        // kind Faces must have at least one.
        const QRectF front = shape.faces.back().polygon.boundingRect();
        // thin shapes (crowded bars) lose nothing visible without antialiasing, and paint several times faster
        const bool thin = std::min(front.width(), front.height()) < 6;
        // More than one face means the shape has depth. A front of 5 by 80 pixels is thin and gets
        // no outline; one of 6 by 80 does.
        const bool outlined = shape.faces.size() > 1 && !thin;
        // Slices stay antialiased even when thin, as their curved and slanting edges would show
        // steps.
        painter.setRenderHint(QPainter::Antialiasing, !thin || layer.kind == SeriesKind::Pie);
        for (const Face& face : shape.faces) {
            if (face.isFront() != frontPass)
                continue;
            // Arrows and sloping strips fail the rectangle test and are drawn as polygons, as are
            // outlined bars, which need the pen, and gradient fronts, which need the brush.
            if (face.style == FaceStyle::Front && !outlined && isRectangle(face.polygon)) {
                // a flat bar: crisp edges on whole pixels
                painter.fillRect(face.polygon.boundingRect().toRect(), shape.color);
                continue;
            }
            painter.setPen(facePen(face, shape, layer.kind, outlined));
            painter.setBrush(faceBrush(face, shape));
            painter.drawPolygon(face.polygon);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
}

void paintLayer(const SeriesLayer& layer, QPainter& painter) {
    // A single point makes no line and shows only its marker. The line goes before the shapes, so
    // markers sit on top of it.
    if (layer.kind == SeriesKind::Line && layer.outline.size() > 1) {
        if (!layer.ribbonDepth.isNull())
            paintRibbon(painter, layer.outline, layer.ribbonDepth, layer.outlineColor);
        painter.setPen(QPen(layer.outlineColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        drawLongPolyline(painter, layer.outline);
    }
    paintShapes(layer, painter, false);
    paintShapes(layer, painter, true);
    // An area's edge goes after its strips, whose fill would otherwise cover the lower half of the
    // stroke.
    if (layer.kind == SeriesKind::Area && layer.outline.size() > 1) {
        painter.setPen(QPen(layer.outlineColor, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        drawLongPolyline(painter, layer.outline);
    }
    if (!layer.caption.isEmpty()) {
        painter.setPen(ChartStyle::kText);
        painter.setFont(ChartStyle::axisFont());
        painter.drawText(layer.captionRect, Qt::AlignCenter, layer.caption);
    }
}

void paintMarks(const std::vector<MarkBox>& marks, QPainter& painter) {
    painter.setFont(ChartStyle::markFont());
    for (const MarkBox& mark : marks) {
        // The leader goes first, so that the opaque box covers any part of it that runs
        // underneath.
        if (!mark.leader.isEmpty()) {
            painter.setPen(QPen(ChartStyle::kLeader, 0.8));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(mark.leader);
        }
        painter.setPen(QPen(ChartStyle::kMarkBorder, 0.8));
        painter.setBrush(ChartStyle::kMarkFill);
        // The half pixel inset keeps the border inside the box: a box from 10 to 50 gets its
        // stroke centred on 10.5 and 49.5.
        painter.drawRoundedRect(mark.box.adjusted(0.5, 0.5, -0.5, -0.5), ChartStyle::kMarkRadius,
                                ChartStyle::kMarkRadius);
        painter.setPen(ChartStyle::kText);
        if (mark.vertical) {
            // Undoes the turn at the end of this block, so the next mark starts upright again.
            PainterSaver saver(painter);
            painter.translate(mark.box.center());
            painter.rotate(-90);
            const QSizeF size = mark.box.size().transposed();
            painter.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), Qt::AlignCenter, mark.text);
        } else {
            painter.drawText(mark.box, Qt::AlignCenter, mark.text);
        }
    }
}

void paintGoalLine(const AxesLayout& axes, QPainter& painter) {
    QPen pen(ChartStyle::kGoalLine, 1.2, Qt::CustomDashLine);
    // Dashes are measured in pen widths: at 1.2 pixels, 5 and 3 give dashes of 6 pixels and gaps
    // of 3.6.
    pen.setDashPattern({5, 3});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Separate polylines keep the line open between runs, over the categories without a goal.
    for (const QPolygonF& run : axes.goalLine)
        painter.drawPolyline(run);
}

void paintLegend(const LegendLayout& legend, QPainter& painter) {
    painter.setPen(QPen(ChartStyle::kLegendBorder, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(legend.box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(ChartStyle::legendFont());
    for (const LegendItem& item : legend.items) {
        // The darker edge keeps a pale swatch visible on the white box. Pen and brush are set anew
        // for each item because the text needs a different pen.
        painter.setPen(QPen(item.color.darker(130), 0.8));
        painter.setBrush(item.color);
        painter.drawRoundedRect(item.swatch, 2, 2);
        painter.setPen(ChartStyle::kText);
        painter.drawText(item.textRect, Qt::AlignLeft | Qt::AlignVCenter, item.text);
    }
}

} // namespace

// Computes the layout anew on each call and does not hand it back, so hit testing and highlighting
// need a layout computed by the caller.
void paintChart(const Chart& chart, QPainter& painter, const QRectF& rect) {
    paintLayout(computeLayout(chart, rect), painter);
}

void paintLayout(const ChartLayout& layout, QPainter& painter) {
    PainterSaver saver(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(layout.bounds, ChartStyle::kBackground);
    paintTitle(layout, painter);
    if (layout.axes.visible)
        paintAxes(layout.axes, painter);
    for (const SeriesLayer& layer : layout.layers)
        paintLayer(layer, painter);
    // Needs no check of axes.visible: without goal runs nothing is drawn.
    paintGoalLine(layout.axes, painter);
    paintMarks(layout.marks, painter);
    if (layout.notice) {
        // on a plain box of its own, as it may stand over the goal line
        painter.setFont(ChartStyle::noticeFont());
        // Measured with the notice font, which must be set before this. Joining the lines makes
        // the box enclose them all, and the padding turns a text of 200 by 20 into a box of 220 by
        // 30.
        const QRectF text =
            painter.fontMetrics()
                .boundingRect(layout.notice->rect.toRect(), Qt::AlignCenter, layout.notice->lines.join(u'\n'))
                .toRectF()
                .adjusted(-10, -5, 10, 5);
        painter.setPen(QPen(ChartStyle::kLegendBorder, 1));
        painter.setBrush(ChartStyle::kBackground);
        painter.drawRoundedRect(text, 4, 4);
        painter.setPen(ChartStyle::kFootText);
        drawLines(painter, *layout.notice);
    }
    // Set after the notice, which leaves its own font and pen on the painter.
    painter.setFont(ChartStyle::footFont());
    painter.setPen(ChartStyle::kFootText);
    for (const TextItem& item : layout.footLines)
        drawLines(painter, item);
    if (layout.legend)
        paintLegend(*layout.legend, painter);
}

// Stops at the first shape with the hit's series and index; a hit that matches none draws nothing.
void paintHighlight(const ChartLayout& layout, const PointHit& hit, QPainter& painter) {
    PainterSaver saver(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const SeriesLayer& layer : layout.layers) {
        for (const PointShape& shape : layer.shapes) {
            if (shape.series != hit.series || shape.index != hit.index)
                continue;
            // a dark ring inside a light one shows on every colour of point and background
            for (const auto& [color, width] : {std::pair{QColor(Qt::white), 4.0}, {ChartStyle::kHighlight, 2.0}}) {
                // The white stroke of 4 goes first and the dark one of 2 over its middle, leaving
                // a pixel of white on either side.
                painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                if (shape.kind == ShapeKind::Marker) {
                    // The ring keeps 2 pixels clear of the marker and has a least radius of 5: a
                    // marker of 1.5 gets 5, one of 4 gets 6.
                    const qreal r = std::max(shape.radius, 3.0) + 2;
                    painter.drawEllipse(shape.center, r, r);
                } else {
                    painter.drawPolygon(shape.faces.back().polygon);
                }
            }
            return;
        }
    }
}

} // namespace gi
