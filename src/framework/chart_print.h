#pragma once

#include <QSize>
#include <QString>

namespace gi {
class Chart;
} // namespace gi
class QPrinter;
class QWidget;

// The program's printer: the system's default printer, kept for the whole run like any other setting.
QPrinter& defaultPrinter();

// A printer with somewhere to print to: an installed printer, or a PDF printer with its file named.
bool canPrintOn(const QPrinter& printer);

// Prints the chart on one landscape page of `printer`, then puts the printer's previous orientation back.
// False when the printer cannot be opened (none installed, or printing refused).
bool printLandscape(const gi::Chart& chart, QPrinter& printer);

// What "Imprimir" does: a print preview of the landscape page on `printer`, from which the user prints; when the
// printer has nowhere to print to (no printer installed), offers to save the page as a PDF file instead.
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
