#pragma once

#include "framework/chart_traits.h"

#include <QStringList>

namespace gi {
class Query;
} // namespace gi

// What the statements and title lines of the fleet indicators are made of.

// A range of codes as the user typed it (vehicles, services): either end may be empty.
struct CodeRange {
    QString first;
    QString last;

    bool hasBothEnds() const { return !first.isEmpty() && !last.isEmpty(); }
    // One line per given end, each on its own: `lower` + quoted first, `upper` + quoted last.
    QStringList boundLines(const QString& lower, const QString& upper) const;
    // `prefix` + first + `between` + last when the first end is given, whatever the last; no line otherwise.
    QStringList titleLine(const QString& prefix, const QString& between) const;
};

// The indicator title, then "No período de " + the first + " a " + the last month or day, as typed.
QStringList periodTitles(const QString& title, const PeriodShown& period);

// Runs the statement and reads its first field as a whole number (an empty sum or result reads 0).
qint64 wholeNumber(gi::Query& query, const QStringList& lines);
