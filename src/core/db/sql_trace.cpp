#include "sql_trace.h"

#include "core/whole_file.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace gi {

namespace SqlTrace {
namespace {

// The pool's connections trace their logins from threads of their own, so every use of the file holds the lock.
struct TraceFile {
    TraceFile() { open(qEnvironmentVariable("GI_TRACE_SQL")); }

    void open(const QString& path) {
        file.reset();
        failure.clear();
        if (path.isEmpty())
            return;
        // a folder, a FIFO (whose open would wait for a reader) or a device is no trace file
        if (const QString refused = WholeFile::refusal(path); !refused.isEmpty()) {
            failure = message(path, refused);
            return;
        }
        auto f = std::make_unique<QFile>(path);
        if (f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            file = std::move(f);
        else
            failure = message(path, f->errorString());
    }

    static QString message(const QString& path, const QString& why) {
        return QStringLiteral("Não foi possível gravar o registro de comandos SQL %1: %2")
            .arg(QDir::toNativeSeparators(path), why);
    }

    QMutex mutex;
    std::unique_ptr<QFile> file;
    QString failure; // the first failure since the file was named; the trace stops there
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
    const QByteArray bytes = text.toUtf8();
    if (t.file->write(bytes) != bytes.size() || !t.file->flush()) {
        t.failure = TraceFile::message(t.file->fileName(), t.file->errorString());
        t.file.reset();
    }
}

} // namespace

bool setFile(const QString& path) {
    TraceFile& t = trace();
    const QMutexLocker lock(&t.mutex);
    t.open(path);
    return t.failure.isEmpty();
}

QString failure() {
    TraceFile& t = trace();
    const QMutexLocker lock(&t.mutex);
    return t.failure;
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
