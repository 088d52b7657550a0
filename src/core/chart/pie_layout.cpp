// Layout of pies: one per shown pie series, side by side, flat discs or tilted 3D discs with labelled slices.
#include "chart_style.h"
#include "layout_internal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gi {

namespace ChartLayoutDetail {

namespace {

constexpr qreal kTilt = 0.62;        // 3D: height of the disc's outline over its width
constexpr qreal kThickness = 0.2;    // 3D: height of the rim, in radii
constexpr qreal kStartAngle = 90;    // the first slice starts at twelve o'clock and they follow clockwise
constexpr qreal kElbow = 12;         // leader line: from the edge out to its bend
constexpr qreal kLabelDistance = 22; // from the edge to the labels' column
constexpr qreal kLabelSpacing = 2;
constexpr qreal kArcStep = 2; // degrees per polygon edge

// The sine is subtracted because y grows downwards, so 90 degrees is the top of the ellipse. On a
// tilted disc the angle is that of the untilted circle, which keeps the slices in proportion.
QPointF onEllipse(const QRectF& ellipse, qreal degrees) {
    const qreal radians = qDegreesToRadians(degrees);
    return {ellipse.center().x() + ellipse.width() / 2 * std::cos(radians),
            ellipse.center().y() - ellipse.height() / 2 * std::sin(radians)};
}

// Points of the outline from one angle to another (Qt's convention: degrees counter-clockwise from three o'clock).
QPolygonF arc(const QRectF& ellipse, qreal from, qreal to) {
    // Both ends are included: 45 degrees give 23 steps and 24 points. A `to` below `from` runs
    // clockwise.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / kArcStep)));
    QPolygonF points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i)
        points.append(onEllipse(ellipse, from + (to - from) * i / steps));
    return points;
}

// A label on its way to becoming a mark. Its box has just a size until spread() has set `top`;
// `weight` is the slice's absolute value and decides which labels survive when space is short.
struct Label {
    MarkBox mark;
    QPointF edge;
    QPointF elbow;
    double weight = 0;
    qreal top = 0;
};

// Moves the labels of one side apart, keeping them within `column` vertically and in order of their slices' height.
void spread(std::vector<Label>& labels, const QRectF& column) {
    if (labels.empty())
        return;
    const qreal height = labels.front().mark.box.height();
    // n labels need n heights and n - 1 gaps: a column of 100 with labels of 20 holds 102 / 22, so
    // 4. At least one label stays, however short the column.
    const auto capacity =
        static_cast<std::size_t>(std::max(1.0, (column.height() + kLabelSpacing) / (height + kLabelSpacing)));
    if (labels.size() > capacity) {
        // keep the largest slices' labels
        std::stable_sort(labels.begin(), labels.end(),
                         [](const Label& a, const Label& b) { return a.weight > b.weight; });
        labels.resize(capacity);
    }
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.elbow.y() < b.elbow.y(); });
    // The first pass goes down and pushes each label below the one before, which may run past the
    // bottom. The second goes up and pulls them back. With a column from 0 to 100, height 20 and
    // elbows at 85 and 90, the tops become 75 and 97, then 58 and 80.
    qreal next = column.top();
    for (Label& label : labels) {
        label.top = std::max(label.elbow.y() - height / 2, next);
        next = label.top + height + kLabelSpacing;
    }
    qreal limit = column.bottom();
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        label->top = std::min(label->top, limit - height);
        limit = label->top - kLabelSpacing;
    }
}

} // namespace

