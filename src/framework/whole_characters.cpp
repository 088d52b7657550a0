/*
 * Rebuilds the text on each change without unpaired surrogates, and writes it back only if
 * something was dropped, which ends the recursion.
 */
#include "whole_characters.h"

#include <QLineEdit>

void keepWholeCharacters(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        QString whole;
        whole.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                whole += c;
                whole += text.at(++i);
            } else if (!c.isSurrogate()) {
                whole += c;
            }
        }
        if (whole.size() != text.size()) {
            // setText moves the cursor to the end, so its position is saved and limited to the
            // shorter text.
            const int cursor = field->cursorPosition();
            field->setText(whole); // emits textChanged again, with nothing left to drop
            field->setCursorPosition(qMin<qsizetype>(cursor, whole.size()));
        }
    });
}
