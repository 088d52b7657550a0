#include "os_test.h"

#include <QFile>

#include <csignal>
#include <sys/stat.h>

namespace gi::ostest {

bool available() {
    return true;
}

bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool stopProcess(qint64 pid) {
    return ::kill(pid_t(pid), SIGSTOP) == 0;
}

bool resumeProcess(qint64 pid) {
    return ::kill(pid_t(pid), SIGCONT) == 0;
}

} // namespace gi::ostest
