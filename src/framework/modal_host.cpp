/*
 * Runs a dialog modally and, when a driver is installed, lets it act on the dialog from inside the
 * dialog's own event loop.
 */
#include "modal_host.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace ModalHost {
namespace {
Driver& driver() {
    static Driver d;
    return d;
}
} // namespace

int showModal(QDialog* dialog) {
    if (driver()) {
        QPointer<QDialog> guard(dialog);
        Driver d = driver();
        // exec() blocks, so the driver is queued beforehand and runs once the loop turns. The
        // guarded pointer and the visibility check skip a dialog already gone or closed.
        QTimer::singleShot(0, dialog, [guard, d] {
            if (guard && guard->isVisible())
                d(guard.data());
        });
    }
    return dialog->exec();
}

void setDriver(Driver d) {
    driver() = std::move(d);
}

} // namespace ModalHost
