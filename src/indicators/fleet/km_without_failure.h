#pragma once

#include <QDate>

#include <cstdint>

class Query;

// The value both average-km-without-failure charts compute for one period entry: the kilometres supplied to the
// company's fleet divided by the breakdown occurrences recorded in the same period.
namespace KmWithoutFailure {

// Kilometres per occurrence from `first` to `last`, in units of 1/10000; 0 without kilometres or occurrences.
std::int64_t ofMonth(Query& query, const QDate& first, const QDate& last);
// The same for one day.
std::int64_t ofDay(Query& query, const QDate& day);

} // namespace KmWithoutFailure
