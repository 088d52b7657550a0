#pragma once

#include <cstdint>

// Goals and money sums are held as 64-bit integers in units of 1/10000.
namespace FixedPoint {

inline constexpr std::int64_t kScale = 10000;

// value × 10000 as the value reads in decimal, rounded to the nearest unit, halves to even.
std::int64_t fromDouble(double value);
double toDouble(std::int64_t units);
// a / b in units of 1/10000, rounded to the nearest unit (halves to even); 0 unless both are above 0, so a
// missing divisor gives 0 rather than a division error.
std::int64_t ratio(std::int64_t a, std::int64_t b);

} // namespace FixedPoint
