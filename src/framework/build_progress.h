#pragma once

#include <QElapsedTimer>
#include <QObject>

class QAbstractButton;
class QLabel;
class QWidget;
namespace gi {
class Connection;
} // namespace gi

// What a chart window shows while it builds. A build that is still running after a short while shows a busy cursor
// and, under the chart, a line with the statements done so far and a "Cancelar" button; Esc or the button stops
// it (the connection is told, see Connection::setWanted). Until then nothing changes, so a quick build looks as it
// always did; once shown, the window's other controls take no input and the window does not close until the build
// ends.
class BuildProgress : public QObject {
public:
    BuildProgress(QWidget* window, gi::Connection* connection, QWidget* line, QLabel* text, QAbstractButton* cancel);
    ~BuildProgress() override;
    BuildProgress(const BuildProgress&) = delete;
    BuildProgress& operator=(const BuildProgress&) = delete;

    // How long a build runs before it shows its progress (tests shorten it).
    static void setDelay(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool stillWanted();

    QWidget* m_window;
    gi::Connection* m_connection;
    QWidget* m_line;
    QLabel* m_text;
    QAbstractButton* m_cancel;
    QElapsedTimer m_clock;
    QElapsedTimer m_shownAt;
    int m_statements = 0;
    bool m_shown = false;
    bool m_cancelled = false;
    bool m_processing = false;
};
