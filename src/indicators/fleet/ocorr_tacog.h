#pragma once

#include "indicators/fleet/fleet_statements.h"
#include "indicators/fleet/one_statement.h"
#include "indicators/fleet/vehicle_range.h"

#include <QDate>

// Tachograph occurrences: the sum of the occurrences of the company's tachograph records, optionally for a range of
// vehicles, each end of which applies on its own.
namespace OcorrTacog {

// The vehicle range, `L1` to `L2`.
using Filter = CodeRange;

QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter);
// "OCORRÊNCIAS DO TACóGRAFO", the period, and "Do Veículo …" when a vehicle range is given.
QStringList titleLines(const PeriodShown& period, const Filter& filter);
// The tachograph records of one day, in their order.
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter);

// The monthly and daily windows: a sum of the occurrences.
using Month = OneStatement::Month<VehicleRange, titleLines, monthStatement, wholeNumber>;
using Day = OneStatement::Day<VehicleRange, titleLines, dayStatement, wholeNumber>;

} // namespace OcorrTacog
