#pragma once

#include <QList>
#include <QStringList>

namespace gi {
class Query;
} // namespace gi

// The value of the parts one warehouse issued to each vehicle over a period of days: the statements of the chart
// and of the issues of one vehicle.
namespace ConsumoVeic {

// What the user set, as the fields show it: the vehicle range (either end may be blank), the days (an empty one
// reads "/  /" when trimmed) and the material range (an empty end reads "-  -" when trimmed).
struct Filter {
    QString vehicle1, vehicle2;
    QString firstDay, lastDay;
    QString item1, item2;
};

// The title lines after the company name.
QStringList titleLines(const Filter& filter);

// The consumption of the warehouse per vehicle over the days, in vehicle order.
QStringList chartStatement(const QString& company, const QString& warehouse, const Filter& filter);
struct VehicleValue {
    QString vehicle;
    double value = 0;
};
// Runs the chart statement; issues without a vehicle are left out: they get no bar and do not count for the goal
// step.
QList<VehicleValue> vehicleValues(gi::Query& query, const QString& company, const QString& warehouse,
                                  const Filter& filter);

// The issues to one vehicle from every warehouse, not only the charted one, and the caption of their list.
QStringList detailStatement(const QString& company, const QString& vehicle, const Filter& filter);
QString detailCaption(const QString& vehicle);

} // namespace ConsumoVeic
