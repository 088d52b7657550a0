/*
 * Holds the process-wide settings and the text helpers from which SQL statements and padded fields
 * are built. Strings and dates bound for SQL pass through one quoting function, which first
 * repairs broken surrogate pairs and then doubles quotes. Two date formats live side by side: the
 * database format writes dates into SQL, and the display format reads a typed month.
 */
#include "Generic.h"

#include "formats.h"
#include "ini_file.h"

namespace gi {

namespace Generic {

BoundedText::BoundedText(qsizetype maxLength, QString initial) : m_maxLength(maxLength) {
    *this = initial;
}

BoundedText& BoundedText::operator=(const QString& text) {
    // The limit stays as constructed: with 3, "ABCD" is kept as "ABC".
    m_text = text.left(m_maxLength);
    return *this;
}

BoundedText databaseDateFormat(11, QString::fromLatin1(kDefaultDateFormat));
BoundedText requestKey(11);
BoundedText companyCode(3);
BoundedText chartOfAccountsCode(3);
BoundedText warehouseCode(3);

namespace {
QString g_displayDateFormat = QString::fromLatin1(kDefaultDateFormat);
QString g_configFilePath;
} // namespace

QString displayDateFormat() {
    return g_displayDateFormat;
}
void setDisplayDateFormat(const QString& format) {
    g_displayDateFormat = format;
}

QString configFilePath() {
    return g_configFilePath;
}
void setConfigFilePath(const QString& path) {
    g_configFilePath = path;
}

// The configuration path is not touched, so it survives a reset.
void resetGlobals() {
    databaseDateFormat = QString::fromLatin1(kDefaultDateFormat);
    requestKey = QString();
    companyCode = QString();
    chartOfAccountsCode = QString();
    warehouseCode = QString();
    g_displayDateFormat = QString::fromLatin1(kDefaultDateFormat);
}

QString withoutLoneSurrogates(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    // the common case, no character outside the Basic Multilingual Plane, costs one scan and no copy
    while (i < n && !text.at(i).isSurrogate())
        ++i;
    if (i == n)
        return text;
    QString out = text.left(i);
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        // A proper pair is copied whole and the extra increment steps over its low half. A high
        // half at the very end fails the bounds test and is replaced. One character replaces one,
        // so the length stays the same.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else {
            out += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return out;
}

QString quoted(const QString& value) {
    // spliced into every statement (one per day of a chart): one allocation unless there is a quote to double or
    // half a character to replace (a server may read that half together with the closing quote as one character)
    const QString whole = withoutLoneSurrogates(value);
    QString out;
    // Two extra places for the enclosing quotes; O'Brien becomes 'O''Brien'.
    out.reserve(whole.size() + 2);
    out += kQuote;
    if (whole.contains(kQuote))
        out += QString(whole).replace(kQuote, QString(2, kQuote));
    else
        out += whole;
    out += kQuote;
    return out;
}

QDate LastDayOfMonth(const QString& monthYear) {
    const auto first = parseDate(QStringLiteral("01/") + monthYear, displayDateFormat());
    if (!first)
        return {};
    // "02/2024" is read as 1 February 2024 and gives 29 February.
    return QDate(first->year(), first->month(), first->daysInMonth());
}

QString ZeroPadLeft(const QString& text, qsizetype length) {
    const QString trimmed = text.trimmed();
    // Only pads: " 42 " at length 5 gives "00042", but a text already longer is returned whole.
    return trimmed.rightJustified(length, u'0');
}

QString SpacePadRight(const QString& text, qsizetype length) {
    return text.trimmed().leftJustified(length, u' ');
}

QString FormatMoneyPadded(double value, qsizetype length) {
    return formatNumber(value, QStringLiteral("#,##0.00")).rightJustified(length, u' ');
}

QString FormatDecimalPadded(double value, qsizetype length) {
    return formatNumber(value, QStringLiteral("#0.00")).rightJustified(length, u' ');
}

QString ReadIniString(const QString& section, const QString& key) {
    // The file object is made anew for each call, so a changed path takes effect at once.
    return IniFile(configFilePath()).value(section, key);
}

QString sqlDate(const QDate& date) {
    return quoted(formatDate(date, databaseDateFormat));
}

QString sqlNumber(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace Generic

} // namespace gi
