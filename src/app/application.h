#pragma once

// Runs the program with its command line; returns the process exit code.
int runApplication(int argc, char** argv);
