#include "entry_field.h"

#include "core/Generic.h"
#include "core/field_text.h"
#include "core/formats.h"
#include "framework/field_exit.h"
#include "framework/messages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

using namespace gi;

namespace {
// Invalid until setToday() is called; passing an invalid date brings back the system clock.
QDate g_today;
QDate today() {
    return g_today.isValid() ? g_today : QDate::currentDate();
}
} // namespace

// "99/99/9999;1; " splits into three parts, and the first and third give "99/99/9999; ". A mask
// with fewer than three parts is returned unchanged.
QString qtInputMask(const QString& editMask) {
    const QStringList parts = editMask.split(u';');
    return parts.size() >= 3 ? parts.at(0) + u';' + parts.at(2) : editMask;
}

TEntryField::TEntryField(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
}

void TEntryField::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

QChar TEntryField::digitsOnly(QChar key) {
    return FieldText::digitKey(key);
}

void TEntryField::focusInEvent(QFocusEvent* event) {
    setBold(true);
    QLineEdit::focusInEvent(event);
    // after the mouse press that gave the focus has placed the cursor
    QTimer::singleShot(0, this, [this] {
        // By the time the timer fires the focus may have moved on, and a field already left should
        // not be selected.
        if (hasFocus())
            selectAll();
    });
}

void TEntryField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (hasParts() && !hasSelectedText())
        selectAll();
}

// Opening a context menu or switching to another window is not leaving, so a half-typed value is
// not normalised then.
void TEntryField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // a message box shown by the leaving step takes the focus itself; that must not leave the field again
    if (!m_leaving && event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        leave();
}

// The flag stays up while normalise() runs, because it may show a message and lose the focus; a
// nested call returns false at once. It is lowered before exited is emitted, so a handler that
// calls leave() again is not blocked.
bool TEntryField::leave() {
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

void TEntryField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore(); // not typed into the field; the window decides what Esc does
        return;
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Copy)) {
        // Paste, cut and copy are all judged as the Ctrl+V control character, so a filter that
        // refuses it blocks all three.
        if (filterKey(QChar(0x16)).isNull())
            return;
    }
    const QString text = event->text();
    // a character outside the Basic Multilingual Plane comes as one key of two units; the filter judges it by its
    // first unit, which no digit or number filter lets through
    const bool pair = text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    // Comes before the filter, so a typed separator or blank is not counted among the refused
    // keys.
    if (hasParts() && text.size() == 1 && typedBetweenParts(text.at(0)))
        return;
    // Delete can carry a one-character text of its own, so it is exempt. Keys without text, such
    // as the arrows, pass straight on.
    if ((text.size() == 1 || pair) && event->key() != Qt::Key_Delete) {
        const QChar filtered = filterKey(text.at(0));
        if (filtered.isNull()) {
            ++m_refusedKeys;
            return;
        }
        // A replaced character needs a new key event, since the original still holds the typed
        // one. A pair goes on whole, as the filter returned only its first unit.
        if (!pair && filtered != text.at(0)) {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(filtered));
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Returns true when the key has been dealt with, even if nothing moved. In an empty date, typing 1
// leaves the cursor at 1; "/" finds the separator at 2 and moves to 3, where the month starts.
bool TEntryField::typedBetweenParts(QChar key) {
    if (key != u'/' && key != u' ')
        return false;
    if (hasSelectedText()) {
        const int start = selectionStart();
        del(); // a masked field blanks what was selected
        setCursorPosition(start);
    }
    const QString shown = displayText();
    const int at = cursorPosition();
    if (key == u' ') {
        if (at < shown.size() && shown.at(at) != u'/') {
            del();
            // From place 0 of a date the cursor goes to 1; from place 1 it jumps over the
            // separator at 2 and lands on 3.
            setCursorPosition(at + 1 < shown.size() && shown.at(at + 1) == u'/' ? at + 2 : at + 1);
        }
        return true;
    }
    // After 12 the cursor already stands at 3, so a "/" typed out of habit must not skip the
    // month.
    if (at > 0 && shown.at(at - 1) == u'/')
        return true; // the mask has already moved past this separator
    // In the last part there is no further separator, and the key is swallowed without effect.
    const qsizetype next = shown.indexOf(u'/', at);
    if (next >= 0)
        setCursorPosition(int(next) + 1);
    return true;
}

TDataEdit::TDataEdit(QWidget* parent) : TEntryField(parent) {
    setInputMask(qtInputMask(QStringLiteral("99/99/9999;1; ")));
    setText(kEmpty);
    resize(80, 23);
}

void TDataEdit::setToday(const QDate& date) {
    g_today = date;
}

// An empty field is accepted either way: Tag 0 fills in today and another Tag leaves it blank. A
// date that cannot be completed is reported and cleared, and the false result keeps leave() from
// emitting exited.
bool TDataEdit::normalise() {
    const QDate now = today();
    if (Text().trimmed() != u"/  /") {
        const auto completed = FieldText::completedDate(Text(), now, Generic::displayDateFormat());
        if (!completed) {
            Messages::show(QStringLiteral("Data informada, incoerente..."));
            setText(kEmpty);
            Messages::beep();
            FieldExit::rejected(this);
            return false;
        }
        setText(*completed);
        return true;
    }
    if (Tag() == 0)
        setText(formatDate(now, Generic::displayDateFormat()));
    return true;
}

TTextEdit::TTextEdit(QWidget* parent) : TEntryField(parent) {
    resize(80, 23);
}

// With a maximum length of 5, "42" becomes "00042", or "42000" when Tag is negative; an empty text
// stays empty. The owner should set the length, because QLineEdit's default is 32767 and the
// padding fills whatever is set.
bool TTextEdit::normalise() {
    QString text = this->text().trimmed();
    if (!text.isEmpty() && maxLength() > 0 && text.size() < maxLength()) {
        const QString zeros(maxLength() - text.size(), u'0');
        text = Tag() < 0 ? text + zeros : zeros + text;
    }
    setText(text);
    return true;
}

TCurrencyEdit::TCurrencyEdit(QWidget* parent) : TEntryField(parent) {
    setAlignment(Qt::AlignRight);
    resize(100, 23);
    ValueToText();
}

// An equal value leaves the text alone, including one still being typed.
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
    return FieldText::amountKey(key);
}

bool TCurrencyEdit::TextToValue() {
    const auto value = FieldText::amountValue(text());
    if (!value)
        return false;
    m_value = *value;
    return true;
}

void TCurrencyEdit::ValueToText() {
    setText(formatNumber(m_value, m_displayFormat));
}

bool TCurrencyEdit::normalise() {
    const bool read = TextToValue();
    ValueToText(); // a text that is no number gives way to the value the field held
    if (!read) {
        // the key filter has already turned every "," into ".", so the typed text is not quoted back
        Messages::show(kRefused);
        Messages::beep(); // as the date field does
        FieldExit::rejected(this);
    }
    return read;
}

// The mask is set before the text, so the blanks and the separator of kEmpty fall into its places.
TMonthEdit::TMonthEdit(QWidget* parent) : TEntryField(parent) {
    setInputMask(qtInputMask(QStringLiteral("99/9999;1; ")));
    setText(kEmpty);
}
