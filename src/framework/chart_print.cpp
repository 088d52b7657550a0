#include "chart_print.h"

#include "core/chart/chart.h"
#include "core/chart/chart_export.h"
#include "core/chart/chart_painter.h"

#include "framework/file_chooser.h"
#include "framework/messages.h"
#include "framework/modal_host.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#ifdef GI_HAVE_SVG
#include <QSvgGenerator>
#endif

using namespace gi;

QPrinter& defaultPrinter() {
    static QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return printer;
}

bool printLandscape(const Chart& chart, QPrinter& printer) {
    // Without a printer installed the program's printer falls back to writing a PDF file it has no name for; a
    // painter asked to begin on it, or on a printer that names no device, only leaves a warning on standard error.
    const bool native = printer.outputFormat() == QPrinter::NativeFormat;
    if (native ? !printer.isValid() || printer.printerName().isEmpty() || QPrinterInfo::availablePrinters().isEmpty()
               : printer.outputFileName().isEmpty())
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

bool canPrintOn(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::NativeFormat)
        return !printer.printerName().isEmpty() && !QPrinterInfo::availablePrinters().isEmpty();
    return !printer.outputFileName().isEmpty();
}

void printChart(const Chart& chart, QPrinter& printer, QWidget* parent) {
    if (canPrintOn(printer)) {
        QPrintPreviewDialog preview(&printer, parent);
        preview.setObjectName(QStringLiteral("visualizarImpressao"));
        preview.setWindowTitle(QStringLiteral("Visualizar impressão"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&chart](QPrinter* target) { printLandscape(chart, *target); });
        ModalHost::showModal(&preview);
        return;
    }
    if (!Messages::question(QStringLiteral("Não há impressora disponível. Deseja salvar o gráfico em PDF?")))
        return;
    QString path = FileChooser::saveFileName(parent, QStringLiteral("Salvar gráfico em PDF"),
                                             suggestedFileName(chart, QStringLiteral("pdf")),
                                             QStringLiteral("Documento PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (!exportChartPdf(chart, path))
        Messages::error(QStringLiteral("Não foi possível gravar %1").arg(QDir::toNativeSeparators(path)));
}

QString suggestedFileName(const Chart& chart, const QString& suffix) {
    const QStringList title = chart.title().lines();
    return FileChooser::nameFor(title.value(title.size() > 1 ? 1 : 0), QStringLiteral("grafico"), suffix);
}

bool isChartFileSuffix(const QString& suffix) {
    const QString kind = suffix.toLower();
    return kind == u"png" || kind == u"pdf" || (kind == u"svg" && chartSvgSupported());
}

bool saveChartFile(const Chart& chart, const QString& path, const QSize& size) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return exportChartPng(chart, path, size * 2, 2.0);
    if (suffix == u"pdf")
        return exportChartPdf(chart, path);
    if (suffix == u"svg")
        return exportChartSvg(chart, path, size);
    return false;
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
