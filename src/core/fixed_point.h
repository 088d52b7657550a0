#pragma once

#include <cstdint>

namespace gi {

// Goals and money sums are held as 64-bit integers in units of 1/10000.
namespace FixedPoint {

inline constexpr std::int64_t kScale = 10000;
// Room for a product or difference of two amounts in units, which may not fit in 64 bits.
__extension__ typedef __int128 Wide;
// The magnitude a value must stay below: its units, and the difference of two of them (a goal-line step), stay
// inside 64 bits.
inline constexpr double kMaxValue = 400'000'000'000'000.0;

// value × 10000 as the value reads in decimal, rounded to the nearest unit, halves to even. A value that reaches
// kMaxValue in magnitude, as it reads in decimal, raises std::range_error with a message for the user; a value that
// is not finite reads as 0.
std::int64_t fromDouble(double value);
double toDouble(std::int64_t units);
// a / b in units of 1/10000, rounded to the nearest unit (halves to even); 0 unless both are above 0, so a
// missing divisor gives 0 rather than a division error.
std::int64_t ratio(std::int64_t a, std::int64_t b);

} // namespace FixedPoint

} // namespace gi
