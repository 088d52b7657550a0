#include "demo_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace DemoSetup {
namespace {

const QString kGenerator = QStringLiteral("gestao-indicadores-demo");

QString configurationText(const QString& database) {
    return QStringLiteral("[Mascaras]\n"
                          "Skin=0\n"
                          "Data_gravacao=yyyy-mm-dd\n"
                          "Data_display=dd/mm/yyyy\n"
                          "\n"
                          "[DataBase]\n"
                          "Protocolo=sqlite-3\n"
                          "Host=\n"
                          "Porta=\n"
                          "Banco_de_Dados=%1\n"
                          "Usuario=\n"
                          "Senha=\n")
        .arg(database);
}

} // namespace

QString findGenerator() {
    const QString beside = QStandardPaths::findExecutable(kGenerator, {QCoreApplication::applicationDirPath()});
    return beside.isEmpty() ? QStandardPaths::findExecutable(kGenerator) : beside;
}

QString defaultDatabasePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("gestao-indicadores/demo.db"));
}

QString create(const QString& generator, const QString& database, const QString& config,
               const std::function<void()>& waiting, const QStringList& options) {
    if (QFileInfo::exists(config))
        return QStringLiteral("A configuração %1 já existe.").arg(QDir::toNativeSeparators(config));
    if (!QDir().mkpath(QFileInfo(database).absolutePath()) || !QDir().mkpath(QFileInfo(config).absolutePath()))
        return QStringLiteral("Não foi possível criar as pastas de %1 e %2.")
            .arg(QDir::toNativeSeparators(database), QDir::toNativeSeparators(config));

    if (!QFileInfo::exists(database)) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(generator, QStringList{QStringLiteral("--out"), database} + options);
        if (!process.waitForStarted())
            return QStringLiteral("Não foi possível executar %1: %2").arg(generator, process.errorString());
        while (!process.waitForFinished(100))
            if (waiting)
                waiting();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QStringLiteral("O gerador do banco de demonstração falhou:\n%1")
                .arg(QString::fromUtf8(process.readAll()).trimmed().right(2000));
    }

    QSaveFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(configurationText(database).toUtf8()) < 0 || !file.commit())
        return QStringLiteral("Não foi possível gravar %1: %2")
            .arg(QDir::toNativeSeparators(config), file.errorString());
    return {};
}

} // namespace DemoSetup
