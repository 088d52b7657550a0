// Layout of the series drawn against axes: bars, horizontal bars, lines and areas.
#include "chart_style.h"
#include "core/formats.h"
#include "layout_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace gi {

namespace ChartLayoutDetail {

namespace {

constexpr qreal kTickGap = 6;
constexpr qreal kMinValueLabelSpacing = 32; // vertical value axis: pixels per interval at least
constexpr qreal kBarShare = 0.7;            // part of a category a lone bar takes
constexpr qreal kGroupShare = 0.8;          // part of a category the bars of several series take
constexpr qreal kRibbonShare = 0.75;        // part of its depth slot a 3D line or area takes

struct MarkInfo {
    QString text;
    // Size of the text as read normally; markAt swaps width and height for a turned mark.
    QSizeF size;
};

// Everything the shapes need to know about the axes.
class Frame {
public:
    // Holds a reference and computes on demand, so the front rectangle, category count and scales
    // must be set before positions are asked for, and the axes must outlive the frame.
    explicit Frame(const AxesLayout& axes) : m_axes(axes) {}

    qreal slot() const {
        const qreal length = m_axes.horizontal ? m_axes.front.height() : m_axes.front.width();
        // The lower limit of 1 avoids dividing by zero when the chart has no points.
        return length / std::max(m_axes.categoryCount, 1);
    }
    // Centre of category i along the category axis (left to right, or top to bottom when horizontal).
    qreal category(int i) const {
        const qreal start = m_axes.horizontal ? m_axes.front.top() : m_axes.front.left();
        // With a front 400 wide and 4 categories the slot is 100, so category 0 is centred 50 from
        // the left edge.
        return start + (i + 0.5) * slot();
    }
    // Position of a value along the value axis (the second axis' scale for `second`).
    qreal value(double v, bool second = false) const {
        const AxisScale& s = second && m_axes.secondScale ? *m_axes.secondScale : m_axes.scale;
        // Values outside the scale are held at its ends, so no shape leaves the front plane. The
        // division needs max above min, which niceScale ensures. On a scale of 0 to 200 the value
        // 50 gives a share of 0.25.
        const double share = (std::clamp(v, s.min, s.max) - s.min) / (s.max - s.min);
        // Screen y grows downwards, so a vertical axis subtracts from the bottom: a share of 0.25
        // of a height of 400 lies 100 above it.
        return m_axes.horizontal ? m_axes.front.left() + share * m_axes.front.width()
                                 : m_axes.front.bottom() - share * m_axes.front.height();
    }
    // A point at (category position, value position) in screen coordinates.
    QPointF at(qreal categoryPos, qreal valuePos) const {
        return m_axes.horizontal ? QPointF(valuePos, categoryPos) : QPointF(categoryPos, valuePos);
    }

private:
    const AxesLayout& m_axes;
};

// The sign of the length gives the direction, so a negative value yields a mirrored arrow. From 0
// to 100 with thickness 20 the head is 16 long, the neck sits at 84 and the shaft reaches 5.6 to
// either side of the middle.
QPolygonF arrowShape(qreal base, qreal tip, qreal top, qreal thickness) {
    const qreal length = tip - base;
    const qreal direction = length >= 0 ? 1.0 : -1.0;
    // The head takes at most half the length, so on a short arrow the neck cannot fall behind the
    // base.
    const qreal head = std::min(std::fabs(length) * 0.5, thickness * 0.8) * direction;
    const qreal middle = top + thickness / 2;
    const qreal body = thickness * 0.28;
    const qreal neck = tip - head;
    return QPolygonF({{base, middle - body},
                      {neck, middle - body},
                      {neck, top},
                      {tip, middle},
                      {neck, top + thickness},
                      {neck, middle + body},
                      {base, middle + body}});
}

// Places a mark next to `anchor`, away from the value axis' zero in the direction the value grows.
MarkBox markAt(const QPointF& anchor, const MarkInfo& info, bool horizontal, bool negative, bool vertical) {
    const QSizeF size = vertical ? info.size.transposed() : info.size;
    const qreal gap = ChartStyle::kMarkGap;
    QRectF box(QPointF(), size);
    if (horizontal) {
        // Centring first aligns the box across the value axis; the next move then changes only its
        // place along that axis.
        box.moveCenter(anchor);
        box.moveLeft(negative ? anchor.x() - gap - size.width() : anchor.x() + gap);
    } else {
        box.moveCenter(anchor);
        // A mark for a negative value hangs below its anchor and any other stands above it, which
        // is why the box height is subtracted here.
        box.moveTop(negative ? anchor.y() + gap : anchor.y() - gap - size.height());
    }
    return {box, info.text, vertical, {}};
}

class CartesianBuilder {
public:
    // m_axes refers to the axes inside the layout, so what the steps store there is already part
    // of the result. Ranges, marks and labels pile up in the members, so one builder serves one
    // build.
    CartesianBuilder(const Chart& chart, const DrawPlan& plan, const QRectF& area, ChartLayout& layout)
        : m_chart(chart), m_plan(plan), m_area(area), m_layout(layout), m_axes(layout.axes),
          m_axisText(ChartStyle::axisFont()), m_markText(ChartStyle::markFont()) {}

