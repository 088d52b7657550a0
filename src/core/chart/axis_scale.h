#pragma once

#include <QString>

namespace gi {

// A value axis from `min` to `max` with a label every `step`.
struct AxisScale {
    double min = 0;
    double max = 1;
    double step = 0.2;

    int tickCount() const;
    double tick(int i) const;
};

// Decimal places a Delphi-style number mask shows at most (its first section).
int maskDecimals(const QString& mask);

// A round scale holding `low` and `high` with at most about `maxTicks` intervals, whose step is 1, 2, 2.5 or 5
// times a power of ten and never finer than the `decimals` a label can show, so that no two labels read the same.
AxisScale niceScale(double low, double high, int maxTicks, int decimals);

} // namespace gi
