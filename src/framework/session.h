#pragma once

namespace gi {
class Connection;
} // namespace gi
class QComboBox;
class QListWidget;
class QString;

// What the windows need of the running program: the one database connection, the company and warehouse lists, the
// period list of the chart being built and the status bar. The main window provides it; the company, warehouse and
// chart-of-accounts codes themselves are Generic's globals.
class Session {
public:
    // The session the program runs in (the main window), or null before it exists.
    static Session* current() { return s_current; }

    virtual gi::Connection& db() = 0;
    // The hidden period list "meses": the dates or month ends of the chart on screen.
    virtual QListWidget* meses() const = 0;
    virtual QComboBox* companies() const = 0;
    virtual QComboBox* warehouses() const = 0;
    // Panel 0 or 1 of the status bar.
    virtual void setStatusPanel(int index, const QString& text) = 0;

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

protected:
    Session() { s_current = this; }
    virtual ~Session() {
        if (s_current == this)
            s_current = nullptr;
    }

private:
    static inline Session* s_current = nullptr;
};
