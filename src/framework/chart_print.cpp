/*
 * Prints charts, previews them and writes them to files. printChart opens the preview, whose pages
 * are drawn by paintLandscape and whose extra toolbar action goes through saveAsPdf to the PDF
 * export, while printLandscape draws straight to the printer without a dialog. saveChartFile picks
 * the exporter by the path's suffix, and the SVG one is drawn here in memory before it reaches the
 * disk. The default printer is shared by its callers, so code that turns its page must put the
 * orientation back.
 */
#include "chart_print.h"

#include "core/chart/chart.h"
#include "core/chart/chart_export.h"
#include "core/chart/chart_painter.h"
#include "core/whole_file.h"

#include "framework/file_chooser.h"
#include "framework/guard.h"
#include "framework/messages.h"
#include "framework/modal_host.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QToolBar>

#ifdef GI_HAVE_SVG
#include <QSvgGenerator>
#endif

using namespace gi;

QPrinter& defaultPrinter() {
    // Built on the first call rather than at program start, because a QPrinter needs the
    // application object to exist. Settings changed through the returned reference stay for the
    // next caller.
    static QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return printer;
}

namespace {

// Draws the chart on one landscape page of `printer` and puts its previous orientation back.
bool paintLandscape(const Chart& chart, QPrinter& printer) {
    const QPageLayout::Orientation previous = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    // A failed begin skips the drawing and the end, but still reaches the line that restores the
    // orientation.
    bool printed = painter.begin(&printer);
    if (printed) {
        // Measured after the page was turned, so width and height are those of the landscape page.
        // The rectangle starts at 0,0 because the painter's origin is the corner of the printable
        // area, not of the sheet.
        const QSize printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        paintChartOnPage(chart, painter, QRectF(QPointF(0, 0), QSizeF(printable)), printer.resolution());
        printed = painter.end();
    }
    printer.setPageOrientation(previous);
    return printed;
}

} // namespace

bool printLandscape(const Chart& chart, QPrinter& printer) {
    // Without a printer installed the program's printer falls back to writing a PDF file it has no name for; a
    // painter asked to begin on it, or on a printer that names no device, only leaves a warning on standard error.
    const bool native = printer.outputFormat() == QPrinter::NativeFormat;
    // The conditional binds looser than the ors: a native printer must pass all three checks, any
    // other output only needs a file name. With no printer installed the format is PDF and the
    // name is empty, so the result is false.
    if (native ? !printer.isValid() || printer.printerName().isEmpty() || QPrinterInfo::availablePrinters().isEmpty()
               : printer.outputFileName().isEmpty())
        return false;
    return paintLandscape(chart, printer);
}

void showPrintPreview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter&)>& paint,
                      const std::function<void(QWidget*)>& savePdf) {
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("visualizarImpressao"));
    preview.setWindowTitle(QStringLiteral("Visualizar impressão"));
    // The lambdas hold references to this function's parameters. That holds because the dialog is
    // a local and the context of both connections, so they end with it before the references do.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    // The dialog offers no call for adding a button, so its toolbar is looked up among its
    // children; if there is none, the preview opens without the PDF action.
    if (auto* tools = preview.findChild<QToolBar*>()) {
        tools->addSeparator();
        QAction* save =
            tools->addAction(QIcon::fromTheme(QStringLiteral("document-save-as")), QStringLiteral("Salvar em PDF…"));
        save->setObjectName(QStringLiteral("salvarPdf"));
        save->setToolTip(QStringLiteral("Salvar em PDF…"));
        QObject::connect(save, &QAction::triggered, &preview, [&] { runGuarded([&] { savePdf(&preview); }); });
    }
    ModalHost::showModal(&preview);
}

