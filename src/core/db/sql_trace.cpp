#include "sql_trace.h"

#include <QFile>
#include <QTextStream>

#include <memory>

namespace SqlTrace {
namespace {

struct TraceFile {
    bool initialised = false;
    std::unique_ptr<QFile> file;
};

TraceFile& trace() {
    static TraceFile t;
    if (!t.initialised) {
        t.initialised = true;
        const QString path = qEnvironmentVariable("GI_TRACE_SQL");
        if (!path.isEmpty())
            setFile(path);
    }
    return t;
}

} // namespace

void setFile(const QString& path) {
    TraceFile& t = trace();
    t.file.reset();
    if (path.isEmpty())
        return;
    auto file = std::make_unique<QFile>(path);
    if (file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        t.file = std::move(file);
}

bool enabled() { return trace().file != nullptr; }

void record(const QString& sql, double milliseconds, qint64 rows, const QString& batch) {
    TraceFile& t = trace();
    if (!t.file)
        return;
    QTextStream out(t.file.get());
    out << QStringLiteral("-- ") << (batch.isEmpty() ? QString() : batch + QStringLiteral(": "))
        << QStringLiteral("%1 ms, %2 rows\n").arg(milliseconds, 0, 'f', 3).arg(rows) << sql << QStringLiteral(";\n");
    out.flush();
}

void mark(const QString& text) {
    TraceFile& t = trace();
    if (!t.file)
        return;
    QTextStream out(t.file.get());
    out << QStringLiteral("-- ") << text << u'\n';
    out.flush();
}

} // namespace SqlTrace
