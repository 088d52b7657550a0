#include "formats.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace gi {

namespace {

// Appends a non-negative number with at least `width` digits (zeros in front).
void appendNumber(QString& out, int value, int width) {
    char16_t digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out += u'0';
    while (n > 0)
        out += QChar(digits[--n]);
}

int twoDigitYear(int yy) {
    const int threshold = QDate::currentDate().year() - 50;
    int year = (threshold / 100) * 100 + yy;
    if (year < threshold)
        year += 100;
    return year;
}

// Digits of |value| rounded half away from zero to `decimals` places, read from its shortest exact
// 15-significant-digit decimal form so that 1.005 rounds to 1.01 as a person expects.
QString roundedDigits(double value, int decimals, qsizetype* pointPos) {
    const QString sci = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±xx
    const qsizetype ePos = sci.indexOf(u'e');
    QString mantissa = sci.left(ePos);
    mantissa.remove(u'.');
    const int exponent = sci.mid(ePos + 1).toInt();
    // digits `mantissa` with the decimal point after (exponent + 1) digits
    qsizetype point = exponent + 1;
    if (point <= 0) {
        mantissa = QString(-point + 1, u'0') + mantissa;
        point = 1;
    }
    const qsizetype keep = point + decimals;
    if (keep < mantissa.size()) {
        const bool roundUp = keep >= 0 && mantissa.at(keep) >= u'5';
        mantissa.truncate(std::max<qsizetype>(keep, 0));
        if (roundUp) {
            qsizetype i = mantissa.size() - 1;
            for (; i >= 0; --i) {
                if (mantissa.at(i) == u'9') {
                    mantissa[i] = u'0';
                } else {
                    mantissa[i] = QChar(mantissa.at(i).unicode() + 1);
                    break;
                }
            }
            if (i < 0) {
                mantissa.prepend(u'1');
                ++point;
            }
        }
    }
    while (mantissa.size() < point + decimals)
        mantissa.append(u'0');
    *pointPos = point;
    return mantissa;
}

struct NumberSection {
    QString prefix, suffix;
    int minIntDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
    bool hasPoint = false;
};

NumberSection parseSection(const QString& section) {
    NumberSection s;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'0' || c == u'#' || c == u'.' || c == u',') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        s.prefix = section;
        return s;
    }
    s.prefix = section.left(first);
    s.suffix = section.mid(last + 1);
    bool afterPoint = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = section.at(i);
        if (c == u'.') {
            afterPoint = true;
            s.hasPoint = true;
        } else if (c == u',') {
            if (!afterPoint)
                s.grouping = true;
        } else if (c == u'0') {
            if (afterPoint) {
                ++s.maxDecimals;
                s.minDecimals = s.maxDecimals;
            } else {
                ++s.minIntDigits;
            }
        } else if (c == u'#') {
            if (afterPoint)
                ++s.maxDecimals;
        }
    }
    return s;
}

QString applySection(const NumberSection& s, double magnitude) {
    qsizetype point = 0;
    QString digits = roundedDigits(magnitude, s.maxDecimals, &point);
    QString intPart = digits.left(point);
    QString decPart = digits.mid(point);
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
    if (intPart == u"0")
        intPart.clear();
    if (intPart.size() < s.minIntDigits)
        intPart = intPart.rightJustified(s.minIntDigits, u'0');
    while (decPart.size() > s.minDecimals && decPart.endsWith(u'0'))
        decPart.chop(1);
    if (s.grouping) {
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, u',');
    }
    QString out = s.prefix + intPart;
    if (!decPart.isEmpty())
        out += u'.' + decPart;
    return out + s.suffix;
}

bool roundsToZero(double magnitude, int decimals) {
    qsizetype point = 0;
    const QString digits = roundedDigits(magnitude, decimals, &point);
    return !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
}

} // namespace

constexpr std::array<QStringView, 12> kShortMonthNames = {u"jan", u"fev", u"mar", u"abr", u"mai", u"jun",
                                                          u"jul", u"ago", u"set", u"out", u"nov", u"dez"};
constexpr std::array<QStringView, 12> kLongMonthNames = {u"janeiro",  u"fevereiro", u"março",    u"abril",
                                                         u"maio",     u"junho",     u"julho",    u"agosto",
                                                         u"setembro", u"outubro",   u"novembro", u"dezembro"};

