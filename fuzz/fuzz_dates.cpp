// The date and month readers on any text: the date parser, the leaving steps of the date and month fields, the last
// day of a month and the monthly period list. What they accept reads back as the same date or month.
#include "fuzz_check.h"

#include "core/Generic.h"
#include "core/field_text.h"
#include "core/formats.h"
#include "core/period_list.h"

using namespace gi;

namespace {

const QString kFormat = QStringLiteral("dd/mm/yyyy");

void checkParsedDate(const QString& text) {
    const auto date = parseDate(text, kFormat);
    if (!date)
        return;
    FUZZ_REQUIRE(date->isValid() && date->year() >= 1 && date->year() <= 9999);
    FUZZ_REQUIRE(parseDate(formatDate(*date, kFormat), kFormat) == date);
}

// What a date field holds after leaving is a date in full, and leaving it again changes nothing.
void checkDateField(const QString& typed, const QDate& today) {
    const auto completed = FieldText::completedDate(typed, today, kFormat);
    if (!completed)
        return;
    const auto date = parseDate(*completed, kFormat);
    FUZZ_REQUIRE(date.has_value());
    FUZZ_REQUIRE(formatDate(*date, kFormat) == *completed);
    FUZZ_REQUIRE(FieldText::completedDate(*completed, today, kFormat) == completed);
}

void checkLastDay(const QString& month) {
    const QDate last = Generic::LastDayOfMonth(month);
    if (!last.isValid())
        return;
    FUZZ_REQUIRE(last.day() == last.daysInMonth());
    FUZZ_REQUIRE(Generic::LastDayOfMonth(formatDate(last, QStringLiteral("mm/yyyy"))) == last);
}

// A month the month field accepts is a month the chart can be built over.
struct Month {
    QString text;
    QDate last;
};
std::optional<Month> checkMonthField(const QString& typed) {
    const FieldText::MonthEntry entry = FieldText::checkedMonth(typed, QStringLiteral("2025"));
    if (entry.result != FieldText::MonthEntry::Accepted)
        return std::nullopt;
    FUZZ_REQUIRE(entry.text.size() == 7);
    const QDate last = Generic::LastDayOfMonth(entry.text);
    FUZZ_REQUIRE(last.isValid());
    FUZZ_REQUIRE(formatDate(last, QStringLiteral("mm/yyyy")) == entry.text);
    const FieldText::MonthEntry again = FieldText::checkedMonth(entry.text, QStringLiteral("2025"));
    FUZZ_REQUIRE(again.result == FieldText::MonthEntry::Accepted && again.text == entry.text);
    return Month{entry.text, last};
}

// Two accepted months give one entry per month from the first to the last, each the last day of its month.
void checkMonthlyList(const Month& first, const Month& last) {
    const int months = (last.last.year() - first.last.year()) * 12 + last.last.month() - first.last.month() + 1;
    if (months > 600)
        return; // fifty years of months say no more than a few
    const QStringList entries = PeriodList::monthly(first.text, last.text);
    FUZZ_REQUIRE(entries.size() == std::max(months, 0));
    QDate expected = first.last;
    for (const QString& entry : entries) {
        FUZZ_REQUIRE(PeriodList::entryDate(entry) == expected);
        FUZZ_REQUIRE(PeriodList::monthStart(entry) == QDate(expected.year(), expected.month(), 1));
        expected = expected.addDays(1);
        expected = QDate(expected.year(), expected.month(), expected.daysInMonth());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = inputText(data, size);
    checkParsedDate(input);
    checkLastDay(input);

    // as a masked field holds it, and as any text (the fields' texts can also be set in code)
    for (const QDate& today : {QDate(2025, 6, 15), QDate(2024, 2, 29)}) {
        checkDateField(maskedText(input, u"99/99/9999"), today);
        (void)FieldText::completedDate(input, today, kFormat);
    }
    const QString d1 = maskedText(input, u"99/9999");
    const QString d2 = maskedText(input.mid(6), u"99/9999");
    const auto first = checkMonthField(d1);
    const auto last = checkMonthField(d2);
    (void)FieldText::checkedMonth(input, QStringLiteral("2025"));
    if (first && last)
        checkMonthlyList(*first, *last);

    // any format, split from the text at the first line break
    const qsizetype split = input.indexOf(u'\n');
    if (split >= 0) {
        const QString format = input.left(split);
        const QString text = input.mid(split + 1);
        if (const auto date = parseDate(text, format))
            FUZZ_REQUIRE(date->isValid());
        (void)formatDate(QDate(2024, 2, 29), format);
    }
    return 0;
}
