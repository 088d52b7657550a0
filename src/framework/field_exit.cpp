/*
 * Keeps one program-wide guarded pointer to the refusing field, set by rejected(), cleared by
 * accepted() and compared with the focus by blocksClick(); it turns null if the field is
 * destroyed.
 */
#include "field_exit.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace FieldExit {
namespace {
QPointer<QWidget>& refused() {
    static QPointer<QWidget> field;
    return field;
}
} // namespace

void rejected(QWidget* field) {
    refused() = field;
    field->setFocus();
}

void accepted() {
    refused() = nullptr;
}

bool blocksClick() {
    return refused() && QApplication::focusWidget() == refused();
}

} // namespace FieldExit
