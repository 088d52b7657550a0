#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small tmpfs mounted for a test with every page taken by a filler file, so that not one byte of a file written
// there fits (or only the few kilobytes left free); unmounted when it goes. Mounting needs root: error() then says why
// there is none, for the test to skip.
class FullFilesystem {
public:
    FullFilesystem();
    ~FullFilesystem();
    FullFilesystem(const FullFilesystem&) = delete;
    FullFilesystem& operator=(const FullFilesystem&) = delete;

    // Empty when the filesystem is mounted and full.
    const QString& error() const { return m_error; }
    QString path() const { return m_mountPoint; }
    QString filePath(const QString& name) const;
    // Writes `bytes` to `name` before the filesystem is filled (a file that was there before the disk filled up).
    // Only before fill().
    bool put(const QString& name, const QByteArray& bytes) const;
    // Takes every free page but the last `leaveFree` bytes (whole pages of 4,096).
    bool fill(qint64 leaveFree = 0);
    // The files on it, hidden ones too, but the filler.
    QStringList files() const;

private:
    QTemporaryDir m_dir;
    QString m_mountPoint;
    QString m_error;
    bool m_mounted = false;
};
