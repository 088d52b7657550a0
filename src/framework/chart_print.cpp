#include "chart_print.h"

#include "core/chart/chart.h"
#include "core/chart/chart_export.h"
#include "core/chart/chart_painter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#ifdef GI_HAVE_SVG
#include <QSvgGenerator>
#endif

QPrinter& defaultPrinter() {
    static QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return printer;
}

bool printLandscape(const Chart& chart, QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::NativeFormat && QPrinterInfo::availablePrinters().isEmpty())
        return false;
    const QPageLayout::Orientation previous = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        const QSize printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        paintChartOnPage(chart, painter, QRectF(QPointF(0, 0), QSizeF(printable)), printer.resolution());
        printed = painter.end();
    }
    printer.setPageOrientation(previous);
    return printed;
}

bool chartSvgSupported() {
#ifdef GI_HAVE_SVG
    return true;
#else
    return false;
#endif
}

bool exportChartSvg(const Chart& chart, const QString& path, const QSize& size) {
#ifdef GI_HAVE_SVG
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(chart.title().lines().join(u" — "));
    generator.setDescription(QStringLiteral("Gestão por Indicadores"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paintChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return painter.end();
#else
    Q_UNUSED(chart)
    Q_UNUSED(path)
    Q_UNUSED(size)
    return false;
#endif
}
