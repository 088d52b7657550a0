#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its configuration file. A file named on the command line wins; otherwise the file beside
// the executable (an installation that keeps it there works as it always did), then the user's configuration
// folder and the system's (config_folders.h: $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS, by default ~/.config and
// /etc/xdg; on Windows %APPDATA%, then %PROGRAMDATA%).
struct ConfigSearch {
    QString found;        // empty when no file exists
    QStringList lookedAt; // every place looked at, in order
};

// `explicitPath` is the --config value (may be empty); `besideExecutable` the file named after the executable.
ConfigSearch findConfiguration(const QString& explicitPath, const QString& besideExecutable);

// The user's own configuration file: gestao-indicadores/gestao-indicadores.INI in the user's configuration folder.
QString userConfigPath();

// The warning for a configuration file that holds the database password and that other users of the machine can
// read; empty when the file holds no password or only its owner (and group) can read it.
QString readablePasswordWarning(const QString& path);

// "Parâmetros de Configuração não encontrado." followed by the places looked at.
QString configurationNotFoundMessage(const QStringList& lookedAt);
