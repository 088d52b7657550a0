#pragma once

#include "framework/indicator_window.h"

#include <QDate>
#include <QStringList>

namespace gi {
class Query;
} // namespace gi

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
// Kilometres per occurrence to four decimals; the kilometres themselves without an occurrence, 0 without kilometres.
double kmPerOccurrence(gi::Query& query, const Statements& statements);
// The occurrences of one day, before the detail's order line.
QStringList detailStatement(const QString& company, const QDate& day);

// "MÉDIAS DE KM SEM FALHA" and the period.
QStringList titleLines(const PeriodShown& period, const NoFields::Filter& filter);
double monthValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last,
                  const NoFields::Filter& filter);
// `first` and `last` are the same day
double dayValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last,
                const NoFields::Filter& filter);

// The monthly and daily windows, without inputs.
using Month = IndicatorDeclaration<NoFields, titleLines, monthValue>;
using Day = IndicatorDeclaration<NoFields, titleLines, dayValue>;

} // namespace MedKmSemFalha
