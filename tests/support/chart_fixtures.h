#pragma once

#include "core/chart/chart.h"

#include <QByteArray>
#include <QImage>
#include <QList>

// Small charts and picture probes shared by the chart tests.
namespace ChartFixtures {

// Colours of clearly different hues, so that a pixel's hue tells which point it belongs to
// whatever light or shade a face of the point is painted in.
QList<QColor> distinctColors();

// A chart with one series of `kind` holding `values` (labels "P1", "P2", …) in the distinct colours; only it is active.
gi::Series& singleSeries(gi::Chart& chart, gi::SeriesKind kind, const QList<double>& values);

// Index into `colors` of the colour whose hue the pixel has, -1 when it has none of them (or too little colour).
int hueIndex(const QColor& pixel, const QList<QColor>& colors);

// hueIndex of (x, y) when its 3 × 3 neighbourhood all agrees, so edges and text are left out; -2 when the
// neighbourhood is all greys (background, walls, grid), -1 otherwise.
int settledHueIndex(const QImage& image, int x, int y, const QList<QColor>& colors);

// Pages of a PDF file's bytes, and whether its page is wider than high.
int pdfPageCount(const QByteArray& pdf);
bool pdfIsLandscape(const QByteArray& pdf);

// Whether the pixel is a grey dark enough to be (antialiased) text.
bool isInk(const QColor& pixel);

} // namespace ChartFixtures
