#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace gi {

// A file written whole or not at all. What is written goes to a temporary file beside the target, which replaces
// the target only once every byte was written and flushed; on any failure the target is left as it was and the
// temporary file is removed. A target that is neither a regular file nor a new path (a folder, a FIFO, a device, a
// link to one of them, a link to nothing) is refused before anything is written, so nothing ever blocks on it or
// reads it back. Each function gives false with the whole message ("Não foi possível gravar …: why") in `error`.
namespace WholeFile {

// Why `path` cannot be written to; empty when it can.
QString refusal(const QString& path);

bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// For writers on a device (QPdfWriter, QSvgGenerator, QImageWriter): `writer` writes into the device given and
// returns false to give up.
bool write(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error = nullptr);

// As write() on a device, for a caller whose message names the file its own way: why the file was not written (what
// failure() puts after the path), empty once it is.
QString whyNotWritten(const QString& path, const std::function<bool(QIODevice&)>& writer);

// For writers that open the file by name themselves (a library writing its own file): `writer` writes to the
// temporary path given and returns false, with its reason in `why`, to give up.
bool writeByPath(const QString& path, const std::function<bool(const QString& temporaryPath, QString& why)>& writer,
                 QString* error = nullptr);

// The message for a file that could not be written.
QString failure(const QString& path, const QString& why);

} // namespace WholeFile

} // namespace gi
