/*
 * Ends the program on a console event, joins the console it was started from and sets up offscreen
 * drawing, with the Win32 calls these need.
 */
#include "os_process.h"

#include <QString>

#include <windows.h>

#include <cstdio>

namespace {

BOOL WINAPI endAtOnce(DWORD event) {
    // a goal is written in one transaction, so ending at once leaves nothing half-written
    ExitProcess(event == CTRL_C_EVENT ? 130 : 131);
}

// A null, invalid or unknown-type handle counts as not redirected; a file, a pipe or a console
// device counts as redirected.
bool redirected(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void endOnTermination() {
    // Windows calls the handler registered last first, so a later call puts this one ahead of any
    // added in between.
    SetConsoleCtrlHandler(endAtOnce, TRUE);
}

void useStartingConsole() {
    const bool out = redirected(STD_OUTPUT_HANDLE);
    const bool err = redirected(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // the console shows the program's UTF-8 as written
    SetConsoleOutputCP(CP_UTF8);
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
}

void useHeadlessPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        const QString windows = qEnvironmentVariable("WINDIR", QStringLiteral("C:\\Windows"));
        qputenv("QT_QPA_FONTDIR", QString(windows + QStringLiteral("\\Fonts")).toLocal8Bit());
    }
}
