#pragma once

#include <QJsonObject>
#include <QString>

class QWidget;
class TChartWindow;

// What a window shows, for the automation command's output.
namespace WindowSnapshot {

// Class, caption, input texts and, for a chart window, the chart; for a grid window, its titles and rows.
QJsonObject toJson(QWidget* window);
// CSV of a chart (one line per point of every series) or of a grid window (titles, then rows).
QString toCsv(QWidget* window);
// A spreadsheet (.xlsx) of a grid window (its listing) or of a chart (the chart's title lines above, one row per point
// of every series: series, label, value); false when the window has neither or the file cannot be written.
bool writeSpreadsheet(QWidget* window, const QString& path, QString* error = nullptr);
// The chart of a chart window as PNG, PDF (one landscape page) or SVG; false when the window has no chart or the
// file cannot be written.
bool writeChart(QWidget* window, const QString& path, QString* error = nullptr);

} // namespace WindowSnapshot
