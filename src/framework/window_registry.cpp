/*
 * Maps class names to factory functions; registering a name again replaces its earlier factory.
 */
#include "window_registry.h"

#include <QHash>

namespace WindowRegistry {
namespace {
// Created on first use, so windows may register during static initialisation, whatever the order
// of the source files.
QHash<QString, Factory>& factories() {
    static QHash<QString, Factory> f;
    return f;
}
} // namespace

void add(const QString& className, Factory factory) {
    factories().insert(className, std::move(factory));
}

bool contains(const QString& className) {
    return factories().contains(className);
}

QStringList classNames() {
    QStringList names = factories().keys();
    names.sort();
    return names;
}

QDialog* create(const QString& className, QWidget* owner) {
    const auto it = factories().constFind(className);
    return it == factories().cend() ? nullptr : (*it)(owner);
}

} // namespace WindowRegistry