    // The order matters: labels, value ranges and mark sizes are measured first because placeFrame
    // turns them into the front rectangle, the depth and the scales. The last three steps only
    // read those and convert values to positions.
    void build() {
        m_axes.visible = true;
        m_axes.horizontal = m_plan.horizontal;
        collectCategories();
        collectValues();
        placeFrame();
        placeAxisLabels();
        placeSeries();
        placeGoalLine();
    }

private:
    // Screen offset for one unit of depth: up and to the right in the orthogonal view, straight up
    // otherwise. In 2D it is null, and later steps test for that to leave out the depth faces. A
    // depth of 20 in the orthogonal view shifts the back by about 14.1 both ways.
    QPointF depthUnit() const {
        if (!m_chart.View3D())
            return {};
        constexpr qreal kDiagonal = std::numbers::sqrt2 / 2;
        return m_chart.orthogonal() ? QPointF(kDiagonal, -kDiagonal) : QPointF(0, -kDiagonal);
    }

    void collectCategories() {
        int count = 0;
        // The longest series sets the number of categories; shorter ones simply have no point in
        // the last ones.
        for (int index : m_plan.series)
            count = std::max(count, m_chart.series(index).Count());
        m_axes.categoryCount = count;
        m_labels.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // The label comes from the first series in plan order that has this point, so labels
            // missing from a short series are filled in by a longer one.
            for (int index : m_plan.series) {
                const Series& series = m_chart.series(index);
                if (i < series.Count()) {
                    m_labels[static_cast<std::size_t>(i)].lines = labelLines(series.XLabel(i));
                    break;
                }
            }
        }
        // With an unlimited slot nothing is wrapped or turned; this only measures the natural
        // sizes that the first pass of placeFrame needs.
        fitLabels(std::numeric_limits<qreal>::max());
    }

    // Puts the words of a label too wide for its slot on lines of their own; when a label still does not fit, turns
    // every label to read upwards. Measures the labels as shown.
    void fitLabels(qreal slot) {
        // Starts from one line of height, so that empty labels still keep a row of their own.
        m_labelSize = QSizeF(0, m_axisText.lineHeight());
        m_turnedLabels = false;
        for (Label& label : m_labels) {
            // The natural size is kept between calls, because placeFrame fits the labels again in
            // each pass and only the slot has changed.
            if (label.size.isEmpty())
                label.size = m_axisText.blockSize(label.lines);
            label.wrapped.clear();
            label.shownSize = label.size;
            // Only a label of one line is split, and 4 pixels of the slot stay free. In a slot of
            // 60, two words 70 wide together are split, and they fit if the wider word takes at
            // most 56.
            if (label.lines.size() == 1 && label.size.width() > slot - 4 && label.lines.front().contains(u' ')) {
                label.wrapped = label.lines.front().split(u' ', Qt::SkipEmptyParts);
                label.shownSize = m_axisText.blockSize(label.wrapped);
            }
            // A single label that is still too wide turns all of them, so the axis reads in one
            // direction.
            m_turnedLabels = m_turnedLabels || label.shownSize.width() > slot - 4;
            m_labelSize = m_labelSize.expandedTo(label.shownSize);
        }
        if (!m_turnedLabels)
            return;
        m_labelSize = QSizeF(m_axisText.lineHeight(), 0);
        for (Label& label : m_labels) {
            // A turned label goes back to its original lines: its length now runs downwards, where
            // the slot does not limit it.
            label.wrapped.clear();
            label.shownSize = label.size.transposed();
            m_labelSize = m_labelSize.expandedTo(label.shownSize);
        }
    }

    // Whether the series is read on the second axis.
    bool onSecond(const Series& series) const { return m_second && series.secondaryAxis(); }

