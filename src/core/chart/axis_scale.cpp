/*
 * Finds round bounds and a round step for a value axis. The bounds are widened to multiples of the
 * step, and the tick count and tick values are then derived from min, max and step alone, so the
 * three have to be changed together.
 */
#include "axis_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace gi {

int AxisScale::tickCount() const {
    // Rounding absorbs a quotient such as 4.9999999; 0 to 1 by 0.2 gives 5 intervals and 6 ticks.
    return static_cast<int>(std::llround((max - min) / step)) + 1;
}

double AxisScale::tick(int i) const {
    const double value = min + step * i;
    // A remainder near zero would otherwise be shown as a tiny or negative zero.
    return std::fabs(value) < step * 1e-9 ? 0.0 : value;
}

int maskDecimals(const QString& mask) {
    const QString section = mask.section(u';', 0, 0);
    const qsizetype point = section.indexOf(u'.');
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + 1; i < section.size() && (section.at(i) == u'0' || section.at(i) == u'#'); ++i)
        ++decimals;
    return decimals;
}

namespace {

bool showable(double step, int decimals) {
    // With 0 decimals a step of 2.5 is refused and 25 passes.
    const double scaled = step * std::pow(10.0, decimals);
    return std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled);
}

} // namespace

AxisScale niceScale(double low, double high, int maxTicks, int decimals) {
    if (low > high)
        std::swap(low, high);
    const double finest = std::pow(10.0, -std::clamp(decimals, 0, 12));
    if (high - low < finest * 1e-3) {
        // one value (or none): the range from zero to it, or from zero to one
        if (high > finest)
            low = 0;
        else if (low < -finest)
            high = 0;
        else
            std::tie(low, high) = std::pair(0.0, 1.0);
    }
    maxTicks = std::max(maxTicks, 1);
    const double raw = (high - low) / maxTicks;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 0;
    constexpr std::array<double, 4> kMultipliers = {1.0, 2.0, 2.5, 5.0};
    // Candidates grow, so the first accepted is the smallest: 0 to 95 in 4 intervals needs 23.75,
    // which refuses 10 and 20 and takes 25.
    while (step == 0) {
        for (double multiplier : kMultipliers) {
            const double candidate = multiplier * power;
            if (candidate >= raw * (1 - 1e-9) && candidate >= finest * (1 - 1e-9) && showable(candidate, decimals)) {
                step = candidate;
                break;
            }
        }
        power *= 10;
    }
    AxisScale scale;
    scale.step = step;
    // The tolerance keeps a bound already on a multiple from moving out by a whole step.
    scale.min = std::floor(low / step + 1e-9) * step;
    scale.max = std::ceil(high / step - 1e-9) * step;
    if (scale.max <= scale.min)
        scale.max = scale.min + step;
    return scale;
}

} // namespace gi
