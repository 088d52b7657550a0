#include "os_process.h"

#include <QtGlobal>

#include <csignal>
#include <unistd.h>

// A goal is written in one transaction, so ending at once leaves nothing half-written.
void endOnTermination() {
    struct sigaction action {};
    action.sa_handler = [](int signal) { _exit(128 + signal); };
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

void useStartingConsole() {}

void useHeadlessPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
