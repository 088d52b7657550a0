#pragma once

#include <QElapsedTimer>
#include <QString>

namespace gi {

// Statement trace, off by default: when a file is named (the environment variable GI_TRACE_SQL, or setFile), every
// statement sent is appended to it with its duration in milliseconds and the number of rows read.
namespace SqlTrace {

// False when the file cannot be written to (a folder, a FIFO, a device, a folder that does not exist); `failure`
// then says why. An empty path stops the trace.
bool setFile(const QString& path);
// The message of the trace's first failure since its file was named (it could not be opened, or a write failed, as
// on a full disk: the trace stops there); empty while it is whole.
QString failure();
bool enabled();
// `batch` names the batch and place of a statement sent with others ("batch 3/731").
void record(const QString& sql, double milliseconds, qint64 rows, const QString& batch = {});
// A line of its own, such as the start and end of a batch.
void mark(const QString& text);

class Timer {
public:
    Timer() { m_timer.start(); }
    double elapsedMs() const { return static_cast<double>(m_timer.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer m_timer;
};

} // namespace SqlTrace

} // namespace gi
