#pragma once

#include <QRectF>

class Chart;
class QPainter;
struct ChartLayout;

// Paints a chart into `rect` of any painter: a widget, a printer page, a PDF, an image or an SVG file.
void paintChart(const Chart& chart, QPainter& painter, const QRectF& rect);

// Paints a layout already computed (views keep it to answer clicks).
void paintLayout(const ChartLayout& layout, QPainter& painter);
