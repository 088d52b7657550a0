#pragma once

#include "framework/messages.h"

#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

// Records every message box instead of showing it, for as long as it lives.
class MessageRecorder {
public:
    MessageRecorder() {
        Messages::setHandler([this](const ShownMessage& m) { m_messages.append(m); });
    }
    ~MessageRecorder() { Messages::setHandler(nullptr); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<ShownMessage>& all() const { return m_messages; }
    QStringList texts() const {
        QStringList t;
        for (const auto& m : m_messages)
            if (m.kind != ShownMessage::Kind::Beep)
                t << m.text;
        return t;
    }
    void clear() { m_messages.clear(); }

private:
    QList<ShownMessage> m_messages;
};

// Shows a window and makes it the active one, so that focus changes and clicks behave as on a screen.
inline bool showActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

template <typename T = QWidget>
T* child(QObject* parent, const QString& name) {
    return parent->findChild<T*>(name);
}
