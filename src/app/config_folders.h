#pragma once

#include <QString>
#include <QStringList>

// The folders where the program looks for its configuration after the one beside the executable, one
// implementation per platform: config_folders_posix.cpp ($XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS) and
// config_folders_windows.cpp (%APPDATA%, then %PROGRAMDATA%); also where the user's own data goes, and whether
// other users may read a file.

// Every folder, the user's own first.
QStringList configFolders();
// The user's own folder, where the program writes the configuration it makes.
QString userConfigFolder();
// The folders as the help text names them, each ending in the program's folder.
QStringList configFolderHints();
// The user's own data folder (the demo database goes there): $XDG_DATA_HOME or %LOCALAPPDATA%.
QString userDataFolder();
// Whether users other than the file's owner may read it: its mode on POSIX, its access list on Windows.
bool othersMayRead(const QString& file);
// How the user makes a file readable by its owner alone, as the warning about a readable password says it.
QString howToMakePrivate();