    void collectValues() {
        // a second axis only beside a first one
        bool first = false, second = false;
        // The conditional picks which of the two flags to set, so after the loop each tells
        // whether its axis has a series.
        for (int index : m_plan.series)
            (m_chart.series(index).secondaryAxis() ? second : first) = true;
        // When this is false, onSecond is false for every series and all values share the first
        // scale. Horizontal charts therefore never get a second axis.
        m_second = second && first && !m_plan.horizontal;
        // Sized to the plan, not to the chart: a series' marks are looked up by its position in
        // the plan.
        m_marks.resize(m_plan.series.size());
        for (std::size_t s = 0; s < m_plan.series.size(); ++s) {
            const Series& series = m_chart.series(m_plan.series[s]);
            if (onSecond(series) && m_secondFormat.isEmpty())
                m_secondFormat = series.valueFormat();
            // The ranges start at zero and only widen, so zero is always on the axis: values from
            // 50 to 80 give 0 to 80. Bars and areas depend on this, as they are drawn from zero.
            double& low = onSecond(series) ? m_low2 : m_low;
            double& high = onSecond(series) ? m_high2 : m_high;
            for (int i = 0; i < series.Count(); ++i) {
                const double v = series.YValue(i);
                // An infinite value would leave no usable scale. The point is not dropped: the
                // shapes later draw it at zero.
                if (!std::isfinite(v))
                    continue;
                low = std::min(low, v);
                high = std::max(high, v);
            }
            // Comes after the range loop, because a series with hidden marks must still widen the
            // scale.
            if (!series.marksVisible())
                continue;
            auto& marks = m_marks[s];
            marks.reserve(static_cast<std::size_t>(series.Count()));
            for (int i = 0; i < series.Count(); ++i) {
                const QString text = markText(series, i);
                const MarkInfo info{text, markSize(m_markText, text)};
                // Keeps the greatest width and the greatest height, which may come from different
                // marks.
                m_markSize = m_markSize.expandedTo(info.size);
                marks.push_back(info);
            }
        }
        for (const std::optional<double>& goal : m_chart.goalLine()) {
            if (goal && std::isfinite(*goal)) {
                // Goals widen the first axis only, since the goal line is drawn on that scale.
                // Without this a goal above all values would be flattened onto the top edge.
                m_low = std::min(m_low, *goal);
                m_high = std::max(m_high, *goal);
            }
        }
        // Vertical bars come before horizontal ones, each in plan order. This order decides where
        // a bar stands inside its category.
        for (const SeriesKind kind : {SeriesKind::Bar, SeriesKind::HorizBar})
            for (int index : m_plan.series)
                if (m_chart.series(index).kind() == kind)
                    m_barSeries.push_back(index);
    }

    // Part of a category the bars take together.
    qreal groupShare() const { return m_barSeries.size() > 1 ? kGroupShare : kBarShare; }

    int countOf(SeriesKind kind) const {
        return static_cast<int>(std::count_if(m_plan.series.begin(), m_plan.series.end(),
                                              [&](int i) { return m_chart.series(i).kind() == kind; }));
    }

    // Room the marks need beyond the largest value, along the value axis.
    qreal markExtent(qreal slot) {
        if (m_markSize.isEmpty())
            return 0;
        // Width available to one mark: a slot of 60 shared by 2 bar series leaves 30. Without bars
        // the whole slot counts.
        const qreal perPoint = slot / std::max<qreal>(1, static_cast<qreal>(m_barSeries.size()));
        // Besides returning the room, this decides for the whole chart whether marks are turned;
        // the last pass of placeFrame has the final say. A mark 34 wide over 30 available is
        // turned and then needs its 34 pixels along the value axis.
        m_verticalMarks = !m_axes.horizontal && m_markSize.width() + 2 > perPoint;
        const qreal extent = m_axes.horizontal ? m_markSize.width()
                             : m_verticalMarks ? m_markSize.width()
                                               : m_markSize.height();
        return extent + ChartStyle::kMarkGap + 2;
    }

    qreal valueLabelWidth(bool second = false) {
        const AxisScale& scale = second ? *m_axes.secondScale : m_axes.scale;
        qreal width = 0;
        for (int i = 0; i < scale.tickCount(); ++i)
            width = std::max(width, m_axisText.width(valueText(scale.tick(i), second)));
        // Rounded up so that the widest label is not given a fraction of a pixel too little.
        return std::ceil(width);
    }

    QString valueText(double value, bool second = false) const {
        return formatNumber(value, second ? m_secondFormat : m_chart.axisValueFormat());
    }

