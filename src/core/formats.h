#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace gi {

// Delphi-style date formats: d, dd, m, mm (month), mmm and mmmm (the month's short and full Portuguese name: "mar",
// "março"), yy, yyyy, case-insensitive, any other character literal.
QString formatDate(const QDate& date, const QString& format);

// Reads a date typed in the given format: the day, month and year numbers in the format's order, each separated from
// the next by one other character, blanks around it allowed ("1 /3 /2024"), or by blanks alone.
// Years of one or two digits fall in the hundred years ending 50 years after today. Impossible dates (31/04, 29/02 of a
// common year) give nothing.
std::optional<QDate> parseDate(const QString& text, const QString& format);

// Delphi-style number masks ("#,##0.00", ",0.00;(,0.00)", "##0.0 %"): sections split by ";" (positive, negative,
// zero), "0" a digit always shown, "#" a digit shown when significant, "," anywhere in the integer part groups
// thousands, "." the decimal point; other characters are copied as they stand. Decimal separator "." and
// thousands separator ",". Halves are rounded away from zero, as the number reads in decimal.
// A value that is not a number shows as "NAN", an infinite one as "INF" or "-INF", whatever the mask.
QString formatNumber(double value, const QString& mask);

// A field of a CSV line: quoted, with quotes doubled, when it holds a comma, a quote or a line break; a text that a
// spreadsheet would run as a formula (first "=", "+", "-", "@", tab or carriage return) gets an apostrophe in front.
QString csvField(const QString& text);

} // namespace gi
