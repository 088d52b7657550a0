#pragma once

#include <QString>

// What some tests ask of the operating system that only a POSIX system gives; os_test_posix.cpp does it,
// os_test_windows.cpp says it cannot (the test then skips that case).
namespace gi::ostest {

// Whether this platform has named pipes in the file system and POSIX signals for other processes.
bool available();
// Makes a named pipe (FIFO) at `path`.
bool makeFifo(const QString& path);
// Stops (SIGSTOP) or resumes (SIGCONT) the process `pid` of this machine.
bool stopProcess(qint64 pid);
bool resumeProcess(qint64 pid);

} // namespace gi::ostest
