#pragma once

#include "framework/grid_model.h"

#include <QDate>
#include <QStringList>

namespace gi {
class Field;
} // namespace gi
class QLineEdit;
namespace gi {
class Query;
} // namespace gi
class TChartWindow;
class TTextEdit;

// What the indicators read from the trip sheets (passengers, trips, the operational statistics) share: the line
// and vehicle ranges of their inputs, the listing of a day's trip sheets, and the reading of one total.
namespace TripSheets {

// Two line codes of 3 characters, `firstName` at (row, column) and `lastName` beside it, each with a line lookup.
struct LineRange {
    TTextEdit* first = nullptr;
    TTextEdit* last = nullptr;
};
LineRange addLineRange(TChartWindow* window, const QString& firstName, const QString& lastName, int row, int column,
                       const QString& firstKey, const QString& lastKey);

// Two vehicle codes of 6 characters, `c1` at (row, column) and `c2` beside it, each with a vehicle lookup.
struct VehicleRange {
    QLineEdit* first = nullptr;
    QLineEdit* last = nullptr;
};
VehicleRange addVehicleRange(TChartWindow* window, int row, int column, const QString& firstKey,
                             const QString& lastKey);

// The columns of a day's trip sheets; the detail windows differ in the shift's title and the driver's width.
QList<GridColumn> columns(const QString& shiftTitle, int driverWidth);

// The trip sheets of a company on a day, each bound a line of its own when it is not empty as typed.
QStringList ofDay(const QString& company, const QDate& day, const QString& line1, const QString& line2,
                  const QString& vehicle1 = {}, const QString& vehicle2 = {});

} // namespace TripSheets
