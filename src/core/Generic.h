#pragma once

#include <QChar>
#include <QDate>
#include <QString>

namespace gi {

// Process-wide globals and small text/date helpers shared by every window.
namespace Generic {

// A text global with a fixed maximum length: assigning a longer text keeps its first characters.
class BoundedText {
public:
    explicit BoundedText(qsizetype maxLength, QString initial = {});
    BoundedText& operator=(const QString& text);
    const QString& value() const { return m_text; }
    operator const QString&() const { return m_text; } // NOLINT(google-explicit-constructor)
    qsizetype maxLength() const { return m_maxLength; }

private:
    qsizetype m_maxLength;
    QString m_text;
};

inline constexpr QChar kQuote = u'\'';
inline constexpr auto kDefaultDateFormat = "dd/mm/yyyy";

extern BoundedText databaseDateFormat;  // format of dates spliced into SQL, 11 characters
extern BoundedText requestKey;          // goal key or lookup target of the window being opened, 11 characters
extern BoundedText companyCode;         // 3 characters
extern BoundedText chartOfAccountsCode; // 3 characters
extern BoundedText warehouseCode;       // 3 characters

// The process-wide short date format used to show and parse dates.
QString displayDateFormat();
void setDisplayDateFormat(const QString& format);

// Path of the configuration file ReadIniString reads.
QString configFilePath();
void setConfigFilePath(const QString& path);

// Restores every global to its start-of-program value.
void resetGlobals();

// The text with every half of a surrogate pair that stands alone replaced by U+FFFD.
QString withoutLoneSurrogates(const QString& text);

// Wraps a value in the quote character, doubling any quote character inside it and replacing any lone half of a
// surrogate pair. This is the only way a value is spliced into SQL.
QString quoted(const QString& value);

// Last calendar day of the month given as "mm/yyyy" (read as "01/" + text in the display date format).
// Returns an invalid date when the text is not a month.
QDate LastDayOfMonth(const QString& monthYear);
QString ZeroPadLeft(const QString& text, qsizetype length);
QString SpacePadRight(const QString& text, qsizetype length);
QString FormatMoneyPadded(double value, qsizetype length);
QString FormatDecimalPadded(double value, qsizetype length);
QString ReadIniString(const QString& section, const QString& key);

// A date in the database date format, quoted for SQL.
QString sqlDate(const QDate& date);
// A number as SQL reads it: plain decimal with "." as the decimal separator (1234.5).
QString sqlNumber(double value);

} // namespace Generic

} // namespace gi
