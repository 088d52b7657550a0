// The number masks on any value and any mask. The masks the program writes with give text that reads back as the
// value rounded to the mask's decimals; any other mask only has to come back with a text of bounded length.
#include "fuzz_check.h"

#include "core/formats.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace gi;

namespace {

struct ProgramMask {
    QString mask;
    QRegularExpression shape;
    double halfStep; // the largest rounding of the mask's decimals
};

const ProgramMask kProgramMasks[] = {
    {QStringLiteral("#,##0.00"), QRegularExpression(QStringLiteral(R"(^-?\d{1,3}(,\d{3})*\.\d\d$)")), 0.005},
    {QStringLiteral("#0.00"), QRegularExpression(QStringLiteral(R"(^-?\d+\.\d\d$)")), 0.005},
    {QStringLiteral(",0.00;(,0.00)"),
     QRegularExpression(QStringLiteral(R"(^(\d{1,3}(,\d{3})*\.\d\d|\(\d{1,3}(,\d{3})*\.\d\d\))$)")), 0.005},
    {QStringLiteral("#,##0.000"), QRegularExpression(QStringLiteral(R"(^-?\d{1,3}(,\d{3})*\.\d{3}$)")), 0.0005},
    {QStringLiteral("#,#0.#"), QRegularExpression(QStringLiteral(R"(^-?\d{1,3}(,\d{3})*(\.\d)?$)")), 0.05},
    {QStringLiteral("##0.0 %"), QRegularExpression(QStringLiteral(R"(^-?\d+\.\d %$)")), 0.05},
};

// The number a formatted text shows, with room for the largest values rounded up to 15 digits.
long double shownValue(QString text) {
    const bool negative = text.startsWith(u'-') || text.startsWith(u'(');
    text.remove(QRegularExpression(QStringLiteral("[^0-9.]")));
    const long double magnitude = std::strtold(text.toLatin1().constData(), nullptr);
    return negative ? -magnitude : magnitude;
}

void checkProgramMask(const ProgramMask& m, double value) {
    const QString text = formatNumber(value, m.mask);
    if (std::isnan(value)) {
        FUZZ_REQUIRE(text == u"NAN");
        return;
    }
    if (std::isinf(value)) {
        FUZZ_REQUIRE(text == (value > 0 ? u"INF" : u"-INF"));
        return;
    }
    if (!m.shape.match(text).hasMatch())
        qFatal("%s formats %.17g as \"%s\"", qPrintable(m.mask), value, qPrintable(text));
    // read as 15 significant digits, as a person writes the value
    const long double shown = shownValue(text);
    if (!(std::fabs(shown - value) <= m.halfStep * 1.000001L + std::fabs(value) * 1e-14L))
        qFatal("%s formats %.17g as \"%s\"", qPrintable(m.mask), value, qPrintable(text));
    // a value that shows as zero shows without a sign
    if (shown == 0.0)
        FUZZ_REQUIRE(!text.startsWith(u'-') && !text.startsWith(u'('));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    for (const ProgramMask& m : kProgramMasks)
        checkProgramMask(m, value);

    const QString mask = inputText(data, size);
    const QString text = formatNumber(value, mask);
    // digits of a double (at most 309 before the point) plus what the mask itself asks for
    FUZZ_REQUIRE(text.size() <= 2 * mask.size() + 450);
    return 0;
}
