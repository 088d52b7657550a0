#include "entry_field.h"

#include "core/Generic.h"
#include "core/formats.h"
#include "framework/field_exit.h"
#include "framework/messages.h"

#include <QKeyEvent>
#include <QTimer>

namespace {
QDate g_today;
QDate today() {
    return g_today.isValid() ? g_today : QDate::currentDate();
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}
} // namespace

QString qtInputMask(const QString& editMask) {
    const QStringList parts = editMask.split(u';');
    return parts.size() >= 3 ? parts.at(0) + u';' + parts.at(2) : editMask;
}

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
}

void EntryField::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

QChar EntryField::digitsOnly(QChar key) {
    if (key == QChar(8) || key == QChar(13) || (key >= u'0' && key <= u'9'))
        return key;
    return QChar();
}

void EntryField::focusInEvent(QFocusEvent* event) {
    setBold(true);
    QLineEdit::focusInEvent(event);
    // after the mouse press that gave the focus has placed the cursor
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // a message box shown by the leaving step takes the focus itself; that must not leave the field again
    if (!m_leaving && event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        leave();
}

bool EntryField::leave() {
    if (m_leaving)
        return false;
    m_leaving = true;
    setBold(false);
    const bool ok = normalise();
    if (ok)
        FieldExit::accepted();
    m_leaving = false;
    if (ok)
        emit exited();
    return ok;
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore(); // not typed into the field; the window decides what Esc does
        return;
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Copy)) {
        if (filterKey(QChar(0x16)).isNull())
            return;
    }
    const QString text = event->text();
    // a character outside the Basic Multilingual Plane comes as one key of two units; the filter judges it by its
    // first unit, which no digit or number filter lets through
    const bool pair = text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    if ((text.size() == 1 || pair) && event->key() != Qt::Key_Delete) {
        const QChar filtered = filterKey(text.at(0));
        if (filtered.isNull())
            return;
        if (!pair && filtered != text.at(0)) {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(filtered));
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

TDataEdit::TDataEdit(QWidget* parent) : EntryField(parent) {
    setInputMask(qtInputMask(QStringLiteral("99/99/9999;1; ")));
    setText(kEmpty);
    resize(80, 23);
}

void TDataEdit::setToday(const QDate& date) {
    g_today = date;
}

bool TDataEdit::normalise() {
    QString text = Text();
    const QDate now = today();
    const QString yyyy = QString::number(now.year()).rightJustified(4, u'0');
    if (text.trimmed() != u"/  /") {
        const bool dayGiven = !isBlank(text.mid(0, 2));
        if (dayGiven && !isBlank(text.mid(3, 2)) && isBlank(text.mid(6, 4)))
            text = text.left(6) + yyyy;
        if (dayGiven && isBlank(text.mid(3, 2)) && isBlank(text.mid(6, 4)))
            text = text.left(3) + QString::number(now.month()).rightJustified(2, u'0') + u'/' + yyyy;

        // The year as typed: one or two digits take their century (50 or less → 20xx, 51–99 → 19xx); three
        // digits, or four digits of 50 or less, are not a year anyone means and are refused with the date.
        const QString year = text.mid(6, 4).trimmed();
        const int n = year.toInt();
        bool ok = !year.isEmpty() && year.size() != 3 && !(year.size() == 4 && n <= 50);
        if (ok && year.size() <= 2)
            text = text.left(6) + QString::number(n <= 50 ? 2000 + n : 1900 + n);
        ok = ok && parseDate(text, Generic::displayDateFormat()).has_value();
        if (!ok) {
            Messages::show(QStringLiteral("Data informada, incoerente..."));
            setText(kEmpty);
            Messages::beep();
            FieldExit::rejected(this);
            return false;
        }
        // a day or month typed with one digit, or with a blank ("1 /3 /2024"), is shown with two
        const auto twoDigits = [&](qsizetype at) { return text.mid(at, 2).trimmed().rightJustified(2, u'0'); };
        setText(twoDigits(0) + u'/' + twoDigits(3) + u'/' + text.mid(6, 4));
        return true;
    }
    if (Tag() == 0)
        setText(formatDate(now, Generic::displayDateFormat()));
    return true;
}

TTextEdit::TTextEdit(QWidget* parent) : EntryField(parent) {
    resize(80, 23);
}

bool TTextEdit::normalise() {
    QString text = this->text().trimmed();
    if (!text.isEmpty() && maxLength() > 0 && text.size() < maxLength()) {
        const QString zeros(maxLength() - text.size(), u'0');
        text = Tag() < 0 ? text + zeros : zeros + text;
    }
    setText(text);
    return true;
}

TCurrencyEdit::TCurrencyEdit(QWidget* parent) : EntryField(parent) {
    setAlignment(Qt::AlignRight);
    resize(100, 23);
    ValueToText();
}

void TCurrencyEdit::SetValue(double value) {
    if (value != m_value) {
        m_value = value;
        ValueToText();
    }
}

void TCurrencyEdit::SetDisplayFormat(const QString& format) {
    if (format != m_displayFormat) {
        m_displayFormat = format;
        ValueToText();
    }
}

QChar TCurrencyEdit::filterKey(QChar key) const {
    if (key == u'.' || key == u',')
        key = u'.'; // the decimal separator
    if (key == QChar(8) || key == QChar(13) || key == u',' || key == u'-' || key == u'.' ||
        (key >= u'0' && key <= u'9'))
        return key;
    return QChar();
}

void TCurrencyEdit::TextToValue() {
    const QString text = this->text();
    const bool negative = text.contains(u'-') || text.contains(u'(');
    QString kept;
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'.')
            kept += c;
    bool ok = false;
    const double number = kept.toDouble(&ok);
    if (!ok || kept.count(u'.') > 1) {
        Messages::beep();
        return;
    }
    m_value = negative ? -number : number;
}

void TCurrencyEdit::ValueToText() {
    setText(formatNumber(m_value, m_displayFormat));
}

bool TCurrencyEdit::normalise() {
    TextToValue();
    ValueToText();
    return true;
}

MonthEdit::MonthEdit(QWidget* parent) : EntryField(parent) {
    setInputMask(qtInputMask(QStringLiteral("99/9999;1; ")));
    setText(kEmpty);
}
