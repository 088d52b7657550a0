/*
 * Turns a chart into positioned shapes and texts, and finds the point under a position.
 * computeLayout works from the outside in: title, legend and foot are placed first, and the plot
 * gets the area that remains. planSeries decides beforehand which series are drawn and whether as
 * pies or on axes, so legend and plot follow the same plan. hitTest later reads the finished
 * layers backwards, so it depends on the order in which shapes were stored.
 */
#include "chart_layout.h"

#include "chart_style.h"
#include "core/formats.h"
#include "layout_internal.h"

#include <algorithm>
#include <cmath>

namespace gi {

using namespace ChartLayoutDetail;

// A marker is hit within a circle around its centre, compared by squared distance to spare the
// root; other shapes are hit through any of their faces.
bool PointShape::contains(const QPointF& position) const {
    if (kind == ShapeKind::Marker) {
        const QPointF d = position - center;
        return d.x() * d.x() + d.y() * d.y() <= hitRadius * hitRadius;
    }
    return std::any_of(faces.begin(), faces.end(),
                       [&](const Face& face) { return face.polygon.containsPoint(position, Qt::WindingFill); });
}

// The front rectangle's left edge, joined to the same edge shifted by the depth vector.
QPolygonF AxesLayout::sideWall() const {
    return QPolygonF({front.bottomLeft(), front.topLeft(), front.topLeft() + depth, front.bottomLeft() + depth});
}

QPolygonF AxesLayout::floor() const {
    return QPolygonF(
        {front.bottomLeft(), front.bottomRight(), front.bottomRight() + depth, front.bottomLeft() + depth});
}

namespace ChartLayoutDetail {

// Picks the series drawn together, as indices into the chart in ascending order. Inactive series
// are left out. Pies are drawn only when no other kind is active, and horizontal bars only when no
// vertical series is: with one of each, the horizontal bars are dropped and the axes stay upright.
DrawPlan planSeries(const Chart& chart) {
    DrawPlan plan;
    std::vector<int> pies;
    bool anyVertical = false;
    for (int i = 0; i < chart.seriesCount(); ++i) {
        const Series& series = chart.series(i);
        if (!series.Active())
            continue;
        if (series.kind() == SeriesKind::Pie) {
            pies.push_back(i);
        } else {
            plan.series.push_back(i);
            anyVertical = anyVertical || series.kind() != SeriesKind::HorizBar;
        }
    }
    if (plan.series.empty() && !pies.empty()) {
        plan.pie = true;
        plan.series = std::move(pies);
        return plan;
    }
    plan.horizontal = !plan.series.empty() && !anyVertical;
    if (anyVertical) {
        std::erase_if(plan.series, [&](int i) { return chart.series(i).kind() == SeriesKind::HorizBar; });
    }
    return plan;
}

QStringList labelLines(const QString& label) {
    QString text = label;
    // Pairs go first; otherwise "A\r\nB" would yield an empty line between A and B. An empty label
    // still gives one empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    return text.split(u'\r');
}

// Adds up cached character widths, which saves measuring the same characters again for each label.
// A negative entry has not been measured yet. One character beyond the table sends the whole text
// to the font metrics instead.
qreal TextWidths::width(const QString& text) {
    qreal width = 0;
    for (const QChar c : text) {
        if (c.unicode() >= m_advances.size())
            return m_metrics.horizontalAdvance(text);
        qreal& advance = m_advances[c.unicode()];
        if (advance < 0)
            advance = m_metrics.horizontalAdvance(c);
        width += advance;
    }
    return width;
}

QSizeF TextWidths::blockSize(const QStringList& lines) {
    qreal widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, width(line));
    return {widest, lineHeight() * static_cast<qreal>(lines.size())};
}

// `index` must be a valid point index, as it is not checked. A pie's mark also carries the label,
// flattened to one line: "North\nWest" with value "12" reads "North West 12".
QString markText(const Series& series, int index) {
    const ChartPoint& point = series.points()[static_cast<std::size_t>(index)];
    const QString value = formatNumber(point.value, series.valueFormat());
    if (series.kind() != SeriesKind::Pie)
        return value;
    return labelLines(point.label).join(u' ') + u' ' + value;
}

QSizeF markSize(TextWidths& widths, const QString& text) {
    return {std::ceil(widths.width(text)) + 2 * ChartStyle::kMarkPaddingX,
            std::ceil(widths.lineHeight()) + 2 * ChartStyle::kMarkPaddingY};
}

// Builds the faces of a solid made by pushing `front` along `depth`. Only sides turned towards the
// depth direction are kept, and the front comes last so that it covers them when painted in order.
// Without depth, or with fewer than three corners, only the front is returned.
std::vector<Face> prismFaces(const QPolygonF& front, const QPointF& depth, FaceStyle frontStyle) {
    std::vector<Face> faces;
    if (!depth.isNull() && front.size() >= 3) {
        qreal twiceArea = 0;
        for (qsizetype i = 0; i < front.size(); ++i) {
            const QPointF& a = front[i];
            const QPointF& b = front[(i + 1) % front.size()];
            twiceArea += a.x() * b.y() - b.x() * a.y();
        }
        // The sign of the area tells which way round the corners run, so the normals below point
        // outwards for either direction.
        const qreal orientation = twiceArea >= 0 ? 1.0 : -1.0;
        struct Side {
            QPointF middle;
            Face face;
        };
        std::vector<Side> sides;
        for (qsizetype i = 0; i < front.size(); ++i) {
            const QPointF& a = front[i];
            const QPointF& b = front[(i + 1) % front.size()];
            const QPointF edge = b - a;
            const qreal length = std::hypot(edge.x(), edge.y());
            // A repeated corner has no direction, and its length would be a divisor of zero below.
            if (length < 1e-6)
                continue;
            const QPointF normal = QPointF(edge.y(), -edge.x()) * (orientation / length);
            // For a square with depth (5, -5), the top and right edges give a positive product and
            // stay; the bottom and left edges give a negative one and are skipped.
            if (QPointF::dotProduct(normal, depth) <= 1e-6)
                continue;
            // y grows downwards, so a clearly negative normal faces up and the side counts as a
            // top.
            const FaceStyle style = normal.y() < -0.3 ? FaceStyle::Top : FaceStyle::Side;
            sides.push_back({(a + b) / 2, {QPolygonF({a, b, b + depth, a + depth}), style}});
        }
        // Left to right, and lower sides first where the middles share an x, which fixes the paint
        // order among the sides.
        std::sort(sides.begin(), sides.end(), [](const Side& l, const Side& r) {
            return l.middle.x() != r.middle.x() ? l.middle.x() < r.middle.x() : l.middle.y() > r.middle.y();
        });
        for (Side& side : sides)
            faces.push_back(std::move(side.face));
    }
    faces.push_back({front, frontStyle});
    return faces;
}

} // namespace ChartLayoutDetail

