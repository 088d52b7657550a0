/*
 * Sums the value of the parts issued per vehicle for a chart and builds the listing behind one
 * vehicle. The user's filter arrives as field text, so small helpers first decide whether an end
 * is really given and turn the days into SQL dates. vehicleValues runs chartStatement and returns
 * one entry per vehicle; a vehicle from that result can then be passed to detailStatement with the
 * same filter.
 */
#include "consumo_veic.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "core/period_list.h"
#include "indicators/stock/material_range.h"
#include "indicators/stock/stock_movements.h"

using namespace gi;

using Generic::quoted;

namespace ConsumoVeic {

namespace {
bool givenVehicle(const QString& vehicle) {
    return !vehicle.trimmed().isEmpty();
}
// An empty date field still shows its slashes, so testing for an empty string would take it as
// given.
bool givenDay(const QString& day) {
    return day.trimmed() != u"/  /";
}
QString dateOf(const QString& day) {
    return Generic::sqlDate(PeriodList::entryDate(day));
}
} // namespace

QStringList titleLines(const Filter& filter) {
    return {QStringLiteral("CONSUMO POR VEÍCULO"),
            QStringLiteral("Do Veículo ") + filter.vehicle1 + QStringLiteral(" ao ") + filter.vehicle2,
            QStringLiteral("No período de ") + filter.firstDay + QStringLiteral(" a ") + filter.lastDay};
}

// Both days go into the first fragment without a givenDay test, so the caller has to supply them.
// The vehicle and material ends are optional.
QStringList chartStatement(const QString& company, const QString& warehouse, const Filter& filter) {
    QStringList lines{QStringLiteral("Select M_EMP,M_CAR,SUM(M_QTD*M_VAL) FROM ESTMOVIM NOHOLDLOCK WHERE M_EMP=") +
                      quoted(company) + QStringLiteral(" AND M_ALM=") + quoted(warehouse) +
                      QStringLiteral(" AND M_DAT>=") + dateOf(filter.firstDay) + QStringLiteral(" AND M_DAT<=") +
                      dateOf(filter.lastDay)};
    // Each end is tested on its own: with only vehicle1 given, the range runs from that vehicle
    // upwards without a limit. The material ends below work the same way.
    if (givenVehicle(filter.vehicle1))
        lines << QStringLiteral(" AND M_CAR >= ") + quoted(filter.vehicle1);
    if (givenVehicle(filter.vehicle2))
        lines << QStringLiteral(" AND M_CAR <= ") + quoted(filter.vehicle2);
    if (givenItem(filter.item1))
        lines << QStringLiteral(" AND M_MAT>=") + quoted(filter.item1);
    if (givenItem(filter.item2))
        lines << QStringLiteral(" AND M_MAT<=") + quoted(filter.item2);
    // M_ALM is fixed to one warehouse above, so grouping by it as well still gives one row per
    // vehicle.
    lines << movementTypeCondition(MovementGroup::Consumption) << QStringLiteral(" GROUP BY M_EMP,M_ALM,M_CAR")
          << QStringLiteral(" ORDER BY M_EMP,M_ALM,M_CAR");
    return lines;
}

QList<VehicleValue> vehicleValues(Query& query, const QString& company, const QString& warehouse,
                                  const Filter& filter) {
    query.Open(chartStatement(company, warehouse, filter));
    QList<VehicleValue> vehicles;
    // Fields are read by position in the select list: 1 is M_CAR and 2 is the sum, so a change to
    // the columns of chartStatement must be followed here.
    for (; !query.Eof(); query.Next())
        if (givenVehicle(query.Fields(1).AsString()))
            vehicles.append({query.Fields(1).AsString(), query.Fields(2).AsFloat()});
    query.Close();
    return vehicles;
}

QStringList detailStatement(const QString& company, const QString& vehicle, const Filter& filter) {
    QStringList lines{QStringLiteral("Select * FROM ESTMOVIM,ESTMATER NOHOLDLOCK WHERE M_EMP=") + quoted(company) +
                      QStringLiteral(" AND M_CAR = ") + quoted(vehicle)};
    // Unlike in the chart statement, an empty day is skipped here and leaves that side of the
    // period open.
    if (givenDay(filter.firstDay))
        lines << QStringLiteral(" AND M_DAT >= ") + dateOf(filter.firstDay);
    if (givenDay(filter.lastDay))
        lines << QStringLiteral(" AND M_DAT <= ") + dateOf(filter.lastDay);
    if (givenItem(filter.item1))
        lines << QStringLiteral(" AND M_MAT >= ") + quoted(filter.item1);
    if (givenItem(filter.item2))
        lines << QStringLiteral(" AND M_MAT <= ") + quoted(filter.item2);
    lines << movementTypeCondition(MovementGroup::Consumption) << QStringLiteral(" AND M_MAT=M_CO")
          << QStringLiteral(" ORDER BY M_EMP,M_ALM,M_CAR,M_DAT,M_DOC,M_TIP");
    return lines;
}

QString detailCaption(const QString& vehicle) {
    return QStringLiteral("Consulta do Consumo de Material do Veículo ") + vehicle;
}

} // namespace ConsumoVeic
