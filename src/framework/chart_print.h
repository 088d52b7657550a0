#pragma once

#include <QSize>
#include <QString>

#include <functional>

namespace gi {
class Chart;
} // namespace gi
class QPrinter;
class QWidget;

// The program's printer: the system's default printer, kept for the whole run like any other setting.
QPrinter& defaultPrinter();

// Prints the chart on one landscape page of `printer`, then puts the printer's previous orientation back.
// False when the printer cannot be opened (none installed, or printing refused).
bool printLandscape(const gi::Chart& chart, QPrinter& printer);

// The print preview of what `paint` draws on `printer`, whether or not a printer is installed: the user prints
// from it (the toolkit's print dialog, which also offers a PDF file), or saves the pages as a PDF file with
// "Salvar em PDF…", which `savePdf` does.
void showPrintPreview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter&)>& paint,
                      const std::function<void(QWidget*)>& savePdf);

// Asks where to save a PDF file (`suggested` offered, ".pdf" added to a name without a suffix) and has `write`
// write it there; when it cannot be written, shows the reason `write` gives.
void saveAsPdf(QWidget* parent, const QString& caption, const QString& suggested,
               const std::function<bool(const QString&, QString*)>& write);

// What "Imprimir" does: the print preview of the chart's landscape page (showPrintPreview).
void printChart(const gi::Chart& chart, QPrinter& printer, QWidget* parent);

// The name a save dialog offers for the chart: its title's indicator line (the one after the company's), in lower
// case with every run of other characters than letters and digits as one "-", then the suffix ("grafico" for a
// chart without a title): "passageiros-transportados-no-período-de-01-2024-a-12-2024.png".
QString suggestedFileName(const gi::Chart& chart, const QString& suffix);

// Writes the chart to a file of the kind its suffix names: .png (at twice `size`, for a sharp picture), .pdf (one
// landscape page) or .svg, whole or not at all; false, with the message in `error`, for any other suffix or when
// the file cannot be written.
bool saveChartFile(const gi::Chart& chart, const QString& path, const QSize& size, QString* error = nullptr);
bool isChartFileSuffix(const QString& suffix);

// Writes the chart as an SVG drawing of `size` pixels; false when this build has no SVG support or the file
// cannot be written. Every text in it is escaped for XML, the title included.
bool exportChartSvg(const gi::Chart& chart, const QString& path, const QSize& size, QString* error = nullptr);
bool chartSvgSupported();