    // The parts depend on each other: the front needs the label sizes, the labels need the scale,
    // and the scale needs the length of the front. The first pass works with estimates, and the
    // second repeats the calculation with the label sizes the first one found.
    void placeFrame() {
        const int decimals = maskDecimals(m_chart.axisValueFormat());
        const qreal lineHeight = m_axisText.lineHeight();
        const QPointF unit = depthUnit();
        // First estimate from the largest value; a longer label, for example of a negative tick,
        // is accounted for in the second pass.
        qreal valueLabels = m_axisText.width(valueText(m_high)) + 8;
        qreal secondLabels = m_second ? m_axisText.width(valueText(m_high2, true)) + 8 : 0;
        for (int pass = 0; pass < 2; ++pass) {
            QRectF plot;
            if (m_axes.horizontal) {
                const qreal categoryWidth = m_axes.categoryCount > 0 ? std::ceil(m_labelSize.width()) + kTickGap : 0;
                // Value labels are centred on their ticks, so the one at the right end sticks out
                // by half its width, which is kept free here.
                plot = QRectF(QPointF(m_area.left() + categoryWidth, m_area.top() + 2),
                              QPointF(m_area.right() - valueLabels / 2, m_area.bottom() - lineHeight - kTickGap));
            } else {
                // Without categories half a line remains, because the lowest value label is
                // centred on the bottom edge and reaches below it.
                const qreal categoryHeight =
                    m_axes.categoryCount > 0 ? std::ceil(m_labelSize.height()) + kTickGap : lineHeight / 2;
                const qreal right = m_second ? secondLabels + kTickGap : 2;
                plot = QRectF(QPointF(m_area.left() + valueLabels + kTickGap, m_area.top() + lineHeight / 2),
                              QPointF(m_area.right() - right, m_area.bottom() - categoryHeight));
            }
            // A very small area still gets a plot of 4 by 4, which keeps the lengths divided by
            // later above zero at this point.
            if (plot.width() < 4 || plot.height() < 4)
                plot.setSize(plot.size().expandedTo(QSizeF(4, 4)));
            // The shorter side sets the depth: 15 percent of a plot of 600 by 400 is 60.
            m_depth = m_chart.depthPercent() / 100.0 * std::min(plot.width(), plot.height());
            if (!m_barSeries.empty()) {
                // bars reach from the front to the back wall: no deeper than they are wide (arrows, whose tops
                // would cover the arrow above, half as deep)
                const qreal slot =
                    (m_axes.horizontal ? plot.height() : plot.width()) / std::max(m_axes.categoryCount, 1);
                // With 10 categories over 400 pixels and one bar series the slot is 40 and the bar
                // 28 wide, so the depth is at most 28, or 14 for arrows. The cap itself does not
                // go below 4.
                m_depth = std::min(m_depth, std::max(slot * groupShare() * (m_axes.horizontal ? 0.5 : 1.0), 4.0));
            }
            m_axes.depth = unit * m_depth;
            // The front gives up the room that the depth needs. The y of the depth is negative or
            // zero, so subtracting it lowers the top edge; shifted by the depth, the front becomes
            // the back wall and ends at the plot's top right corner.
            m_axes.front = QRectF(QPointF(plot.left(), plot.top() - m_axes.depth.y()),
                                  QPointF(plot.right() - m_axes.depth.x(), plot.bottom()));

            const qreal length = m_axes.horizontal ? m_axes.front.width() : m_axes.front.height();
            const qreal slot =
                (m_axes.horizontal ? m_axes.front.height() : m_axes.front.width()) / std::max(m_axes.categoryCount, 1);
            // in 3D the marks may rise into the room above the front plane that the depth leaves
            const qreal extent = std::min(markExtent(slot), length * 0.5);
            // The tiny minimum keeps the range positive when every value is zero.
            const double range = std::max(m_high - m_low, 1e-12);
            // Converts the room for marks from pixels to values. With a length of 400, an extent
            // of 40 and a range of 90 the stretch is 90 * 40 / 360 = 10; an axis to 100 then
            // leaves exactly 40 pixels above the value 90.
            const double stretch = extent > 0 ? range * extent / std::max(length - extent, 1.0) : 0;
            // Each end is stretched only if marks can stand there. When all values are negative
            // the upper end stays at zero and only the lower end moves.
            const double high = m_high > 0 || m_low >= 0 ? m_high + stretch : m_high;
            const double low = m_low < 0 ? m_low - stretch : m_low;
            const qreal labelSpacing =
                m_axes.horizontal ? std::max(valueLabels, 30.0) + 24 : std::max(kMinValueLabelSpacing, lineHeight * 2);
            // A length of 400 at 32 pixels per interval allows 12; at least one interval is asked
            // for even on a tiny front.
            const int ticks = std::max(1, static_cast<int>(length / labelSpacing));
            m_axes.scale = niceScale(low, high, ticks, decimals);
            valueLabels = valueLabelWidth();
            if (m_second) {
                const double range2 = std::max(m_high2 - m_low2, 1e-12);
                const double stretch2 = extent > 0 ? range2 * extent / std::max(length - extent, 1.0) : 0;
                // The second scale gets the same limit on intervals but its own step, so its
                // labels need not line up with the grid lines, which follow the first scale.
                m_axes.secondScale = niceScale(m_low2 < 0 ? m_low2 - stretch2 : m_low2,
                                               m_high2 > 0 || m_low2 >= 0 ? m_high2 + stretch2 : m_high2, ticks,
                                               maskDecimals(m_secondFormat));
                secondLabels = valueLabelWidth(true);
            }
            // Labels of a horizontal chart stand in a column beside the front, where the slot does
            // not limit their width. For the others the result is used by the next pass, and after
            // the last pass by placeAxisLabels.
            if (!m_axes.horizontal)
                fitLabels(slot);
        }
    }

