#pragma once

#include "indicators/fleet/fleet_statements.h"
#include "indicators/fleet/one_statement.h"
#include "indicators/fleet/vehicle_range.h"

#include <QDate>

// Km per litre: the kilometres the company's fuel supplies cover divided by the litres of diesel supplied,
// optionally for a range of vehicles.
namespace KmPorLt {

// The vehicle range, `L1` to `L2`.
using Filter = CodeRange;

// The sums of kilometres and litres of a month: the range counts only with both ends given.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
// The same for one day: each end of the range counts on its own.
QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter);
// Kilometres per litre from the sums a month or day statement returns, to four decimals; 0 unless both sums are
// above 0.
double kmPerLitre(gi::Query& query, const QStringList& statement);
// "KM POR LITRO", the period, and "Do carro …" when a vehicle range is given.
QStringList titleLines(const PeriodShown& period, const Filter& filter);
// The supplies of one day summed per vehicle, with the day's range as in the daily chart.
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter);

// The monthly and daily windows.
using Month = OneStatement::Month<VehicleRange, titleLines, monthStatement, kmPerLitre>;
using Day = OneStatement::Day<VehicleRange, titleLines, dayStatement, kmPerLitre>;

} // namespace KmPorLt