// Dates are formatted and read for every statement of a chart (one per day of a year): both work on the
// characters directly instead of through a list of tokens and temporary strings.
QString formatDate(const QDate& date, const QString& format) {
    if (!date.isValid())
        return {};
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    QString out;
    out.reserve(format.size() + 2);
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i).toLower();
        if (c != u'd' && c != u'm' && c != u'y') {
            out += format.at(i++);
            continue;
        }
        qsizetype j = i;
        while (j < format.size() && format.at(j).toLower() == c)
            ++j;
        const qsizetype width = j - i;
        i = j;
        if (c == u'd')
            appendNumber(out, day, width >= 2 ? 2 : 1);
        else if (c == u'm' && width >= 3)
            out += (width == 3 ? kShortMonthNames : kLongMonthNames)[month - 1];
        else if (c == u'm')
            appendNumber(out, month, width >= 2 ? 2 : 1);
        else if (year < 0) // not a date anyone types; written as it always was
            out += width >= 3 ? QString::number(year).rightJustified(4, u'0')
                              : QString::number(year % 100).rightJustified(2, u'0');
        else if (width >= 3)
            appendNumber(out, year, 4);
        else
            appendNumber(out, year % 100, 2);
    }
    return out;
}

std::optional<QDate> parseDate(const QString& text, const QString& format) {
    // the order of the three fields in the format, as they first appear
    char16_t order[3] = {};
    int fields = 0;
    for (const QChar ch : format) {
        const char16_t c = ch.toLower().unicode();
        if ((c == u'd' || c == u'm' || c == u'y') && std::find(order, order + fields, c) == order + fields)
            order[fields++] = c;
    }
    if (fields != 3)
        return std::nullopt;

    // three groups of ASCII digits separated by anything else
    int numbers[3] = {};
    qsizetype lengths[3] = {};
    int groups = 0;
    int value = 0;
    qsizetype length = 0;
    const auto endGroup = [&] {
        if (length == 0 || groups == 3)
            return false; // a separator without a number before it, or a fourth number
        numbers[groups] = value;
        lengths[groups] = length;
        ++groups;
        value = 0;
        length = 0;
        return true;
    };
    // blanks around a number are not part of it ("1 /3 /2024"): a separator is a run of blanks holding at most one
    // other character
    bool inSeparator = false;
    int marks = 0; // characters other than blanks in the present separator
    for (const QChar ch : QStringView(text).trimmed()) {
        const char16_t c = ch.unicode();
        if (c >= u'0' && c <= u'9') {
            if (inSeparator && !endGroup())
                return std::nullopt;
            inSeparator = false;
            if (length < 5) // longer groups are refused below
                value = value * 10 + (c - u'0');
            ++length;
            continue;
        }
        if (!inSeparator) {
            inSeparator = true;
            marks = 0;
        }
        if (!ch.isSpace() && ++marks > 1)
            return std::nullopt;
    }
    if (!endGroup() || groups != 3)
        return std::nullopt;

    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        if (lengths[i] > 4)
            return std::nullopt;
        if (order[i] == u'd')
            day = numbers[i];
        else if (order[i] == u'm')
            month = numbers[i];
        else
            year = lengths[i] <= 2 ? twoDigitYear(numbers[i]) : numbers[i];
    }
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1)
        return std::nullopt;
    return date;
}

QString formatNumber(double value, const QString& mask) {
    const QStringList sections = mask.split(u';');
    const NumberSection positive = parseSection(sections.value(0));
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value)) // a server's infinity; its digits are no number a mask can show
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const double magnitude = std::fabs(value);
    if (sections.size() >= 3 && !sections.at(2).isEmpty() && roundsToZero(magnitude, positive.maxDecimals))
        return applySection(parseSection(sections.at(2)), 0.0);
    if (value < 0) {
        // a negative value that rounds to zero in the section it would show with shows as zero, without a sign
        if (sections.size() >= 2 && !sections.at(1).isEmpty()) {
            const NumberSection negative = parseSection(sections.at(1));
            if (roundsToZero(magnitude, negative.maxDecimals))
                return applySection(positive, 0.0);
            return applySection(negative, magnitude);
        }
        if (roundsToZero(magnitude, positive.maxDecimals))
            return applySection(positive, 0.0);
        return u'-' + applySection(positive, magnitude);
    }
    return applySection(positive, magnitude);
}

QString csvField(const QString& text) {
    QString escaped = text;
    // a text cell that a spreadsheet would run as a formula is written after an apostrophe, so it shows as text;
    // numbers (negative and signed ones, percentages) stay numbers
    static const QRegularExpression number(QStringLiteral("^[-+]?\\d[\\d.,]*( ?%)?$"));
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()) && !number.match(text).hasMatch())
        escaped.prepend(u'\'');
    if (!escaped.contains(u',') && !escaped.contains(u'"') && !escaped.contains(u'\n') && !escaped.contains(u'\r') &&
        escaped.size() == text.size())
        return escaped;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace gi
