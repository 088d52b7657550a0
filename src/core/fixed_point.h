#pragma once

#include <cstdint>

// Goals and money sums are held as 64-bit integers in units of 1/10000.
namespace FixedPoint {

inline constexpr std::int64_t kScale = 10000;

// value × 10000 as the value reads in decimal, rounded to the nearest unit, halves to even.
std::int64_t fromDouble(double value);
double toDouble(std::int64_t units);

} // namespace FixedPoint
