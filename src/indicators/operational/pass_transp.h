#pragma once

#include "framework/indicator_window.h"
#include "indicators/operational/trip_sheets.h"

#include <QDate>
#include <QStringList>

class QCheckBox;
namespace gi {
class Query;
} // namespace gi
class TChartWindow;

// Passengers transported: all passengers of the trip sheets, the paying passengers of the revenue entries, or the
// passengers of one revenue section, less the control count of company "001".
namespace PassTransp {

struct Filter {
    QString line1, line2;
    // Empty while the vehicle fields are off: a section or the paying filter is in force.
    QString vehicle1, vehicle2;
    QString section;
    bool payingOnly = false;
};

// The passengers of a month (its first and last day) or of a day.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter);
// The control count taken off the passengers; only read when `subtractsControl`.
bool subtractsControl(const QString& company, const Filter& filter);
QStringList monthControlStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
QStringList dayControlStatement(const QString& company, const QDate& day, const Filter& filter);

// Runs a control statement; a control table that cannot be read counts 0 and is noted for the end of the build.
qint64 controlCount(gi::Query& query, const QStringList& statement);

// The trip sheets of the clicked day, within the line and vehicle ranges (the section and the paying filter do not
// apply to the listing).
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter);

// "Da linha …" and "Do Veículo …" when those ranges are given.
QStringList rangeTitles(const Filter& filter);

// The inputs of both chart windows: line range, vehicle range, revenue section and paying passengers only. The
// vehicle range only counts without a section or the paying filter; the line range carries over to the daily
// window of a month.
class FilterFields {
public:
    // The request keys of the lookups beside `L1`, `L2`, `c1` and `c2`.
    FilterFields(TChartWindow* window, const QString& line1Key, const QString& line2Key, const QString& vehicle1Key,
                 const QString& vehicle2Key);
    // The window keeps the address of these fields in its handlers.
    FilterFields(const FilterFields&) = delete;
    FilterFields& operator=(const FilterFields&) = delete;

    // Enables the vehicle range exactly when no section is typed and the paying filter is off.
    void secExit();
    Filter value() const;

private:
    TripSheets::LineRange m_lines;
    TripSheets::VehicleRange m_vehicles;
    TTextEdit* m_sec = nullptr;
    QCheckBox* m_pagantes = nullptr;
};

// The passengers of a month, less the control count; the title says when only paying passengers count.
QStringList monthTitles(const PeriodShown& period, const Filter& filter);
double monthValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last,
                  const Filter& filter);

// The passengers of a day (`first`) from the same inputs as a month's; the title names the weekday chosen, not the
// paying filter.
QStringList dayTitles(const PeriodShown& period, const Filter& filter);
double dayValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter);

// The declarations of the monthly and daily windows.
using Month = IndicatorDeclaration<FilterFields, monthTitles, monthValue>;
using Day = IndicatorDeclaration<FilterFields, dayTitles, dayValue>;

} // namespace PassTransp
