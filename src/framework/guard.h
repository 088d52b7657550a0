#pragma once

#include "core/db/database_error.h"
#include "core/db/passed_over.h"
#include "framework/field_exit.h"
#include "framework/messages.h"

#include <QAbstractButton>

#include <exception>
#include <utility>

// Runs a handler so that no error escapes into the event loop: a database or any other error is shown in the
// standard error box and the window stays as it was. A statement the handler passed over is told once, in one
// warning after it. Returns whether the handler finished.
template <typename F> bool runGuarded(F&& handler) {
    gi::PassedOver::Collector passedOver;
    bool finished = false;
    try {
        std::forward<F>(handler)();
        finished = true;
    } catch (const gi::DatabaseError& e) {
        Messages::error(e.message());
    } catch (const gi::StatementsCancelled&) { // the user stopped the work: nothing to report
    } catch (const std::exception& e) {
        Messages::error(QString::fromUtf8(e.what())); // our own messages are UTF-8
    }
    if (const QString warning = passedOver.warning(); !warning.isEmpty())
        Messages::warning(warning);
    return finished;
}

// A slot that runs a member handler guarded, for connect().
template <typename T> auto guardedSlot(T* object, void (T::*handler)()) {
    return [object, handler] { runGuarded([&] { (object->*handler)(); }); };
}

// Connects a button to a member handler: guarded, and void when the press was refused by a field's leaving step.
template <typename T> void connectClick(QAbstractButton* button, T* object, void (T::*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, object, [object, handler] {
        if (!FieldExit::blocksClick())
            runGuarded([&] { (object->*handler)(); });
    });
}
