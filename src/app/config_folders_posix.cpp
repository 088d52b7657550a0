/*
 * Answers where configuration and user data live through Qt's standard locations, and whether a
 * file is open to other users through its mode bits.
 */
#include "config_folders.h"

#include <QFileInfo>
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

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool othersMayRead(const QString& file) {
    // Only the mode's last digit counts: 0644 is reported, 0640 is not.
    return QFileInfo(file).permissions().testFlag(QFileDevice::ReadOther);
}

QString howToMakePrivate() {
    return QStringLiteral("chmod 600");
}
