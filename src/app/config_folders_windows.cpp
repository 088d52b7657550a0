#include "config_folders.h"

#include <QDir>
#include <QFileInfo>

// Qt reads a file's access list for QFileInfo::permissions() only while this is above zero
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;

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

QString userDataFolder() {
    return fromEnvironment("LOCALAPPDATA", QDir::homePath() + QStringLiteral("/AppData/Local"));
}

bool othersMayRead(const QString& file) {
    // without the access list, Qt reports every file as readable by everyone
    ++qt_ntfs_permission_lookup;
    const bool everyone = QFileInfo(file).permissions().testFlag(QFileDevice::ReadOther);
    --qt_ntfs_permission_lookup;
    return everyone;
}

QString howToMakePrivate() {
    return QStringLiteral("em Propriedades, Segurança");
}
