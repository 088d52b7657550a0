/*
 * Holds the refused field that blocks clicks, which accepted() clears, and separately the last
 * refused field and the count of refusals, which accepted() leaves as they are.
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
QPointer<QWidget>& lastRefused() {
    static QPointer<QWidget> field;
    return field;
}
int& refusals() {
    static int count = 0;
    return count;
}
} // namespace

void rejected(QWidget* field) {
    refused() = field;
    lastRefused() = field;
    ++refusals();
    field->setFocus();
}

void accepted() {
    refused() = nullptr;
}

int rejections() {
    return refusals();
}

QWidget* lastRejected() {
    return lastRefused();
}

bool blocksClick() {
    // A refused field destroyed in the meantime reads as null here and blocks nothing.
    return refused() && QApplication::focusWidget() == refused();
}

} // namespace FieldExit
