#pragma once

#include <QList>
#include <QStringList>

namespace gi {
class Query;
} // namespace gi

// One payroll amount of the company per month, optionally for a range of cost centres: the statements of the chart
// and of the payroll of one month.
namespace PagtoPessoal {

// What the user chose: the amount (0 total earnings, 1 net pay, 2 the social-security base; -1 for none yet) and
// the cost centre codes, empty for an end not chosen.
struct Filter {
    int amount = -1;
    QString costCentre1, costCentre2;
};

// The cost centres of the lists, each as its code, two blanks and its description, in code order.
QStringList costCentresStatement();
QStringList costCentres(gi::Query& query);

// The title lines after the company name, for the months as typed.
QStringList titleLines(const QString& from, const QString& to, const Filter& filter);

// The chosen amount (one is needed) of the month of a period entry ("dd/mm/yyyy"): one row when the month has
// payroll rows, none otherwise.
QStringList monthStatement(const QString& company, const QString& entry, const Filter& filter);
struct MonthValue {
    QString month; // "mm/yyyy", as the payroll rows write it
    double value = 0;
};
// Runs it: the month's amount, or nothing when the month has no payroll rows.
QList<MonthValue> monthValues(gi::Query& query, const QString& company, const QString& entry, const Filter& filter);

// Every employee's payroll of a month ("mm/yyyy"), whatever cost centres the chart used.
QStringList detailStatement(const QString& company, const QString& month);

} // namespace PagtoPessoal
