#pragma once

#include "framework/open_windows.h"

#include <QWidget>

// The one open instance of a window class, reachable process-wide while the window lives: lookups write into the
// caller's fields through it, detail windows read the filters of their chart window. T is the window class itself.
//
// The constructor runs while T is still being built, so it keeps only its own address; the cast to T happens when
// someone asks for the instance, by which time the window is whole. Casting `this` to T here would name an object
// that is not yet of type T.
template <typename T> class OpenInstance {
public:
    static T* instance() { return s_self ? static_cast<T*>(s_self) : nullptr; }

protected:
    OpenInstance() {
        s_self = this;
        OpenWindows::set(T::staticMetaObject.className(), &widget);
    }
    ~OpenInstance() {
        if (s_self == this) {
            OpenWindows::clear(T::staticMetaObject.className(), &widget);
            s_self = nullptr;
        }
    }
    OpenInstance(const OpenInstance&) = delete;
    OpenInstance& operator=(const OpenInstance&) = delete;

private:
    static QWidget* widget() { return instance(); }

    static inline OpenInstance* s_self = nullptr;
};
