#include "whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace gi::WholeFile {

namespace {

// The file a write replaces: the target of a link (so the link stays a link), else the path itself.
QString destination(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

bool fail(QString* error, const QString& path, const QString& why) {
    if (error)
        *error = failure(path, why);
    return false;
}

} // namespace

QString failure(const QString& path, const QString& why) {
    return QStringLiteral("Não foi possível gravar %1: %2").arg(QDir::toNativeSeparators(path), why);
}

QString refusal(const QString& path) {
    if (path.isEmpty())
        return QStringLiteral("nenhum arquivo informado");
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return QStringLiteral("é um atalho para um arquivo que não existe (%1)")
            .arg(QDir::toNativeSeparators(info.symLinkTarget()));
    if (info.isDir())
        return QStringLiteral("é uma pasta");
    if (info.exists() && !info.isFile())
        return QStringLiteral("não é um arquivo comum (um dispositivo, um FIFO ou um soquete)");
    const QFileInfo folder(QFileInfo(destination(path)).absolutePath());
    if (!folder.isDir())
        return QStringLiteral("a pasta %1 não existe").arg(QDir::toNativeSeparators(folder.filePath()));
    return {};
}

QString whyNotWritten(const QString& path, const std::function<bool(QIODevice&)>& writer) {
    if (const QString refused = refusal(path); !refused.isEmpty())
        return refused;
    QSaveFile file(destination(path));
    // never empty: an empty reason would read as success
    const auto why = [&file] {
        return file.error() != QFileDevice::NoError && !file.errorString().isEmpty()
                   ? file.errorString()
                   : QStringLiteral("a gravação falhou");
    };
    if (!file.open(QIODevice::WriteOnly))
        return why();
    // the toolkit's commit keeps a write that failed while flushing its buffer (a full disk) as a success and leaves
    // the file cut: the buffer is flushed and checked here first
    if (!writer(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = why();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return why();
    return {};
}

bool write(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error) {
    if (const QString why = whyNotWritten(path, writer); !why.isEmpty())
        return fail(error, path, why);
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error) {
    return write(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, error);
}

bool writeByPath(const QString& path, const std::function<bool(const QString&, QString&)>& writer, QString* error) {
    if (const QString refused = refusal(path); !refused.isEmpty())
        return fail(error, path, refused);
    const QFileInfo target(destination(path));
    QString temporaryPath;
    {
        // a name of our own beside the target, the file itself left for the writer to open
        QTemporaryFile reserved(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                QStringLiteral(".XXXXXX"));
        reserved.setAutoRemove(false);
        if (!reserved.open())
            return fail(error, path, reserved.errorString());
        temporaryPath = reserved.fileName();
    }
    QString why;
    const bool written = writer(temporaryPath, why);
    std::error_code code;
    if (written)
        std::filesystem::rename(std::filesystem::path(temporaryPath.toStdU16String()),
                                std::filesystem::path(target.absoluteFilePath().toStdU16String()), code);
    if (!written || code) {
        QFile::remove(temporaryPath);
        return fail(error, path, written ? QString::fromLocal8Bit(code.message()) : why);
    }
    return true;
}

} // namespace gi::WholeFile
