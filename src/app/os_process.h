#pragma once

// What the program asks of its operating system for itself, one implementation per platform: os_process_posix.cpp
// and os_process_windows.cpp.

// Ends the program at once on a termination request (SIGTERM or SIGINT; on Windows, Ctrl+C or Ctrl+Break in its
// console), whatever it is doing. The Firebird client library takes these signals for a shutdown of its own that
// waits for its calls, so a program blocked in one ignored them; called at start and again after connecting, in
// case the client library replaced the handler when it started.
void endOnTermination();

// A window program on Windows has no console of its own: when it was started from one (a command prompt running
// "gestao-indicadores export …") and its output is not redirected, its output and errors go to that console.
// Nothing to do elsewhere.
void useStartingConsole();

// The commands that need no screen draw on the offscreen platform (unless QT_QPA_PLATFORM names another). On
// Windows that platform reads fonts from a folder and knows no system fonts: it is given the system's font folder
// (%WINDIR%\Fonts) unless QT_QPA_FONTDIR names one.
void useHeadlessPlatform();
