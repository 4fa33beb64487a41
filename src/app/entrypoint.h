#pragma once

// Chooses the mode from the command line, runs it and returns the process exit code.
int runKestrune(int argc, char *argv[]);
