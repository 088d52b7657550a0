#pragma once

#include <QString>
#include <QStringList>

// The folders where the program looks for its configuration after the one beside the executable, one
// implementation per platform: config_folders_posix.cpp ($XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS) and
// config_folders_windows.cpp (%APPDATA%, then %PROGRAMDATA%).

// Every folder, the user's own first.
QStringList configFolders();
// The user's own folder, where the program writes the configuration it makes.
QString userConfigFolder();
// The folders as the help text names them, each ending in the program's folder.
QStringList configFolderHints();