void saveAsPdf(QWidget* parent, const QString& caption, const QString& suggested,
               const std::function<bool(const QString&, QString*)>& write) {
    QString path = FileChooser::saveFileName(parent, caption, suggested, QStringLiteral("Documento PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // The error string lives only for this if statement, and write has to fill it before returning
    // false, as it is the text the user sees.
    if (QString error; !write(path, &error))
        Messages::error(error);
}

void printChart(const Chart& chart, QPrinter& printer, QWidget* parent) {
    // the preview lays its pages out in the printer's orientation
    const QPageLayout::Orientation previous = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Landscape);
    // Restores the orientation on every way out, exceptions included. paintLandscape saves and
    // restores too, but during the preview the value it finds is the landscape set here, so only
    // this guard brings back the caller's own.
    const auto restore = qScopeGuard([&] { printer.setPageOrientation(previous); });
    showPrintPreview(
        printer, parent, [&chart](QPrinter& target) { paintLandscape(chart, target); },
        [&chart](QWidget* from) {
            saveAsPdf(from, QStringLiteral("Salvar gráfico em PDF"), suggestedFileName(chart, QStringLiteral("pdf")),
                      [&chart](const QString& path, QString* error) { return exportChartPdf(chart, path, error); });
        });
}

QString suggestedFileName(const Chart& chart, const QString& suffix) {
    // Two or more title lines give the second, a single line gives itself, and with no lines
    // value(0) yields an empty string instead of reading out of range.
    const QStringList title = chart.title().lines();
    return FileChooser::nameFor(title.value(title.size() > 1 ? 1 : 0), QStringLiteral("grafico"), suffix);
}

bool isChartFileSuffix(const QString& suffix) {
    const QString kind = suffix.toLower();
    // Accepts svg only in a build that has the generator, and ignores case, so PNG passes as png
    // does.
    return kind == u"png" || kind == u"pdf" || (kind == u"svg" && chartSvgSupported());
}

bool saveChartFile(const Chart& chart, const QString& path, const QSize& size, QString* error) {
    // Lowercased so that grafico.PNG is written as a PNG. For that kind a 640 by 400 view passes
    // 1280 by 800 as the size, with 2.0 beside it.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return exportChartPng(chart, path, size * 2, 2.0, error);
    if (suffix == u"pdf")
        return exportChartPdf(chart, path, error);
    if (suffix == u"svg")
        return exportChartSvg(chart, path, size, error);
    if (error)
        *error = WholeFile::failure(path, QStringLiteral("um gráfico é gravado em .png, .pdf ou .svg"));
    return false;
}

bool chartSvgSupported() {
#ifdef GI_HAVE_SVG
    return true;
#else
    return false;
#endif
}

bool exportChartSvg(const Chart& chart, const QString& path, const QSize& size, QString* error) {
#ifdef GI_HAVE_SVG
    // The generator writes its title and description into the XML as they are given (a company named
    // "<script>…" would become an element), while a later toolkit may escape them itself: both are written as
    // markers free of markup and replaced here by the escaped texts.
    const QByteArray titleMarker("gi-svg-title-0f3a9c"), descriptionMarker("gi-svg-description-0f3a9c");
    // Drawing into memory lets the texts be replaced before anything is written, and leaves an
    // existing file untouched if the drawing fails.
    QBuffer drawing;
    drawing.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&drawing);
        generator.setSize(size);
        // The view box equals the size, so one drawing unit is one pixel and the chart is laid out
        // in the same coordinates.
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QString::fromLatin1(titleMarker));
        generator.setDescription(QString::fromLatin1(descriptionMarker));
        QPainter painter;
        bool drawn = painter.begin(&generator);
        if (drawn) {
            paintChart(chart, painter, QRectF(QPointF(0, 0), QSizeF(size)));
            drawn = painter.end();
        }
        if (!drawn) {
            if (error)
                *error = WholeFile::failure(path, QStringLiteral("o desenho não pôde ser feito"));
            return false;
        }
    }
    // Read only after the block above has closed, when the painter has ended and the generator has
    // finished the document.
    QByteArray svg = drawing.data();
    // The lines are joined first and escaped afterwards, so the whole title goes through the
    // escaping once.
    svg.replace(titleMarker, chart.title().lines().join(u" — ").toHtmlEscaped().toUtf8());
    svg.replace(descriptionMarker, QStringLiteral("Gestão por Indicadores").toUtf8());
    return WholeFile::write(path, svg, error);
#else
    Q_UNUSED(chart)
    Q_UNUSED(size)
    if (error)
        *error = WholeFile::failure(path, QStringLiteral("esta versão do programa não grava SVG"));
    return false;
#endif
}
