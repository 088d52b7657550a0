#pragma once

#include "app/u_principal.h"
#include "core/Generic.h"
#include "framework/guard.h"
#include "framework/messages.h"
#include "framework/modal_host.h"
#include "test_database.h"

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QHash>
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

template <typename T = QWidget> T* child(QObject* parent, const QString& name) {
    return parent->findChild<T*>(name);
}

// The main window started on a test database, as the program starts it.
inline std::unique_ptr<TPrincipal> startPrincipal(const TestDatabase& db, const QString& folder) {
    gi::Generic::resetGlobals();
    gi::Generic::setConfigFilePath(db.writeIni(folder));
    auto principal = std::make_unique<TPrincipal>();
    runGuarded([&] { principal->FormCreate(); });
    return principal;
}

// Answers every modal window the code under test opens, with the step queued for its class.
class ModalScript {
public:
    ModalScript() {
        ModalHost::setDriver([this](QDialog* d) {
            const QString name = QString::fromLatin1(d->metaObject()->className());
            opened << name;
            const auto step = steps.take(name);
            if (step)
                step(d);
            if (d->isVisible())
                d->reject();
        });
    }
    ~ModalScript() { ModalHost::setDriver(nullptr); }
    QStringList opened;
    QHash<QString, std::function<void(QDialog*)>> steps;
};
