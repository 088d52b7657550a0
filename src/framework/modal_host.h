#pragma once

#include <functional>

class QDialog;

// Every modal window is shown through here. In the program it runs the window's own event loop; tests and the
// automation command install a driver that is called once the window is up and acts on it (and closes it).
namespace ModalHost {

// Shows the window modally and returns its result when it closes.
int showModal(QDialog* dialog);

using Driver = std::function<void(QDialog*)>;
void setDriver(Driver driver);

} // namespace ModalHost
