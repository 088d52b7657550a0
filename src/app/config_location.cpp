/*
 * Searches an ordered list of places for the configuration file and records each path it tries, so
 * that a failed search can be explained to the user. findConfiguration fills lookedAt in the form
 * configurationNotFoundMessage takes. The folder candidates and userConfigPath share one relative
 * path, so a file written to the latter is found by a later search unless an earlier candidate
 * exists.
 */
#include "config_location.h"

#include "app/config_folders.h"
#include "core/ini_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kRelativePath = QStringLiteral("gestao-indicadores/gestao-indicadores.INI");

// False for a folder too, so one that bears the file's name does not end the search.
bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

} // namespace

ConfigSearch findConfiguration(const QString& explicitPath, const QString& besideExecutable) {
    ConfigSearch search;
    if (!explicitPath.isEmpty()) {
        const QString path = QFileInfo(explicitPath).absoluteFilePath();
        search.lookedAt << path;
        // a named file is taken whatever it is: reading it then says why it is no configuration
        if (QFileInfo::exists(path))
            search.found = path;
        // There is no fallback: a wrong explicit path leaves found empty and itself as the only
        // entry in lookedAt.
        return search;
    }
    QStringList candidates{besideExecutable};
    for (const QString& folder : configFolders())
        candidates << QDir(folder).filePath(kRelativePath);
    for (const QString& path : candidates) {
        search.lookedAt << QDir::cleanPath(path);
        // The first hit wins, so lookedAt then ends with the found file.
        if (isFile(path)) {
            search.found = QDir::cleanPath(path);
            break;
        }
    }
    return search;
}

QString userConfigPath() {
    return QDir(userConfigFolder()).filePath(kRelativePath);
}

QString configurationNotFoundMessage(const QStringList& lookedAt) {
    QString text = QStringLiteral("Parâmetros de Configuração não encontrado.\n\nProcurado em:");
    for (const QString& path : lookedAt)
        text += QStringLiteral("\n") + QDir::toNativeSeparators(path);
    return text;
}

QString readablePasswordWarning(const QString& path) {
    // A file without a password returns here before its permissions are read.
    if (gi::IniFile(path).value(QStringLiteral("DataBase"), QStringLiteral("Senha")).isEmpty() || !othersMayRead(path))
        return {};
    return QStringLiteral("O arquivo de configuração %1 guarda a senha do banco de dados e pode ser lido por outros "
                          "usuários desta máquina.\n\nDeixe-o legível só por você (%2) ou tire dele a senha e "
                          "informe-a em GI_DB_PASSWORD.")
        .arg(QDir::toNativeSeparators(path), howToMakePrivate());
}
