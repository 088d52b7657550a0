#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The demo database for a newcomer who installed the program and has no configuration yet: the demo generator
// fills a SQLite database in the user's data folder and a configuration pointing at it is written to the user's
// configuration folder, as ./run does in the build folder.
namespace DemoSetup {

// The demo generator beside the executable or on the PATH; empty when it is not installed.
QString findGenerator();

// $XDG_DATA_HOME/gestao-indicadores/demo.db
QString defaultDatabasePath();

// Called while the generator runs with the stage it last reported; false stops it.
using Progress = std::function<bool(const QString& stage)>;

// Runs `generator` (with `options` added) to create `database` and has it write `config` naming it (an existing
// database is kept and only the configuration written). Returns an empty text on success, else what went wrong; an
// existing configuration is never overwritten, and a stopped run leaves neither the database nor the configuration.
QString create(const QString& generator, const QString& database, const QString& config, const Progress& progress = {},
               const QStringList& options = {});

} // namespace DemoSetup
