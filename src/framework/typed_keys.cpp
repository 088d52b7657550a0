/*
 * Turns a string into key presses sent one after another; sendEvent returns only once a press is
 * handled, so order is kept.
 */
#include "typed_keys.h"

#include <QApplication>
#include <QKeyEvent>

void typeKeys(QWidget* field, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype units =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, units));
        QApplication::sendEvent(field, &key);
        // Steps past the low surrogate already sent with its pair.
        i += units - 1;
    }
}
