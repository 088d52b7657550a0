#pragma once

#include <QStringList>

// `gestao-indicadores export`: drives the program's own windows without a screen, from the command line, and writes
// what the current window shows. Returns the exit code: 0 success, 2 unusable arguments, 3 identification or
// connection failure, 4 a database error was shown during the run.
int runAutomation(const QStringList& arguments);

// `gestao-indicadores painel`: the goals panel of a company and month, written as JSON, CSV, PNG or PDF, with the
// same login and exit codes as `export`, and 5 with --fail-on-red when a tile is red. With `report`,
// `gestao-indicadores relatorio`: the month's report as a PDF.
int runPanelCommand(const QStringList& arguments, bool report);

// The arguments with every "--option=value" split into "--option" and "value", so that both forms work.
QStringList splitOptionValues(const QStringList& arguments);

// The text of `--help`.
QString automationHelp();

// Standard error of the command carries the run's own messages and errors only, not the toolkit's notices.
void quietToolkitNotices();
