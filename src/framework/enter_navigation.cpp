/*
 * Gives Enter and Esc their meaning through two event filters. One sits on a single field and
 * trades Enter for Tab; the other sits on a window and handles the keys its controls left unused.
 * Each filter is a child of the widget it watches and is destroyed with it.
 */
#include "enter_navigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

class EnterNavigation : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)->key()))
            return false;
        // The Tab passes through this same filter, which ignores it because it is not Enter. It
        // carries no modifiers, so Shift+Enter moves forward too.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(watched, &tab);
        return true;
    }
};

// Watches the window itself: a key that no control took (buttons leave Enter and Esc alone, the entry fields
// leave Esc alone) travels up to it.
class WindowKeys : public QObject {
public:
    // The window is the parent, which eventFilter() also uses to tell whether the focused button
    // belongs to it.
    WindowKeys(QWidget* window, QAbstractButton* escapeButton) : QObject(window), m_escape(escapeButton) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric keypad arrives with KeypadModifier, so that one is let through;
        // Ctrl, Shift or Alt leaves the key to the window.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (isEnter(key->key())) {
            auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            if (!button || !button->isVisible() || !button->isEnabled() || button->window() != parent())
                return false;
            button->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            if (m_escape && m_escape->isEnabled())
                m_escape->click();
            // Taking the key also when the button is disabled keeps a dialog from closing itself
            // by its built-in Esc handling.
            return true; // without a return button the window stays open
        }
        return false;
    }

private:
    // Turns null if the button is deleted before the window.
    QPointer<QAbstractButton> m_escape;
};

} // namespace

void installEnterNavigation(QWidget* field) {
    field->installEventFilter(new EnterNavigation(field));
}

void installWindowKeys(QWidget* window, QAbstractButton* escapeButton) {
    window->installEventFilter(new WindowKeys(window, escapeButton));
}
