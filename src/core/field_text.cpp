#include "field_text.h"

#include "core/Generic.h"
#include "core/formats.h"

namespace gi {

namespace FieldText {

namespace {
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}
} // namespace

QChar digitKey(QChar key) {
    if (key == QChar(8) || key == QChar(13) || (key >= u'0' && key <= u'9'))
        return key;
    return QChar();
}

QChar amountKey(QChar key) {
    if (key == u'.' || key == u',')
        key = u'.'; // the decimal separator
    if (key == QChar(8) || key == QChar(13) || key == u',' || key == u'-' || key == u'.' ||
        (key >= u'0' && key <= u'9'))
        return key;
    return QChar();
}

std::optional<QString> completedDate(const QString& typed, const QDate& today, const QString& displayFormat) {
    QString text = typed;
    const QString yyyy = QString::number(today.year()).rightJustified(4, u'0');
    const bool dayGiven = !isBlank(text.mid(0, 2));
    if (dayGiven && !isBlank(text.mid(3, 2)) && isBlank(text.mid(6, 4)))
        text = text.left(6) + yyyy;
    if (dayGiven && isBlank(text.mid(3, 2)) && isBlank(text.mid(6, 4)))
        text = text.left(3) + QString::number(today.month()).rightJustified(2, u'0') + u'/' + yyyy;

    // The year as typed: one or two digits take their century; three digits, or four digits of 50 or less, are not
    // a year anyone means and are refused with the date.
    const QString year = text.mid(6, 4).trimmed();
    const int n = year.toInt();
    if (year.isEmpty() || year.size() == 3 || (year.size() == 4 && n <= 50))
        return std::nullopt;
    if (year.size() <= 2)
        text = text.left(6) + QString::number(n <= 50 ? 2000 + n : 1900 + n);
    if (!parseDate(text, displayFormat))
        return std::nullopt;
    // a day or month typed with one digit, or with a blank ("1 /3 /2024"), is shown with two
    const auto twoDigits = [&](qsizetype at) { return text.mid(at, 2).trimmed().rightJustified(2, u'0'); };
    return twoDigits(0) + u'/' + twoDigits(3) + u'/' + text.mid(6, 4);
}

MonthEntry checkedMonth(const QString& typed, const QString& currentYear) {
    QString text = typed;
    if (text.trimmed() == u"/")
        return {};
    const QString month = Generic::ZeroPadLeft(text.left(2), 2);
    QString year = text.mid(3, 4).trimmed();
    if (month < u"01" || month > u"12")
        return {MonthEntry::NoSuchMonth, {}};
    if (text.left(2) != month) // a month typed with one digit reads as its two digits
        text = month + text.mid(2);
    if (year.isEmpty()) {
        year = currentYear;
        text = text.left(3) + year;
    }
    // four digits that make a year (a blank inside or the year 0000 would give a chart over no month)
    bool digits = year.size() == 4;
    for (const QChar c : year)
        digits = digits && c >= u'0' && c <= u'9';
    if (!digits || year.toInt() < 1)
        return {MonthEntry::WrongYear, {}};
    return {MonthEntry::Accepted, text};
}

std::optional<double> amountValue(const QString& text) {
    // a minus sign counts only in front, parentheses only around the whole number (as negatives are shown)
    QString digits = text.trimmed();
    bool negative = false;
    if (digits.startsWith(u'(') && digits.endsWith(u')')) {
        negative = true;
        digits = digits.mid(1, digits.size() - 2);
    } else if (digits.startsWith(u'-')) {
        negative = true;
        digits = digits.mid(1);
    }
    if (digits.contains(u'-') || digits.contains(u'(') || digits.contains(u')'))
        return std::nullopt;
    QString kept;
    for (const QChar c : digits)
        if ((c >= u'0' && c <= u'9') || c == u'.')
            kept += c;
    bool ok = false;
    const double number = kept.toDouble(&ok);
    if (!ok || kept.count(u'.') > 1)
        return std::nullopt;
    return negative ? -number : number;
}

} // namespace FieldText

} // namespace gi
