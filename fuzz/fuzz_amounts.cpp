// The amount field's reading of its text, as typed through its key filter and as any text, and the fixed point the
// goals are held in: what the field accepts shows and reads back as the same amount, and what the fixed point holds
// writes and reads back as the same units.
#include "fuzz_check.h"

#include "core/field_text.h"
#include "core/fixed_point.h"
#include "core/formats.h"

#include <cmath>
#include <stdexcept>

using namespace gi;

namespace {

const QString kDisplayFormat = QStringLiteral(",0.00;(,0.00)");

void checkFixedPoint(double value) {
    std::int64_t units = 0;
    try {
        units = FixedPoint::fromDouble(value);
    } catch (const std::range_error&) {
        // refused only at the limit, or a hair below it where the value reads as the limit
        if (!(std::fabs(value) >= FixedPoint::kMaxValue - 1))
            qFatal("the fixed point refused %.17g", value);
        return;
    }
    FUZZ_REQUIRE(std::fabs(value) < FixedPoint::kMaxValue);
    const double held = FixedPoint::toDouble(units);
    if (!(std::fabs(held - value) <= 0.00005 + std::fabs(value) * 1e-14))
        qFatal("%.17g is held as %lld units", value, static_cast<long long>(units));
    FUZZ_REQUIRE(FixedPoint::fromDouble(held) == units);
    // written with its four decimals and read back by the field
    const QString written = formatNumber(held, QStringLiteral("0.0000"));
    const auto read = FieldText::amountValue(written);
    FUZZ_REQUIRE(read.has_value());
    if (FixedPoint::fromDouble(*read) != units)
        qFatal("%lld units write as \"%s\"", static_cast<long long>(units), qPrintable(written));
}

void checkAmount(const QString& text) {
    const auto value = FieldText::amountValue(text);
    if (!value)
        return;
    FUZZ_REQUIRE(std::isfinite(*value));
    const bool negative = text.contains(u'-') || text.contains(u'(');
    FUZZ_REQUIRE(negative ? *value <= 0 : *value >= 0);

    // the field shows the amount; leaving it again keeps what it shows
    const QString shown = formatNumber(*value, kDisplayFormat);
    const auto again = FieldText::amountValue(shown);
    FUZZ_REQUIRE(again.has_value());
    if (formatNumber(*again, kDisplayFormat) != shown)
        qFatal("\"%s\" shows as \"%s\", then as \"%s\"", qPrintable(text), qPrintable(shown),
               qPrintable(formatNumber(*again, kDisplayFormat)));
    checkFixedPoint(*value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = inputText(data, size);
    // typed: every character through the key filter (Backspace and Enter are not text)
    QString typed;
    for (const QChar c : input) {
        const QChar key = FieldText::amountKey(c);
        if (!key.isNull() && key != QChar(8) && key != QChar(13))
            typed += key;
    }
    checkAmount(typed);
    checkAmount(input);
    return 0;
}