void layoutPies(const Chart& chart, const DrawPlan& plan, const QRectF& area, ChartLayout& layout) {
    TextWidths markWidths(ChartStyle::markFont());
    const QFontMetricsF captionMetrics(ChartStyle::axisFont());
    const bool threeD = chart.View3D();
    const qreal tilt = threeD ? kTilt : 1.0;
    const qreal thickness = threeD ? kThickness : 0.0;
    const qreal columnWidth = area.width() / static_cast<qreal>(plan.series.size());

    for (std::size_t column = 0; column < plan.series.size(); ++column) {
        const int seriesIndex = plan.series[column];
        const Series& series = chart.series(seriesIndex);
        QRectF cell(area.left() + static_cast<qreal>(column) * columnWidth, area.top(), columnWidth, area.height());
        SeriesLayer layer;
        layer.kind = SeriesKind::Pie;
        layer.series = seriesIndex;
        if (plan.series.size() > 1) {
            layer.caption = series.title();
            layer.captionRect = QRectF(cell.left(), cell.top(), cell.width(), captionMetrics.height());
            cell.setTop(layer.captionRect.bottom() + ChartStyle::kGap);
        }

        // The total uses absolute values, as the spans below do, so the slices add up to a full
        // turn even with negative points. A text is stored for points without a slice too, which
        // keeps `texts` aligned with the point index.
        double total = 0;
        QSizeF markSizeMax;
        std::vector<QString> texts;
        for (int i = 0; i < series.Count(); ++i) {
            const double v = series.YValue(i);
            if (std::isfinite(v))
                total += std::fabs(v);
            if (series.marksVisible()) {
                texts.push_back(markText(series, i));
                markSizeMax = markSizeMax.expandedTo(markSize(markWidths, texts.back()));
            }
        }
        const bool labelled = series.marksVisible() && total > 0;
        const qreal side = labelled ? std::min(markSizeMax.width() + kLabelDistance + 4, cell.width() * 0.3) : 4;
        const qreal above = labelled ? markSizeMax.height() + 4 : 4;
        // The disc and its rim take radius * (2 * tilt + thickness) in height. An unlabelled 3D
        // pie in a cell of 300 by 200 could be 146 by width but 192 / 1.44 = 133.3 by height, so
        // it gets 133.3. The lower limit keeps the radius positive in tiny cells.
        const qreal radius = std::max(
            4.0, std::min((cell.width() - 2 * side) / 2, (cell.height() - 2 * above) / (2 * tilt + thickness)));
        const qreal rim = radius * thickness;
        // Raised by half the rim, so that disc and rim together are centred in the cell.
        const QPointF center(cell.center().x(), cell.center().y() - rim / 2);
        const QRectF top(center.x() - radius, center.y() - radius * tilt, 2 * radius, 2 * radius * tilt);
        const QRectF bottom = top.translated(0, rim);

        std::vector<Label> left, right;
        qreal start = kStartAngle;
        for (int i = 0; i < series.Count() && total > 0; ++i) {
            const double v = series.YValue(i);
            if (!std::isfinite(v) || v == 0)
                continue;
            // Negative, since the slices run clockwise: 25 of 100 gives -90 and takes the first
            // slice from 90 to 0 degrees.
            const qreal span = -std::fabs(v) / total * 360.0;
            PointShape shape;
            shape.series = seriesIndex;
            shape.index = i;
            shape.color = colorFromWin(series.ValueColor(i));
            shape.pieBounds = top.united(bottom);
            if (rim > 0) {
                const qreal low = start + span;
                // Only the lower half of the outline, 180 to 360 degrees, shows its rim, while
                // slice angles run from 90 down to -270. Whole turns are added to bring them into
                // that range: a slice from 0 to -90 gets its rim from 270 to 360.
                for (int turn = -1; turn <= 1; ++turn) {
                    const qreal from = std::max(low + 360.0 * turn, 180.0);
                    const qreal to = std::min(start + 360.0 * turn, 360.0);
                    // Skips slices that merely touch the visible half, including slivers left by
                    // rounding.
                    if (to - from > 1e-6) {
                        QPolygonF side = arc(top, from, to);
                        // The lower edge is walked backwards so that the polygon closes without
                        // crossing itself.
                        side += arc(bottom, to, from);
                        shape.faces.push_back({side, FaceStyle::Rim});
                    }
                }
            }
            QPolygonF face = arc(top, start, start + span);
            face.prepend(top.center());
            shape.faces.push_back({face, FaceStyle::Front});
            layer.shapes.push_back(std::move(shape));

            if (labelled) {
                const qreal middle = start + span / 2;
                const qreal radians = qDegreesToRadians(middle);
                const bool front = std::sin(radians) < 0;
                Label label;
                label.weight = std::fabs(v);
                // On the lower half the leader starts midway down the rim instead of on the disc's
                // upper edge.
                label.edge = onEllipse(top, middle) + QPointF(0, front ? rim / 2 : 0);
                label.elbow = label.edge + QPointF(std::cos(radians) * kElbow, -std::sin(radians) * kElbow * tilt);
                const QString& text = texts[static_cast<std::size_t>(i)];
                label.mark = {QRectF(QPointF(), markSize(markWidths, text)), text, false, {}};
                (std::cos(radians) >= 0 ? right : left).push_back(std::move(label));
            }
            start += span;
        }

        const QRectF labelColumn(cell.left(), cell.top(), cell.width(), cell.height());
        // The sides are spread separately, so labels on the left never push those on the right.
        for (auto* labels : {&left, &right}) {
            const bool onRight = labels == &right;
            spread(*labels, labelColumn);
            for (Label& label : *labels) {
                QRectF& box = label.mark.box;
                const qreal x = onRight ? top.right() + kLabelDistance : top.left() - kLabelDistance - box.width();
                box.moveTopLeft(QPointF(x, label.top));
                const QPointF end(onRight ? box.left() : box.right(), box.center().y());
                // The bend takes the label's final height, which makes the last stretch
                // horizontal. Its x stays between the edge and the label, so the line cannot
                // double back.
                const QPointF bend(
                    std::clamp(label.elbow.x(), std::min(end.x(), label.edge.x()), std::max(end.x(), label.edge.x())),
                    end.y());
                label.mark.leader = QPolygonF({label.edge, bend, end});
                layout.marks.push_back(std::move(label.mark));
            }
        }
        layout.layers.push_back(std::move(layer));
    }
}

} // namespace ChartLayoutDetail

} // namespace gi
