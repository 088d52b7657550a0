#pragma once

class QString;

// Runs the program with its command line; returns the process exit code.
int runApplication(int argc, char** argv);

// The configuration file of the program: the executable's name with ".INI", beside it.
QString defaultConfigPath();
