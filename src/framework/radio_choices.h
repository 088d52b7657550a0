#pragma once

#include <QList>
#include <QString>

#include <utility>

class QRadioButton;
class TChartWindow;

// Exclusive choices side by side in a small box (`GroupBox2`) of a chart window's inputs, at (row, column pair);
// each choice is (objectName, caption), the first one checked. Enter moves on from each of them.
QList<QRadioButton*> addRadioChoices(TChartWindow* window, const QList<std::pair<QString, QString>>& choices, int row,
                                     int column);
