/*
 * Draws a chart onto pages, images, PNG files and PDF files through the one paintChart(). Each
 * path scales the painter and divides the target size by the same factor, so the chart is laid out
 * in 96 dpi units and still fills its target. Both file exports hand WholeFile::write a function
 * that fills the device and returns whether it succeeded.
 */
#include "chart_export.h"

#include "chart.h"
#include "chart_painter.h"
#include "painter_saver.h"

#include "core/whole_file.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace gi {

void paintChartOnPage(const Chart& chart, QPainter& painter, const QRectF& deviceRect, qreal deviceDpi) {
    PainterSaver saver(painter);
    const qreal scale = deviceDpi / kChartLayoutDpi;
    painter.translate(deviceRect.topLeft());
    painter.scale(scale, scale);
    // At 300 dpi the scale is 3.125, so a rectangle 3125 pixels wide is laid out 1000 units wide.
    paintChart(chart, painter, QRectF(QPointF(0, 0), deviceRect.size() / scale));
}

QImage renderChartImage(const Chart& chart, const QSize& size, qreal scale) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // An 800x600 image at scale 2 is laid out as 400x300, which doubles text and lines without
    // changing the pixel size.
    paintChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size) / scale));
    painter.end();
    return image;
}

bool exportChartPng(const Chart& chart, const QString& path, const QSize& size, qreal scale, QString* error) {
    const QImage image = renderChartImage(chart, size, scale);
    return WholeFile::write(
        path, [&image](QIODevice& device) { return image.save(&device, "PNG"); }, error);
}

bool exportChartPdf(const Chart& chart, const QString& path, QString* error) {
    return WholeFile::write(
        path,
        [&chart](QIODevice& device) {
            QPdfWriter writer(&device);
            writer.setCreator(QStringLiteral("Gestão por Indicadores"));
            writer.setTitle(chart.title().lines().join(u" — "));
            // Set before the printable size is computed below, which is in pixels of this
            // resolution.
            writer.setResolution(300);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                             QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            QPainter painter;
            if (!painter.begin(&writer))
                return false;
            // the painter's origin is the top left corner of the page inside its margins
            const QSize printable = writer.pageLayout().paintRectPixels(writer.resolution()).size();
            paintChartOnPage(chart, painter, QRectF(QPointF(0, 0), QSizeF(printable)), writer.resolution());
            // end() reports whether the painting could be finished, and that becomes the result of
            // the write.
            return painter.end();
        },
        error);
}

} // namespace gi