    void placeAxisLabels() {
        const Frame frame(m_axes);
        const QRectF& front = m_axes.front;
        const QPointF depth = m_axes.depth;
        const qreal lineHeight = m_axisText.lineHeight();
        // In 3D the line has three points: it runs from the front edge back along the depth and
        // then across the back wall. In 2D it is a single line across the front.
        auto gridLine = [&](double value) {
            const qreal p = frame.value(value);
            if (m_axes.horizontal) {
                if (depth.isNull())
                    return QPolygonF({{p, front.top()}, {p, front.bottom()}});
                return QPolygonF(
                    {{p, front.bottom()}, QPointF(p, front.bottom()) + depth, QPointF(p, front.top()) + depth});
            }
            if (depth.isNull())
                return QPolygonF({{front.left(), p}, {front.right(), p}});
            return QPolygonF({{front.left(), p}, QPointF(front.left(), p) + depth, QPointF(front.right(), p) + depth});
        };
        for (int i = 0; i < m_axes.scale.tickCount(); ++i) {
            const double value = m_axes.scale.tick(i);
            const QString text = valueText(value);
            const qreal width = m_axisText.width(text);
            const qreal p = frame.value(value);
            QRectF rect = m_axes.horizontal
                              ? QRectF(p - width / 2, front.bottom() + kTickGap / 2, width, lineHeight)
                              : QRectF(front.left() - kTickGap - width, p - lineHeight / 2, width, lineHeight);
            m_axes.valueLabels.push_back({rect, {text}});
            // The first tick lies on the edge of the front, and zero has its own line when it lies
            // inside the scale, so neither gets a grid line.
            if (value != 0 && i > 0)
                m_axes.gridLines.push_back(gridLine(value));
        }
        // Only for zero strictly between the ends; when zero is an end of the scale it coincides
        // with an edge of the front.
        if (m_axes.scale.min < 0 && m_axes.scale.max > 0)
            m_axes.zeroLine = gridLine(0);
        if (m_axes.secondScale) {
            // beside the right edge of the back wall, at the heights the values have there
            const AxisScale& scale = *m_axes.secondScale;
            for (int i = 0; i < scale.tickCount(); ++i) {
                const QString text = valueText(scale.tick(i), true);
                // The y of the depth lifts the label from the front plane to the height the value
                // has on the back wall.
                const qreal p = frame.value(scale.tick(i), true) + depth.y();
                m_axes.valueLabels.push_back({QRectF(front.right() + depth.x() + kTickGap, p - lineHeight / 2,
                                                     m_axisText.width(text), lineHeight),
                                              {text}});
            }
        }

        const int count = m_axes.categoryCount;
        if (count == 0)
            return;
        // Labels still too crowded when turned are thinned out: the first and the last (where the goal points
        // stand) are always shown, every other one only when it keeps clear of the one shown before it and of the
        // last one.
        std::vector<QRectF> rects;
        rects.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const QSizeF size = m_labels[static_cast<std::size_t>(i)].shownSize;
            const qreal c = frame.category(i);
            rects.push_back(
                m_axes.horizontal
                    ? QRectF(front.left() - kTickGap - size.width(), c - size.height() / 2, size.width(), size.height())
                    : QRectF(c - size.width() / 2, front.bottom() + kTickGap / 2, size.width(), size.height()));
        }
        const qreal gap = m_axes.horizontal ? 1 : m_turnedLabels ? 2 : 4;
        // These two reduce a rectangle to its extent along the category axis, so that one loop
        // thins out labels in both directions.
        const auto start = [&](const QRectF& r) { return m_axes.horizontal ? r.top() : r.left(); };
        const auto end = [&](const QRectF& r) { return m_axes.horizontal ? r.bottom() : r.right(); };
        // The last label is reserved before the loop starts, because labels in the middle must
        // give way to it as well as to the one before them.
        const QRectF& lastRect = rects.back();
        // Lowest possible start, so that nothing counts as shown yet.
        qreal shownEnd = -std::numeric_limits<qreal>::max();
        for (int i = 0; i < count; ++i) {
            const QRectF& rect = rects[static_cast<std::size_t>(i)];
            const bool kept = i == 0 || i == count - 1;
            // With slots of 10, turned labels 14 wide and a gap of 2, label 0 ends 7 past its
            // centre. Label 1 would start at 3 and is left out; label 2 starts at 13, beyond 9,
            // and is shown.
            if (!kept && (start(rect) < shownEnd + gap || end(rect) + gap > start(lastRect)))
                continue;
            const Label& label = m_labels[static_cast<std::size_t>(i)];
            m_axes.categoryLabels.push_back({rect, m_turnedLabels ? label.lines : label.shown(), m_turnedLabels});
            shownEnd = end(rect);
        }
    }