namespace {

// Stacks text lines centred in `area` from its top (or from its bottom), taking their height from it.
// The lines as they fit the width: a line wider than it breaks at blanks into lines that fit (a word wider than the
// width stays whole), so that a long title is not cut at both ends.
QStringList wrapLines(const QStringList& lines, const QFontMetricsF& metrics, qreal width) {
    QStringList out;
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) <= width) {
            out << line;
            continue;
        }
        QString current;
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = current.isEmpty() ? word : current + u' ' + word;
            // The check for an empty `current` lets an overlong word stand on its own line without
            // an empty line before it. Splitting skips empty parts, so runs of blanks shrink to
            // one in a broken line.
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                out << current;
                current = word;
            } else {
                current = longer;
            }
        }
        out << current;
    }
    return out;
}

// `area` is changed in place, so the caller goes on with what is left. Two lines of height 15
// stacked from a bottom at 300 start at 270, which becomes the new bottom.
std::vector<TextItem> stackLines(const QStringList& given, const QFont& font, QRectF& area, bool fromBottom) {
    std::vector<TextItem> items;
    const QFontMetricsF metrics(font);
    // Wrapped before the height is summed, since wrapping can add lines.
    const QStringList lines = wrapLines(given, metrics, area.width());
    const qreal height = metrics.height();
    const qreal total = height * static_cast<qreal>(lines.size());
    qreal y = fromBottom ? area.bottom() - total : area.top();
    for (const QString& line : lines) {
        items.push_back({QRectF(area.left(), y, area.width(), height), {line}});
        y += height;
    }
    if (fromBottom)
        area.setBottom(area.bottom() - total);
    else
        area.setTop(area.top() + total);
    return items;
}

