#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace gi {

class Chart;

// Screen resolution the chart's pixel sizes refer to; a page is laid out as if it were a screen of this resolution.
inline constexpr qreal kChartLayoutDpi = 96;

// Paints a chart into `deviceRect` of a device of resolution `deviceDpi` (a printer page, a PDF), scaled so that
// fonts and lines keep the sizes they have on screen.
void paintChartOnPage(const Chart& chart, QPainter& painter, const QRectF& deviceRect, qreal deviceDpi);

// The chart as an image of `size` pixels; `scale` enlarges text and lines (2 for a sharp double-size image).
QImage renderChartImage(const Chart& chart, const QSize& size, qreal scale = 1.0);

// The files are written whole or not at all; false, with the message in `error`, when they cannot be.
bool exportChartPng(const Chart& chart, const QString& path, const QSize& size, qreal scale = 1.0,
                    QString* error = nullptr);

// One landscape A4 page, with text kept as text.
bool exportChartPdf(const Chart& chart, const QString& path, QString* error = nullptr);

} // namespace gi
