/*
 * Makes a disk-full condition by mounting a 64 KB tmpfs inside a temporary directory and writing a
 * hidden filler file until nothing more fits. The constructor only mounts; a test puts its own
 * files next and then calls fill().
 */
#include "full_filesystem.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

const QString kFiller = QStringLiteral(".filler");

} // namespace

FullFilesystem::FullFilesystem() : m_mountPoint(m_dir.filePath(QStringLiteral("small"))) {
    if (!QDir().mkpath(m_mountPoint)) {
        m_error = QStringLiteral("cannot make %1").arg(m_mountPoint);
        return;
    }
    QProcess mount;
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", m_mountPoint});
    m_mounted = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    if (!m_mounted)
        m_error = QStringLiteral("mounting a small tmpfs is not permitted here (the test needs root): %1")
                      .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed());
}

// The unmount comes before the members are destroyed, so m_dir can then remove a directory that is
// no longer a mount point.
FullFilesystem::~FullFilesystem() {
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {m_mountPoint});
}

QString FullFilesystem::filePath(const QString& name) const {
    return QDir(m_mountPoint).filePath(name);
}

bool FullFilesystem::put(const QString& name, const QByteArray& bytes) const {
    QFile file(filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool FullFilesystem::fill(qint64 leaveFree) {
    QFile filler(filePath(kFiller));
    // Without a buffer, each write reports at once whether its bytes fitted.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // whole pages first, then byte by byte into the last one
    for (const qsizetype size : {4096, 1}) {
        const QByteArray block(size, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    // the filler then holds whole pages: cutting it frees as many
    return filler.size() > leaveFree && filler.resize(filler.size() - leaveFree);
}

QStringList FullFilesystem::files() const {
    QStringList names = QDir(m_mountPoint).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeAll(kFiller);
    return names;
}
