/*
 * Appends statements and marks to one text file shared by all threads. The first call opens the
 * file the environment names; setFile then replaces it, or stops tracing when given an empty path.
 */
#include "sql_trace.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

#include <memory>

namespace gi {

namespace SqlTrace {
namespace {

// The pool's connections trace their logins from threads of their own, so every use of the file holds the lock.
struct TraceFile {
    TraceFile() { open(qEnvironmentVariable("GI_TRACE_SQL")); }

    // Callers hold the mutex, except the constructor, which runs inside the static's thread-safe
    // initialization. A failed open leaves file null, so tracing is off.
    void open(const QString& path) {
        file.reset();
        if (path.isEmpty())
            return;
        auto f = std::make_unique<QFile>(path);
        if (f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            file = std::move(f);
    }

    QMutex mutex;
    std::unique_ptr<QFile> file;
};

TraceFile& trace() {
    static TraceFile t;
    return t;
}

void write(const QString& text) {
    TraceFile& t = trace();
    const QMutexLocker lock(&t.mutex);
    if (!t.file)
        return;
    QTextStream out(t.file.get());
    out << text;
    out.flush();
}

} // namespace

void setFile(const QString& path) {
    TraceFile& t = trace();
    const QMutexLocker lock(&t.mutex);
    t.open(path);
}

bool enabled() {
    TraceFile& t = trace();
    const QMutexLocker lock(&t.mutex);
    return t.file != nullptr;
}

void record(const QString& sql, double milliseconds, qint64 rows, const QString& batch) {
    // The lock is released here before write takes it again, as QMutex is not recursive; write
    // therefore tests the file once more.
    if (!enabled())
        return;
    write(QStringLiteral("-- ") + (batch.isEmpty() ? QString() : batch + QStringLiteral(": ")) +
          QStringLiteral("%1 ms, %2 rows\n").arg(milliseconds, 0, 'f', 3).arg(rows) + sql + QStringLiteral(";\n"));
}

void mark(const QString& text) {
    write(QStringLiteral("-- ") + text + u'\n');
}

} // namespace SqlTrace

} // namespace gi
