#include "fixed_point.h"

#include <QString>

#include <cmath>
#include <stdexcept>

namespace gi {

namespace FixedPoint {

namespace {
[[noreturn]] void refuse(double value) {
    throw std::range_error(QStringLiteral("O valor %1 está fora do limite que o programa representa (menos de "
                                          "400.000.000.000.000 em valor absoluto).")
                               .arg(value, 0, 'g', 17)
                               .toStdString());
}
} // namespace

std::int64_t fromDouble(double value) {
    if (!std::isfinite(value))
        return 0;
    if (std::fabs(value) >= kMaxValue)
        refuse(value);
    // Round the value as it reads in decimal (15 significant digits), so that 0.00005 is a true half.
    const QString sci = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = sci.indexOf(u'e');
    QString digits = sci.left(ePos);
    digits.remove(u'.');
    const int point = sci.mid(ePos + 1).toInt() + 1 + 4; // digits before the point of value × 10000
    std::int64_t units = 0;
    for (int i = 0; i < point && i < digits.size(); ++i)
        units = units * 10 + digits.at(i).digitValue();
    for (int i = static_cast<int>(digits.size()); i < point; ++i)
        units *= 10;
    const QString rest = point >= 0 ? digits.mid(point) : QString(-point, u'0') + digits;
    if (!rest.isEmpty()) {
        const int first = rest.at(0).digitValue();
        const bool restAfterFirstIsZero = rest.mid(1).count(u'0') == rest.size() - 1;
        if (first > 5 || (first == 5 && !restAfterFirstIsZero) || (first == 5 && (units % 2) == 1))
            ++units;
    }
    // 399999999999999.99 reads as 400000000000000 at 15 digits: the limit, which the units must stay below
    if (units >= static_cast<std::int64_t>(kMaxValue) * kScale)
        refuse(value);
    return value < 0 ? -units : units;
}

double toDouble(std::int64_t units) {
    return static_cast<double>(units) / kScale;
}

std::int64_t ratio(std::int64_t a, std::int64_t b) {
    if (a <= 0 || b <= 0)
        return 0;
    // a × 10000 needs more than 64 bits when a is itself a large sum in units
    const Wide scaled = static_cast<Wide>(a) * kScale;
    Wide q = scaled / b;
    const Wide twice = 2 * (scaled % b);
    if (twice > b || (twice == b && q % 2 != 0))
        ++q;
    return q > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(q);
}

} // namespace FixedPoint

} // namespace gi