// Looks only at the series in the plan; zeros, NaN and infinities do not count as values.
bool hasValues(const Chart& chart, const ChartLayoutDetail::DrawPlan& plan) {
    return std::any_of(plan.series.begin(), plan.series.end(), [&](int index) {
        const auto& points = chart.series(index).points();
        return std::any_of(points.begin(), points.end(),
                           [](const ChartPoint& p) { return std::isfinite(p.value) && p.value != 0; });
    });
}

} // namespace

ChartLayout computeLayout(const Chart& chart, const QRectF& bounds) {
    ChartLayout layout;
    layout.bounds = bounds;
    QRectF area = bounds.adjusted(ChartStyle::kMargin, ChartStyle::kMargin, -ChartStyle::kMargin, -ChartStyle::kMargin);

    if (chart.title().Count() > 0) {
        // A padded copy: stackLines moves its top down past the lines, and the band's height is
        // taken from that movement plus the padding below.
        QRectF text = area.adjusted(0, ChartStyle::kTitlePadding, 0, 0);
        layout.titleLines = stackLines(chart.title().lines(), ChartStyle::titleFont(), text, false);
        layout.titleBand =
            QRectF(area.left(), area.top(), area.width(), text.top() - area.top() + ChartStyle::kTitlePadding);
        area.setTop(layout.titleBand.bottom() + ChartStyle::kGap);
    }

    const DrawPlan plan = planSeries(chart);
    layout.legend = layoutLegend(chart, plan, area);
    if (chart.foot().Count() > 0) {
        layout.footLines = stackLines(chart.foot().lines(), ChartStyle::footFont(), area, true);
        area.setBottom(area.bottom() - ChartStyle::kGap / 2);
    }

    // A chart without title lines never counts as built, so it gets no notice even when it is
    // empty.
    const bool built = chart.title().Count() > 0 && !chart.titleBeforeBuild();
    if (built && !hasValues(chart, plan)) {
        // The notice replaces the plot: neither layout function runs, and the axes keep their
        // initial state.
        layout.notice = TextItem{area, {Chart::kNoRecords}};
    } else if (area.width() > 1 && area.height() > 1) {
        if (plan.pie)
            layoutPies(chart, plan, area, layout);
        else
            layoutCartesian(chart, plan, area, layout);
        // Comes after the plot layout because the notice is centred on the axes' front, known only
        // then; without visible axes it takes the whole area.
        if (built && chart.noRecords())
            layout.notice = TextItem{layout.axes.visible ? layout.axes.front : area, {Chart::kNoRecords}};
    }
    // Runs last, once the marks have been placed, and gets the full bounds rather than the reduced
    // plot area.
    settleMarks(layout.marks, bounds);
    return layout;
}

// Returns the topmost point under `position`, or nothing when no shape is there. The position must
// be in the coordinates of the bounds the layout was computed for.
std::optional<PointHit> hitTest(const ChartLayout& layout, const QPointF& position) {
    // The reverse of the paint order: per layer, the front faces and markers lie over every other face.
    for (auto layer = layout.layers.rbegin(); layer != layout.layers.rend(); ++layer) {
        for (const bool frontPass : {true, false}) {
            for (auto shape = layer->shapes.rbegin(); shape != layer->shapes.rend(); ++shape) {
                bool hit = false;
                if (shape->kind == ShapeKind::Marker) {
                    // Markers are tested in the front pass only, so a marker wins over a side or
                    // top face of the same layer, even one stored after it.
                    hit = frontPass && shape->contains(position);
                } else {
                    hit = std::any_of(shape->faces.begin(), shape->faces.end(), [&](const Face& face) {
                        return face.isFront() == frontPass && face.polygon.containsPoint(position, Qt::WindingFill);
                    });
                }
                if (hit)
                    return PointHit{shape->series, shape->index};
            }
        }
    }
    return std::nullopt;
}

} // namespace gi
