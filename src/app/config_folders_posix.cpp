#include "config_folders.h"

#include <QStandardPaths>

QStringList configFolders() {
    return QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
}

QString userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QStringList configFolderHints() {
    return {QStringLiteral("$XDG_CONFIG_HOME/gestao-indicadores/"), QStringLiteral("/etc/xdg/gestao-indicadores/")};
}
