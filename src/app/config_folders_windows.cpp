#include "config_folders.h"

#include <QDir>

namespace {

// a folder named by the environment; Windows always sets these two
QString fromEnvironment(const char* variable, const QString& otherwise) {
    const QString folder = qEnvironmentVariable(variable);
    return QDir::fromNativeSeparators(folder.isEmpty() ? otherwise : folder);
}

} // namespace

QStringList configFolders() {
    return {userConfigFolder(), fromEnvironment("PROGRAMDATA", QStringLiteral("C:/ProgramData"))};
}

QString userConfigFolder() {
    return fromEnvironment("APPDATA", QDir::homePath() + QStringLiteral("/AppData/Roaming"));
}

QStringList configFolderHints() {
    return {QStringLiteral("%APPDATA%\\gestao-indicadores\\"), QStringLiteral("%PROGRAMDATA%\\gestao-indicadores\\")};
}
