/*
 * Reports the POSIX-only abilities as unavailable, and reads zip entries with Qt's private zip
 * reader, so no outside program is needed.
 */
#include "os_test.h"

#include <QtGui/private/qzipreader_p.h>

namespace gi::ostest {

bool available() {
    return false;
}

bool makeFifo(const QString&) {
    return false;
}

bool stopProcess(qint64) {
    return false;
}

bool resumeProcess(qint64) {
    return false;
}

bool localeInstalled(const char*) {
    return false;
}

QByteArray zipEntry(const QString& path, const QString& entry) {
    return QZipReader(path).fileData(entry);
}

} // namespace gi::ostest
