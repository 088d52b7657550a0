#pragma once

#include <QSize>
#include <QString>

class Chart;
class QPrinter;

// The program's printer: the system's default printer, kept for the whole run like any other setting.
QPrinter& defaultPrinter();

// Prints the chart on one landscape page of `printer`, then puts the printer's previous orientation back.
// False when the printer cannot be opened (none installed, or printing refused).
bool printLandscape(const Chart& chart, QPrinter& printer);

// Writes the chart as an SVG drawing of `size` pixels; false when this build has no SVG support or the file
// cannot be written.
bool exportChartSvg(const Chart& chart, const QString& path, const QSize& size);
bool chartSvgSupported();
