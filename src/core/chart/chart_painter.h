#pragma once

#include <QRectF>

class QPainter;

namespace gi {

class Chart;
struct ChartLayout;
struct PointHit;

// Paints a chart into `rect` of any painter: a widget, a printer page, a PDF, an image or an SVG file.
void paintChart(const Chart& chart, QPainter& painter, const QRectF& rect);

// Paints a layout already computed (views keep it to answer clicks).
void paintLayout(const ChartLayout& layout, QPainter& painter);

// Outlines the shape of a point (the one under the mouse) over a painted layout.
void paintHighlight(const ChartLayout& layout, const PointHit& hit, QPainter& painter);

} // namespace gi
