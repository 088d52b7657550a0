/*
 * Sets up a demo database and the configuration that points at it. create has two paths: with no
 * database yet it runs the external generator, which writes both files, and with a database
 * already present it writes only the configuration itself. Each failure comes back as a text for
 * the user, and an empty text means success.
 */
#include "demo_setup.h"

#include "app/config_folders.h"
#include "core/db/connection.h"
#include "core/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace DemoSetup {
namespace {

const QString kGenerator = QStringLiteral("gestao-indicadores-demo");

} // namespace

QString findGenerator() {
    // Given a folder list, findExecutable searches only there; the second call, without one,
    // searches the PATH.
    const QString beside = QStandardPaths::findExecutable(kGenerator, {QCoreApplication::applicationDirPath()});
    return beside.isEmpty() ? QStandardPaths::findExecutable(kGenerator) : beside;
}

QString defaultDatabasePath() {
    return QDir(userDataFolder()).filePath(QStringLiteral("gestao-indicadores/demo.db"));
}

QString create(const QString& generator, const QString& database, const QString& config, const Progress& progress,
               const QStringList& options) {
    // Checked before anything is created, so a refusal leaves the disk as it was.
    if (QFileInfo::exists(config))
        return QStringLiteral("A configuração %1 já existe.").arg(QDir::toNativeSeparators(config));
    if (!QDir().mkpath(QFileInfo(database).absolutePath()) || !QDir().mkpath(QFileInfo(config).absolutePath()))
        return QStringLiteral("Não foi possível criar as pastas de %1 e %2.")
            .arg(QDir::toNativeSeparators(database), QDir::toNativeSeparators(config));

    if (!QFileInfo::exists(database)) {
        // the generator writes the configuration once the database is complete
        QProcess process;
        process.start(generator,
                      QStringList{QStringLiteral("--out"), database, QStringLiteral("--write-ini"), config} + options);
        if (!process.waitForStarted())
            return QStringLiteral("Não foi possível executar %1: %2").arg(generator, process.errorString());
        QByteArray said; // its stages, one per line on standard error
        // Each wait that times out after 100 ms returns false and runs the body, so progress is
        // asked about ten times a second, even when the generator has said nothing new.
        while (!process.waitForFinished(100)) {
            said += process.readAllStandardError();
            // Splitting an empty text still gives one empty element, so constLast() is valid
            // before the first output.
            const QList<QByteArray> lines = said.trimmed().split('\n');
            if (progress && !progress(QString::fromUtf8(lines.constLast()).trimmed())) {
                process.kill();
                // The killed process must be gone before its partial file is removed, since it
                // could still hold or write it.
                process.waitForFinished();
                // the generator fills "<database>.partial" and renames it at the end: nothing is left behind
                QFile::remove(database + QStringLiteral(".partial"));
                return QStringLiteral("A criação do banco de demonstração foi cancelada.");
            }
        }
        // Picks up what was written after the last poll, often the very error to be shown below.
        said += process.readAllStandardError();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QStringLiteral("O gerador do banco de demonstração falhou:\n%1")
                .arg(QString::fromUtf8(said).trimmed().right(2000));
        return {};
    }
    // The database was already there, so the generator is not run and its options go unused.
    gi::ConnectionSettings settings;
    settings.protocol = QStringLiteral("sqlite-3");
    settings.database = database;
    QString error;
    gi::WholeFile::write(config, gi::configurationText(settings).toUtf8(), &error);
    return error;
}

} // namespace DemoSetup
