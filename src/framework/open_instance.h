#pragma once

#include "framework/open_windows.h"

#include <QWidget>

// The one open instance of a window class, reachable process-wide while the window lives: lookups write into the
// caller's fields through it, detail windows read the filters of their chart window. T is the window class itself.
template <typename T> class OpenInstance {
public:
    static T* instance() { return s_instance; }

protected:
    OpenInstance() {
        s_instance = static_cast<T*>(this);
        OpenWindows::set(T::staticMetaObject.className(), static_cast<QWidget*>(s_instance));
    }
    ~OpenInstance() {
        if (s_instance == static_cast<T*>(this)) {
            OpenWindows::clear(T::staticMetaObject.className(), static_cast<QWidget*>(s_instance));
            s_instance = nullptr;
        }
    }
    OpenInstance(const OpenInstance&) = delete;
    OpenInstance& operator=(const OpenInstance&) = delete;

private:
    static inline T* s_instance = nullptr;
};
