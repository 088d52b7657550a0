#pragma once

// The demo company group as the generator holds it in memory while writing the tables: catalogues that later
// tables refer to, and daily totals from which the goals are set near the data.

#include "demo_data.h"
#include "demo_random.h"
#include "table_writer.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace demo {

enum class Role { Driver, Conductor, Inspector, Mechanic, Electrician, TyreFitter, Clerk, Manager };

struct Employee {
    QString code;
    QString name;
    Role role = Role::Driver;
    QString job;        // FOLFUNCA code
    QString costCentre; // FOLCCUST code
    qint64 salaryCents = 0;
};

struct Line {
    QString code;
    bool intermunicipal = false;
    bool inService = true;
    bool controlled = false; // has control entries (company "001")
    double demand = 1.0;
    qint64 fareOffsetCents = 0;
};

struct Vehicle {
    QString code;
    QString plate;
    int kind = 1; // C_TFO
    bool active = true;
    bool runs = true; // runs trip sheets
    int line = 0;
    int yearMade = 2015;
    int shift = 1;
    double kmPerLitre = 2.5;
    double kmBetweenFailures = 5000;
    qint64 odometer = 0;
    qint64 nextRevision = 0;
    int driver = -1;    // index into CompanyModel::employees
    int conductor = -1; // index into CompanyModel::employees
};

// One day's totals of one company, as the indicators compute them.
enum Metric {
    Passengers,        // SUM(T_PAS) by T_DAT
    ControlPassengers, // SUM(C_SEQ) by C_DAT
    Trips,             // SUM(T_VIA) by T_DAT
    RevenueTotal,      // R_VLR of S_TIP 0 by R_DAF
    RevenueDeduction,  // R_VLR of S_TIP 1 by R_DAF
    VoucherRevenue,    // R_VLR of S_TIP 2 by R_DAF
    ControlValue,      // SUM(C_VAL) by C_DAT
    Kilometres,        // SUM(A_HKM)
    Litres,            // SUM(A_ODI)
    Breakdowns,        // COUNT(MANOCORR)
    Services,          // executed services
    Tachograph,        // SUM(T_OCO)
    Suppressed,        // SUM(S_SUP)
    Accidents,
    Disciplinary,
    Damages,
    Fines,
    Payments, // CPGCAIXA above "5000", totals left out
    TyresBought,
    StockPurchases,   // value of stock entries
    StockConsumption, // value of stock exits
    TyreCosts,        // tyre purchases, retreads and repairs
    MetricCount
};

struct WorkOrder {
    QDate date;
    QString number;
    int vehicle = 0;
    std::vector<QString> services;
};

struct CompanyModel {
    int index = 0;
    QString code;
    QString name;
    QString chart;                   // E_PCO
    std::vector<QString> warehouses; // the first is the company's main warehouse
    double size = 1.0;               // relative size within the group
    std::vector<Line> lines;
    std::vector<Vehicle> vehicles;
    std::vector<Employee> employees;
    std::vector<int> drivers, conductors, staff;
    std::vector<WorkOrder> workOrders;
    // vehicle × month index → kilometres run
    std::vector<std::vector<qint64>> vehicleMonthKm;
    // employee → month index → extra-service pay
    std::map<std::pair<int, int>, qint64> extraPay;
    // net pay, gross pay and social-security base per month index
    std::map<int, std::array<qint64, 3>> payroll;
    // vehicle × month → consumption value of the main warehouse (cents)
    std::map<std::pair<int, int>, qint64> vehicleConsumption;
    // tyre brand → (sum of MR_RO, number of retreads)
    std::map<QString, std::pair<double, int>> brandRetreads;
    std::array<std::vector<double>, MetricCount> daily;
};

struct Model {
    DemoSpan span;
    double scale = 1;
    DemoRandom random{0};
    std::vector<CompanyModel> companies;
    int dayCount = 0;
    std::function<void(const QString&)> say; // progress lines

    int dayIndex(const QDate& date) const { return static_cast<int>(span.first.daysTo(date)); }
    QDate day(int index) const { return span.first.addDays(index); }
    int monthIndex(const QDate& date) const {
        return (date.year() - span.first.year()) * 12 + date.month() - span.first.month();
    }
    int monthCount() const { return monthIndex(span.last) + 1; }
    QDate monthStart(int index) const { return QDate(span.first.year(), span.first.month(), 1).addMonths(index); }
    // whether the month holds its last calendar day inside the span
    bool monthComplete(int index) const { return monthStart(index).addMonths(1).addDays(-1) <= span.last; }
    int scaled(double base, int minimum) const;
    void add(CompanyModel& company, Metric metric, const QDate& date, double value) const {
        const int i = dayIndex(date);
        if (i >= 0 && i < dayCount)
            company.daily[metric][i] += value;
    }
};

// Text helpers
QString twoDigits(int value);
QString zeroPad(qint64 value, int width);
qint64 roundToCents(double value);

// Word lists for invented names
QString personName(DemoRandom& random);
QString streetAddress(DemoRandom& random);
QString neighbourhood(int index);

// Price of a litre of diesel on a day.
qint64 dieselPriceCents(const Model& model, const QDate& day);

// The parts of the generation, in the order they run.
void writeCatalogues(Model& model, DemoSink& sink);
void writeTraffic(Model& model, DemoSink& sink);
void writeTyres(Model& model, DemoSink& sink);
void writeStock(Model& model, DemoSink& sink);
void writePayroll(Model& model, DemoSink& sink);
void writePayments(Model& model, DemoSink& sink);
void writeAccounting(Model& model, DemoSink& sink);
void writeGoalsAndUsers(Model& model, DemoSink& sink);

// Catalogue data shared by several parts
struct ServiceInfo {
    const char16_t* code;
    const char16_t* sector;
    const char16_t* group;
    const char16_t* description;
    char16_t type;                  // N normal, R revision, T task
    const char16_t* materialGroups; // stock groups it draws from, separated by blanks
};
const std::vector<ServiceInfo>& services();
const ServiceInfo* service(const QString& code);

struct BreakdownInfo {
    const char16_t* code;
    const char16_t* description;
    double weight;
    const char16_t* serviceCodes; // separated by blanks; empty: fixed on the road
};
const std::vector<BreakdownInfo>& breakdowns();

struct TyreBrand {
    const char16_t* code;
    const char16_t* name;
    double lifeKm; // between retreads
};
const std::vector<TyreBrand>& tyreBrands();

// Infraction codes of RECINFRA ("99-99").
const std::vector<QString>& infractionCodes();

struct Material {
    QString code;
    QString description;
    QString original;
    qint64 priceCents = 0;   // at the start of the span
    int decimals = 0;        // quantity decimals (3 for liquids)
    qint64 reorderUnits = 0; // in 1/1000 units
    bool discontinued = false;
};
// The material catalogue (same for any scale and seed).
const std::vector<Material>& materials();

} // namespace demo
