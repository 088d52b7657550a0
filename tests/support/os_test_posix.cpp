/*
 * Answers the tests' operating system questions with POSIX calls and the unzip program.
 */
#include "os_test.h"

#include <QFile>
#include <QProcess>

#include <clocale>
#include <csignal>
#include <locale.h>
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

bool localeInstalled(const char* name) {
    // Creating a locale object tests the name without changing the locale this process runs in.
    const locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
    if (locale)
        freelocale(locale);
    return locale != nullptr;
}

QByteArray zipEntry(const QString& path, const QString& entry) {
    QProcess unzip;
    // With -p, unzip writes just the entry's bytes to standard output, with no file names mixed
    // in.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, entry});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

} // namespace gi::ostest
