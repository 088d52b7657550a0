#pragma once

#include "framework/indicator_window.h"

#include <QDate>
#include <QStringList>

class Query;

// Average km without failure: the kilometres supplied to the company's fleet in a period divided by the breakdown
// occurrences recorded in the same period. There is no range.
namespace MedKmSemFalha {

// What one period entry is valued from: the kilometres and the occurrences, each a statement of one line returning
// the one field "Quantidade".
struct Statements {
    QStringList km;
    QStringList occurrences;
};
Statements monthStatements(const QString& company, const QDate& first, const QDate& last);
Statements dayStatements(const QString& company, const QDate& day);
// Kilometres per occurrence to four decimals; 0 without kilometres or without occurrences.
double kmPerOccurrence(Query& query, const Statements& statements);
// The occurrences of one day, before the detail's order line.
QStringList detailStatement(const QString& company, const QDate& day);

// The monthly and daily windows, without inputs.
struct Declaration {
    using Fields = NoFields;
    using Filter = Fields::Filter;
    // "MÉDIAS DE KM SEM FALHA" and the period.
    static QStringList titleLines(const PeriodShown& period, const Filter& filter);
};
struct Month : Declaration {
    static double value(Query& query, const QString& company, const QDate& first, const QDate& last,
                        const Filter& filter);
};
struct Day : Declaration {
    // `first` and `last` are the same day
    static double value(Query& query, const QString& company, const QDate& first, const QDate& last,
                        const Filter& filter);
};

} // namespace MedKmSemFalha
