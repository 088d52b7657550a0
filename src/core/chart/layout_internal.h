#pragma once

// Pieces of computeLayout shared between its source files; not for use outside the chart component.

#include "chart_layout.h"

#include <QFontMetricsF>
#include <QSizeF>

#include <array>

namespace gi {

namespace ChartLayoutDetail {

// Which series are drawn and how: the active pies when nothing else is active, otherwise the active series
// with axes (horizontal bars on their own turn the axes; mixed with vertical kinds they are left out).
struct DrawPlan {
    bool pie = false;
    bool horizontal = false;
    std::vector<int> series;
};

DrawPlan planSeries(const Chart& chart);

// Widths of text in one font, from a cache of character advances: measuring thousands of labels one by one
// through the font engine would cost more than drawing the whole chart. Kerning is left out.
class TextWidths {
public:
    explicit TextWidths(const QFont& font) : m_metrics(font) { m_advances.fill(-1); }
    qreal width(const QString& text);
    qreal lineHeight() const { return m_metrics.height(); }
    QSizeF blockSize(const QStringList& lines);
    const QFontMetricsF& metrics() const { return m_metrics; }

private:
    QFontMetricsF m_metrics;
    std::array<qreal, 256> m_advances;
};

// Lines of a label: character 13 (or a line feed) starts a new one.
QStringList labelLines(const QString& label);

// Text of a mark, in the series' value format.
QString markText(const Series& series, int index);
QSizeF markSize(TextWidths& widths, const QString& text);

// Lays out the legend at the bottom of `area` and takes its height from it.
std::optional<LegendLayout> layoutLegend(const Chart& chart, const DrawPlan& plan, QRectF& area);

void layoutCartesian(const Chart& chart, const DrawPlan& plan, const QRectF& area, ChartLayout& layout);
void layoutPies(const Chart& chart, const DrawPlan& plan, const QRectF& area, ChartLayout& layout);

// Faces of `front` pushed back by `depth`, back to front: the sides the viewer sees, then the front.
std::vector<Face> prismFaces(const QPolygonF& front, const QPointF& depth, FaceStyle frontStyle);

// Drops the marks that would cover an earlier one, and moves the rest inside `bounds`.
void settleMarks(std::vector<MarkBox>& marks, const QRectF& bounds);

} // namespace ChartLayoutDetail

} // namespace gi
