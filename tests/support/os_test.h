#pragma once

#include <QByteArray>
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
// Whether a child process given LANG/LC_ALL=`name` runs in that locale (a POSIX locale that is installed).
bool localeInstalled(const char* name);
// The entry `entry` of the zip file `path` (empty when either is missing): unzip's reading on POSIX, Qt's own zip
// reader on Windows, which has no unzip.
QByteArray zipEntry(const QString& path, const QString& entry);

} // namespace gi::ostest
