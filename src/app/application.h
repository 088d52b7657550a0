#pragma once

class QString;

// Runs the program with its command line; returns the process exit code.
int runApplication(int argc, char** argv);

// Ends the program at once on SIGTERM or SIGINT, whatever it is doing. The Firebird client library takes both
// signals for a shutdown of its own that waits for its calls, so a program blocked in one ignored them; called at
// start and again after connecting, in case the client library replaced the handler when it started.
void endOnTermination();

// The configuration file of the program: the executable's name with ".INI", beside it.
QString defaultConfigPath();
