#include "os_test.h"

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

} // namespace gi::ostest
