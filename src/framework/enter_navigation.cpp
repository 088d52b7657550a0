#include "enter_navigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class EnterNavigation : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(watched, &tab);
        return true;
    }
};

} // namespace

void installEnterNavigation(QWidget* field) {
    field->installEventFilter(new EnterNavigation(field));
}