    // The goal line through the categories that have a goal, on the front plane.
    void placeGoalLine() {
        const Frame frame(m_axes);
        const auto& goals = m_chart.goalLine();
        QPolygonF run;
        // Closes the current stretch. A single point makes no line, so a goal standing alone
        // between categories without one is not drawn.
        const auto endRun = [&] {
            if (run.size() > 1)
                m_axes.goalLine.push_back(run);
            run.clear();
        };
        for (int i = 0; i < m_axes.categoryCount; ++i) {
            const auto index = static_cast<std::size_t>(i);
            // The list of goals may be shorter than the categories; the missing ones count as
            // gaps. Goals for categories 0, 1, 3 and 4 give two separate lines.
            if (index < goals.size() && goals[index] && std::isfinite(*goals[index]))
                run.append(frame.at(frame.category(i), frame.value(*goals[index])));
            else
                endRun();
        }
        // Needed for a stretch that reaches the last category, since no gap follows to close it.
        endRun();
    }

    void placeSeries() {
        const std::size_t areas = static_cast<std::size_t>(countOf(SeriesKind::Area));
        const std::size_t lines = static_cast<std::size_t>(countOf(SeriesKind::Line));
        // back to front: areas, bars, lines; several lines or areas each take a slot of the depth, the first in front
        std::vector<std::size_t> areaPositions, linePositions;
        for (std::size_t s = 0; s < m_plan.series.size(); ++s) {
            const SeriesKind kind = m_chart.series(m_plan.series[s]).kind();
            if (kind == SeriesKind::Area)
                areaPositions.push_back(s);
            else if (kind == SeriesKind::Line)
                linePositions.push_back(s);
        }
        // Counts down so that the deepest slot is added first and slot 0, in front, last. The test
        // comes before the decrement because the index is unsigned and could not go below zero to
        // end the loop.
        for (std::size_t k = areas; k-- > 0;)
            placeArea(areaPositions[k], k, areas);
        if (!m_barSeries.empty())
            placeBars();
        for (std::size_t k = lines; k-- > 0;)
            placeLine(linePositions[k], k, lines);
    }

    // Translates a chart index into a position in the plan. The bar series are collected from the
    // plan itself, so the search finds them.
    std::size_t planPosition(int seriesIndex) const {
        return static_cast<std::size_t>(std::find(m_plan.series.begin(), m_plan.series.end(), seriesIndex) -
                                        m_plan.series.begin());
    }

    const MarkInfo* markInfo(std::size_t position, int index) const {
        const auto& marks = m_marks[position];
        // Null stands for hidden marks. Otherwise there is one entry per point, so the index must
        // be below the series' count.
        return marks.empty() ? nullptr : &marks[static_cast<std::size_t>(index)];
    }

