#pragma once

#include <QString>

class QWidget;

// The open instance of each window class by class name, so that a lookup can reach the window that asked for it.
// A window class registers a function that yields its open window: it registers while the window is still being
// built, and the function is only called once it is whole.
namespace OpenWindows {

using Resolver = QWidget* (*)();

void set(const char* className, QWidget* window);
void set(const char* className, Resolver resolve);
void clear(const char* className, QWidget* window);
void clear(const char* className, Resolver resolve);
QWidget* find(const QString& className);

} // namespace OpenWindows
