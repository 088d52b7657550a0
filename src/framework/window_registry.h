#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Window classes by name, so that the menu and the automation command open a window from its class name.
namespace WindowRegistry {

using Factory = std::function<QDialog*(QWidget* owner)>;

void add(const QString& className, Factory factory);
bool contains(const QString& className);
// Every registered class name, sorted.
QStringList classNames();
// A new window of the class, owned by `owner`; nullptr for a class that is not registered.
QDialog* create(const QString& className, QWidget* owner);

// Registers window class T under its own class name.
template <typename T> void add() {
    add(QString::fromLatin1(T::staticMetaObject.className()), [](QWidget* owner) -> QDialog* { return new T(owner); });
}

} // namespace WindowRegistry
