#pragma once

#include "indicators/fleet/fleet_statements.h"
#include "indicators/fleet/one_statement.h"
#include "indicators/fleet/vehicle_range.h"

#include <QDate>

class QLineEdit;
class TChartWindow;

// Services executed: the services executed on the company's work orders, optionally for a range of vehicles and of
// service codes. Every statement joins the work orders to their executed services, so one counted row is one
// service.
namespace ServExecutados {

struct Filter {
    CodeRange vehicles; // `L1` to `L2`
    CodeRange services; // `S1` to `S2`
};

QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter);
// "SERVIÇOS EXECUTADOS", the period, and a line for each range whose first end is given.
QStringList titleLines(const PeriodShown& period, const Filter& filter);
// The work orders and executed services of one day, in the statement's own order.
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter);

// The inputs: the vehicle range and, beside it, "Serviço Inicial:" `S1` and "Serviço Final:" `S2` with their
// service lookups. Both ranges carry over from a month into its daily window.
class Fields {
public:
    // The request keys of the lookups beside `L1`, `L2` (vehicles) and `S1`, `S2` (services).
    Fields(TChartWindow* window, const QString& vehicleKey1, const QString& vehicleKey2, const QString& serviceKey1,
           const QString& serviceKey2);
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    Filter value() const;

private:
    VehicleRange m_vehicles;
    QLineEdit* m_S1;
    QLineEdit* m_S2;
};

// The monthly and daily windows: a count of the services.
using Month = OneStatement::Month<Fields, titleLines, monthStatement, wholeNumber>;
using Day = OneStatement::Day<Fields, titleLines, dayStatement, wholeNumber>;

} // namespace ServExecutados
