#include "open_windows.h"

#include <QHash>

namespace OpenWindows {
namespace {
QHash<QString, QWidget*>& windows() {
    static QHash<QString, QWidget*> w;
    return w;
}
} // namespace

void set(const char* className, QWidget* window) {
    windows().insert(QString::fromLatin1(className), window);
}

void clear(const char* className, QWidget* window) {
    const QString name = QString::fromLatin1(className);
    if (windows().value(name) == window)
        windows().remove(name);
}

QWidget* find(const QString& className) {
    return windows().value(className);
}

} // namespace OpenWindows
