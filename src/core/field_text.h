#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include <optional>

namespace gi {

// The text steps of the entry fields, apart from the widgets: what a key lets through and what leaving a field
// makes of its text. The fields call them, and so can anything that checks them without a screen.
namespace FieldText {

// The date, code and month fields: Backspace, Enter and the digits pass; any other key gives a null character.
QChar digitKey(QChar key);
// The amount field: "." and "," become the decimal point; Backspace, Enter, "-", the point and the digits pass.
QChar amountKey(QChar key);

// Leaving a date field "dd/mm/yyyy" that holds something: a day alone takes today's month and year, a day and month
// today's year, a year of one or two digits its century (50 or less → 20xx, 51–99 → 19xx), a day or month of one
// digit its zero. Nothing when the result is not a date in `displayFormat` (or the year has three digits, or four
// digits of 50 or less).
std::optional<QString> completedDate(const QString& text, const QDate& today, const QString& displayFormat);

// Leaving a month field "mm/yyyy": a month of one digit takes its zero, an empty year `currentYear`; the year must be
// four digits from 0001 on.
struct MonthEntry {
    enum Result { Empty, Accepted, NoSuchMonth, WrongYear };
    Result result = Empty;
    QString text; // the text to show when accepted
};
MonthEntry checkedMonth(const QString& text, const QString& currentYear);

// The amount a text holds: the digits and decimal points taken in their order, negated when the text starts with
// "-" or stands in parentheses. Nothing when they do not read as a number (none kept, two points, too many digits,
// a minus sign or a parenthesis anywhere else).
std::optional<double> amountValue(const QString& text);

} // namespace FieldText

} // namespace gi