    void placeBars() {
        const Frame frame(m_axes);
        const bool horizontal = m_axes.horizontal;
        const qreal slot = frame.slot();
        const auto seriesCount = static_cast<qreal>(m_barSeries.size());
        const qreal group = slot * groupShare();
        // A slot of 100 with 2 series gives a group of 80 and bars of 40. The gap is min(4.8, 3) =
        // 3, so each bar is 37 thick and the first starts 38.5 before the centre.
        const qreal bar = group / seriesCount;
        const qreal gap = m_barSeries.size() > 1 && bar > 6 ? std::min(bar * 0.12, 3.0) : 0;
        const QPointF depth = m_axes.depth;

        // All bar series share one layer and are added category by category, because in 3D
        // neighbouring bars overlap; a layer per series would paint one series wholly over
        // another.
        SeriesLayer layer;
        layer.kind = horizontal ? SeriesKind::HorizBar : SeriesKind::Bar;
        const int count = m_axes.categoryCount;
        for (int n = 0; n < count; ++n) {
            // horizontal bars are painted from the bottom up so that the upper ones cover the lower ones' tops
            const int i = horizontal ? count - 1 - n : n;
            for (std::size_t s = 0; s < m_barSeries.size(); ++s) {
                const int seriesIndex = m_barSeries[s];
                const Series& series = m_chart.series(seriesIndex);
                // A shorter series leaves its place in the category empty, and the other bars do
                // not move up.
                if (i >= series.Count())
                    continue;
                const double v = std::isfinite(series.YValue(i)) ? series.YValue(i) : 0.0;
                const qreal start = frame.category(i) - group / 2 + static_cast<qreal>(s) * bar + gap / 2;
                // At least one pixel thick, so that bars stay visible in a crowded chart.
                const qreal thickness = std::max(bar - gap, 1.0);
                // Zero is taken on the series' own axis; the two scales may have it at different
                // heights.
                const qreal zero = frame.value(0, onSecond(series));
                const qreal end = frame.value(v, onSecond(series));
                PointShape shape;
                shape.series = seriesIndex;
                shape.index = i;
                shape.color = colorFromWin(series.ValueColor(i));
                QPointF anchor;
                if (horizontal) {
                    shape.faces = prismFaces(arrowShape(zero, end, start, thickness), depth, FaceStyle::FrontGradient);
                    // For a value of zero or more the mark starts beyond the depth at the tip, as
                    // the back of the arrow reaches further right. In both cases it is raised by
                    // half the depth to sit in the middle of the body.
                    anchor = QPointF(end, start + thickness / 2) + (v < 0 ? QPointF() : QPointF(depth.x(), 0)) +
                             QPointF(0, depth.y() / 2);
                } else {
                    // A positive bar ends above zero, which is the smaller y, and a negative one
                    // below. Taking the smaller and the larger keeps the rectangle upright for
                    // both.
                    const QRectF rect =
                        QRectF(QPointF(start, std::min(zero, end)), QPointF(start + thickness, std::max(zero, end)));
                    shape.faces =
                        prismFaces(QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}),
                                   depth, FaceStyle::Front);
                    // A mark of a positive bar is centred over the middle of the top face; that of
                    // a negative bar hangs from the front edge.
                    anchor = QPointF(start + thickness / 2, end) + (v < 0 ? QPointF() : depth / 2);
                }
                layer.shapes.push_back(std::move(shape));
                if (const MarkInfo* info = markInfo(planPosition(seriesIndex), i))
                    m_layout.marks.push_back(markAt(anchor, *info, horizontal, v < 0, m_verticalMarks));
            }
        }
        m_layout.layers.push_back(std::move(layer));
    }

    // Depth slot k of n: where a line or area sits and how deep it reaches.
    std::pair<QPointF, QPointF> slotOf(std::size_t k, std::size_t n) const {
        // In 2D both offsets are null, so all lines and areas lie in the front plane.
        if (m_axes.depth.isNull())
            return {};
        // With a depth of (30, -30) and 3 series each slot is (10, -10). Series 1 starts at (10,
        // -10) and reaches (7.5, -7.5) deep, which leaves a quarter of the slot free before the
        // next one.
        const QPointF slot = m_axes.depth / static_cast<qreal>(n);
        return {slot * static_cast<qreal>(k), slot * kRibbonShare};
    }

    static QColor outlineColor(const Series& series) {
        // Points may have colours of their own; without one colour shared by the series the
        // outline is drawn in a neutral one.
        const std::optional<WinColor> shared = series.sharedColor();
        return shared ? colorFromWin(*shared).darker(125) : ChartStyle::kNeutralLine;
    }

    QPolygonF seriesPoints(const Series& series, const QPointF& offset) const {
        const Frame frame(m_axes);
        QPolygonF points;
        points.reserve(series.Count());
        for (int i = 0; i < series.Count(); ++i) {
            // A value that is not finite is placed at zero instead of being skipped, so that point
            // i of the polygon is still point i of the series. placeLine relies on this when it
            // indexes the outline.
            const double v = std::isfinite(series.YValue(i)) ? series.YValue(i) : 0.0;
            points.append(frame.at(frame.category(i), frame.value(v, onSecond(series))) + offset);
        }
        return points;
    }

    void placeLine(std::size_t position, std::size_t k, std::size_t n) {
        const Frame frame(m_axes);
        const int seriesIndex = m_plan.series[position];
        const Series& series = m_chart.series(seriesIndex);
        const auto [offset, ribbon] = slotOf(k, n);
        SeriesLayer layer;
        layer.kind = SeriesKind::Line;
        layer.series = seriesIndex;
        layer.outline = seriesPoints(series, offset);
        layer.ribbonDepth = ribbon;
        layer.outlineColor = outlineColor(series);
        const qreal slot = frame.slot();
        // Markers shrink with the slot: a slot of 10 gives 3.2, and from about 14 on the radius
        // stays at 4.5.
        const qreal radius = std::clamp(slot * 0.32, 1.5, 4.5);
        // The hit area is at least 2 pixels larger than the marker and grows to 7 where the slot
        // allows it: 5.2 for a slot of 10, 7 for a slot of 20.
        const qreal hitRadius = std::max(radius + 2, std::min(7.0, slot / 2));
        for (int i = 0; i < series.Count(); ++i) {
            PointShape shape;
            shape.series = seriesIndex;
            shape.index = i;
            shape.kind = ShapeKind::Marker;
            shape.color = colorFromWin(series.ValueColor(i));
            shape.center = layer.outline[i];
            shape.radius = radius;
            shape.hitRadius = hitRadius;
            if (const MarkInfo* info = markInfo(position, i)) {
                const bool negative = series.YValue(i) < 0;
                // The anchor lies on the rim of the marker, so the gap added by markAt is measured
                // from there and not from the centre.
                const QPointF anchor = shape.center + (negative ? QPointF(0, radius) : QPointF(0, -radius));
                m_layout.marks.push_back(markAt(anchor, *info, false, negative, m_verticalMarks));
            }
            layer.shapes.push_back(std::move(shape));
        }
        m_layout.layers.push_back(std::move(layer));
    }

    void placeArea(std::size_t position, std::size_t k, std::size_t n) {
        const Frame frame(m_axes);
        const int seriesIndex = m_plan.series[position];
        const Series& series = m_chart.series(seriesIndex);
        // Here `depth` is the part of the slot this area fills, not the full depth of the axes.
        const auto [offset, depth] = slotOf(k, n);
        SeriesLayer layer;
        layer.kind = SeriesKind::Area;
        layer.series = seriesIndex;
        layer.outlineColor = outlineColor(series);
        const QPolygonF points = seriesPoints(series, offset);
        // The points already contain the slot's offset, so the base line has to be lifted by the
        // same amount.
        const qreal base = frame.value(0, onSecond(series)) + offset.y();
        const qreal half = frame.slot() * 0.35;
        const int count = static_cast<int>(points.size());
        // strip i reaches halfway to its neighbours (a lone point gets a strip of its own width)
        auto edge = [&](int i, int side) {
            const QPointF& p = points[i];
            if (count == 1)
                return QPointF(p.x() + side * half, p.y());
            const int j = i + side;
            return j < 0 || j >= count ? p : (p + points[j]) / 2;
        };
        for (int i = 0; i < count; ++i) {
            const QPointF& p = points[i];
            const QPointF left = edge(i, -1);
            const QPointF right = edge(i, 1);
            QPolygonF top;
            for (const QPointF& q : {left, p, right})
                if (top.isEmpty() || top.last() != q)
                    top.append(q);
            // Each strip begins where the previous one ended, so the shared point is added to the
            // outline only once.
            layer.outline += i == 0 ? top : top.mid(1);
            QPolygonF front = top;
            front << QPointF(right.x(), base) << QPointF(left.x(), base);

            PointShape shape;
            shape.series = seriesIndex;
            shape.index = i;
            shape.color = colorFromWin(series.ValueColor(i));
            // The faces at the back go in before the front face, keeping the same back to front
            // order as the layers.
            if (!depth.isNull()) {
                for (qsizetype j = 0; j + 1 < top.size(); ++j)
                    shape.faces.push_back(
                        {QPolygonF({top[j], top[j + 1], top[j + 1] + depth, top[j] + depth}), FaceStyle::Top});
                // Only the last strip shows its right side; the sides of the others are hidden
                // against the next strip.
                if (i == count - 1)
                    shape.faces.push_back(
                        {QPolygonF({right, QPointF(right.x(), base), QPointF(right.x(), base) + depth, right + depth}),
                         FaceStyle::Side});
            }
            shape.faces.push_back({front, FaceStyle::Front});
            if (const MarkInfo* info = markInfo(position, i))
                m_layout.marks.push_back(markAt(p + depth / 2, *info, false, series.YValue(i) < 0, m_verticalMarks));
            layer.shapes.push_back(std::move(shape));
        }
        m_layout.layers.push_back(std::move(layer));
    }

    const Chart& m_chart;
    const DrawPlan& m_plan;
    const QRectF m_area;
    ChartLayout& m_layout;
    AxesLayout& m_axes;
    TextWidths m_axisText;
    TextWidths m_markText;
    struct Label {
        QStringList lines;
        QStringList wrapped; // the words of a label too wide for its slot, when it has several
        QSizeF size;         // of `lines`
        // Size after wrapping or turning, from which the label's rectangle is made; `size` keeps
        // the natural measure for the next fitting.
        QSizeF shownSize;
        const QStringList& shown() const { return wrapped.isEmpty() ? lines : wrapped; }
    };
    std::vector<Label> m_labels;
    // Greatest width and height over all labels as shown; this is the room placeFrame sets aside
    // for them.
    QSizeF m_labelSize;
    bool m_turnedLabels = false;
    double m_low = 0;
    double m_high = 0;
    bool m_second = false; // series read on a second axis, beside series read on the first
    double m_low2 = 0;
    double m_high2 = 0;
    QString m_secondFormat;
    std::vector<std::vector<MarkInfo>> m_marks; // per plan position, empty when its marks are hidden
    QSizeF m_markSize;
    // Applies to all marks of the chart, so that they do not mix directions.
    bool m_verticalMarks = false;
    // Indices into the chart, not positions in the plan.
    std::vector<int> m_barSeries;
    qreal m_depth = 0;
};

} // namespace

void layoutCartesian(const Chart& chart, const DrawPlan& plan, const QRectF& area, ChartLayout& layout) {
    // The builder holds references to all its arguments and lives only for this statement. Layers,
    // marks and labels are appended to whatever the layout already holds.
    CartesianBuilder(chart, plan, area, layout).build();
}

} // namespace ChartLayoutDetail

} // namespace gi
