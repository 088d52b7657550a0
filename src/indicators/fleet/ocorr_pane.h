#pragma once

#include "indicators/fleet/fleet_statements.h"
#include "indicators/fleet/one_statement.h"
#include "indicators/fleet/vehicle_range.h"

#include <QDate>

// Breakdown occurrences: the count of the company's breakdown occurrences, optionally for a range of vehicles.
namespace OcorrPane {

// The vehicle range, `L1` to `L2`.
using Filter = CodeRange;

// The count of a month: each end of the range applies on its own, as in the detail of a day.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
// The count of a day: the range applies only with both ends given.
QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter);
// "OCORRÊNCIAS DO PANE", the period, and "Do Veículo …" when a vehicle range is given.
QStringList titleLines(const PeriodShown& period, const Filter& filter);
// The occurrences of one day, in their order; each end of the range on its own.
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter);

// The monthly and daily windows: a count of the occurrences.
using Month = OneStatement::Month<VehicleRange, titleLines, monthStatement, wholeNumber>;
using Day = OneStatement::Day<VehicleRange, titleLines, dayStatement, wholeNumber>;

} // namespace OcorrPane
