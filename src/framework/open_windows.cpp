/*
 * Keeps a process-wide table from class name to open window, where a later registration under the
 * same name replaces the earlier one.
 */
#include "open_windows.h"

#include <QHash>

namespace OpenWindows {
namespace {
// The two set() overloads each fill one member and leave the other null; a resolver, when present,
// takes precedence.
struct Entry {
    QWidget* window = nullptr;
    Resolver resolve = nullptr;
};

QHash<QString, Entry>& windows() {
    static QHash<QString, Entry> w;
    return w;
}
} // namespace

void set(const char* className, QWidget* window) {
    windows().insert(QString::fromLatin1(className), Entry{window, nullptr});
}

void set(const char* className, Resolver resolve) {
    windows().insert(QString::fromLatin1(className), Entry{nullptr, resolve});
}

void clear(const char* className, QWidget* window) {
    const QString name = QString::fromLatin1(className);
    const auto it = windows().constFind(name);
    // Removes the entry only if it still belongs to this window, so an older one closing late does
    // not unregister its successor.
    if (it != windows().constEnd() && !it->resolve && it->window == window)
        windows().remove(name);
}

void clear(const char* className, Resolver resolve) {
    const QString name = QString::fromLatin1(className);
    const auto it = windows().constFind(name);
    if (it != windows().constEnd() && it->resolve == resolve)
        windows().remove(name);
}

QWidget* find(const QString& className) {
    // An unknown name yields a default entry, and so a null window.
    const Entry entry = windows().value(className);
    return entry.resolve ? entry.resolve() : entry.window;
}

} // namespace OpenWindows
