#pragma once

#include <QString>

class QWidget;

// The open instance of each window class by class name, so that a lookup can reach the window that asked for it.
namespace OpenWindows {

void set(const char* className, QWidget* window);
void clear(const char* className, QWidget* window);
QWidget* find(const QString& className);

} // namespace OpenWindows
