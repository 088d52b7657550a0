#pragma once

#include "framework/chart_traits.h"

#include <QDate>
#include <QStringList>

#include <type_traits>
#include <utility>

namespace gi {
class Query;
} // namespace gi

// The declarations (framework/indicator_window.h) of a fleet indicator whose value of a month or of a day is read
// from the answer to one statement, put together from the indicator's own functions:
//   - `Fields`: the inputs, whose `value()` is the filter;
//   - `titles(period, filter)`: the title lines;
//   - `statement(company, first, last, filter)` for a month, `statement(company, day, filter)` for a day;
//   - `valueOf(query, statement)`: runs the statement and reads the value from its answer.
namespace OneStatement {

// The inputs and title lines, the same for the months and the days of an indicator.
template <class InputFields, auto titles> struct Inputs {
    using Fields = InputFields;
    using Filter = std::remove_cvref_t<decltype(std::declval<const Fields&>().value())>;
    static QStringList titleLines(const PeriodShown& period, const Filter& filter) { return titles(period, filter); }
};

template <class Fields, auto titles, auto statement, auto valueOf> struct Month : Inputs<Fields, titles> {
    using typename Inputs<Fields, titles>::Filter;
    static double value(gi::Query& query, const QString& company, const QDate& first, const QDate& last,
                        const Filter& filter) {
        return static_cast<double>(valueOf(query, statement(company, first, last, filter)));
    }
};

template <class Fields, auto titles, auto statement, auto valueOf> struct Day : Inputs<Fields, titles> {
    using typename Inputs<Fields, titles>::Filter;
    // `first` and `last` are the same day
    static double value(gi::Query& query, const QString& company, const QDate& first, const QDate& /*last*/,
                        const Filter& filter) {
        return static_cast<double>(valueOf(query, statement(company, first, filter)));
    }
};

} // namespace OneStatement
