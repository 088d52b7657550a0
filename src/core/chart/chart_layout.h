#pragma once

#include "axis_scale.h"
#include "chart.h"

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

namespace gi {

// Where everything of a chart goes inside a rectangle. Computed once by computeLayout and then used both to
// paint (chart_painter.h) and to find the point under the mouse (hitTest), so both always agree.

// How a face of a shape is filled from its point's colour.
enum class FaceStyle {
    Front,         // the point's colour
    FrontGradient, // lighter at the left, the point's colour at the right (horizontal bars)
    Top,           // lit from above: lighter
    Side,          // in shade: darker
    Rim,           // the curved side of a 3D pie: shaded like a cylinder across the pie's width
};

struct Face {
    QPolygonF polygon;
    FaceStyle style = FaceStyle::Front;

    // Front faces are painted after every other face of their layer.
    bool isFront() const { return style == FaceStyle::Front || style == FaceStyle::FrontGradient; }
};

enum class ShapeKind { Faces, Marker };

// What one point looks like: a bar, an arrow, a strip of an area or a pie slice (faces, back to front),
// or the marker of a line.
struct PointShape {
    int series = -1;
    int index = -1;
    ShapeKind kind = ShapeKind::Faces;
    QColor color;
    std::vector<Face> faces;
    QPointF center; // marker
    qreal radius = 0;
    qreal hitRadius = 0;
    QRectF pieBounds; // slice: the pie's outline, for the rim's shading

    bool contains(const QPointF& position) const;
};

// A series' shapes in paint order; lines and areas also carry their outline.
struct SeriesLayer {
    SeriesKind kind = SeriesKind::Bar;
    int series = -1;     // -1 when the layer holds the bars of several series side by side
    QPolygonF outline;   // line: the line through the points; area: its upper edge
    QPointF ribbonDepth; // 3D line: how far the ribbon reaches back
    QColor outlineColor;
    QString caption; // pie: its series title when several pies are shown
    QRectF captionRect;
    std::vector<PointShape> shapes;
};

struct TextItem {
    QRectF rect;
    QStringList lines;     // centred one under the other
    bool vertical = false; // turned to read upwards (`rect` is the turned block's outline)
};

struct AxesLayout {
    bool visible = false;
    bool horizontal = false; // values along x (horizontal bars)
    QRectF front;            // the plot on the front plane
    QPointF depth;           // offset of the back plane; (0, 0) when flat
    AxisScale scale;
    // the scale of the series read on the right, when a chart has them beside series read on the left
    std::optional<AxisScale> secondScale;
    int categoryCount = 0;
    std::vector<QPolygonF> gridLines; // on the back (and side) wall, or across the plot when flat
    std::optional<QPolygonF> zeroLine;
    std::vector<TextItem> valueLabels;    // both axes' (the second's on the right)
    std::vector<TextItem> categoryLabels; // only those not thinned out
    std::vector<QPolygonF> goalLine;      // the chart's goal line, one piece per run of categories with a goal

    QRectF backWall() const { return front.translated(depth); }
    QPolygonF sideWall() const; // left wall (beside the categories of a horizontal chart too)
    QPolygonF floor() const;
};

// A value mark: a rounded box with the formatted value; pies draw a leader line to the slice.
struct MarkBox {
    QRectF box;
    QString text;
    bool vertical = false; // text turned to read upwards
    QPolygonF leader;
};

struct LegendItem {
    QRectF swatch;
    QRectF textRect;
    QString text;
    QColor color;
};

struct LegendLayout {
    QRectF box;
    LegendStyle style = LegendStyle::Series;
    std::vector<LegendItem> items;
};

struct ChartLayout {
    QRectF bounds;
    QRectF titleBand;
    std::vector<TextItem> titleLines;
    std::vector<TextItem> footLines;
    AxesLayout axes;
    std::vector<SeriesLayer> layers; // paint order
    std::vector<MarkBox> marks;
    std::optional<LegendLayout> legend;
    std::optional<TextItem> notice; // a built chart without values: what is shown in place of the axes
};

ChartLayout computeLayout(const Chart& chart, const QRectF& bounds);

struct PointHit {
    int series = -1;
    int index = -1;
    friend bool operator==(const PointHit&, const PointHit&) = default;
};

// The point drawn topmost under `position`, if any.
std::optional<PointHit> hitTest(const ChartLayout& layout, const QPointF& position);

} // namespace gi
