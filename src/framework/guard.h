#pragma once

#include "core/db/database_error.h"
#include "core/db/passed_over.h"
#include "framework/field_exit.h"
#include "framework/messages.h"

#include <QAbstractButton>
#include <QStringList>

#include <exception>
#include <utility>

// What a guarded handler left behind: whether it finished, the message it was stopped with, and the statements it
// passed over on the way (each "what: error").
struct GuardedRun {
    bool finished = false;
    bool cancelled = false;
    QString error;
    QStringList passedOver;

    // Whether the handler finished without passing over any statement.
    bool whole() const { return finished && passedOver.isEmpty(); }
    // Why the work is not whole, in one line: the error that stopped it, the user's stop, or what it was built
    // without; empty when whole.
    QString reason() const {
        if (!error.isEmpty())
            return error.simplified();
        if (cancelled)
            return QStringLiteral("Montagem cancelada pelo usuário.");
        if (!passedOver.isEmpty())
            return QStringLiteral("Montado sem ") + passedOver.join(QStringLiteral("; ")).simplified();
        return {};
    }
};

// Runs a handler so that no error escapes into the event loop: a database or any other error is shown in the
// standard error box and the window stays as it was. A statement the handler passed over is told once, in one
// warning after it. Returns what the run left.
template <typename F> GuardedRun runGuardedRun(F&& handler) {
    gi::PassedOver::Collector passedOver;
    GuardedRun run;
    try {
        std::forward<F>(handler)();
        run.finished = true;
    } catch (const gi::DatabaseError& e) {
        run.error = e.message();
        Messages::error(run.error);
    } catch (const gi::StatementsCancelled&) { // the user stopped the work: nothing to report
        run.cancelled = true;
    } catch (const std::exception& e) {
        run.error = QString::fromUtf8(e.what()); // our own messages are UTF-8
        Messages::error(run.error);
    }
    run.passedOver = passedOver.notes();
    if (const QString warning = passedOver.warning(); !warning.isEmpty())
        Messages::warning(warning);
    return run;
}

// As runGuardedRun; returns whether the handler finished.
template <typename F> bool runGuarded(F&& handler) {
    return runGuardedRun(std::forward<F>(handler)).finished;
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
