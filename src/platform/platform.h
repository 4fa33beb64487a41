#pragma once

#include <string>

// The few services that differ between operating systems. The interface uses plain C++
// types only, so that each implementation compiles on its own; texts are UTF-8.
namespace platform {

// The text that follows the program's name on the command line.
std::string commandLineTail(int argc, char *argv[]);

// True where file paths are written with "/", which the command-line grammar also uses
// to separate its switches.
bool pathsContainSlash();

// The current user's roaming application-data folder, empty when it cannot be found.
std::string userDataFolder();

// Opens a local path with the program the desktop associates with it; an empty path
// does nothing.
void openLocalPath(const std::string &path);

// False when no person can see a window: no display server is reachable and no
// windowing backend was chosen by the user.
bool hasDisplay();

// Chooses a windowing backend that needs no display; call before the application
// object exists.
void useHeadlessBackend();

// Shows the last-resort error box. Works without an application object.
void showFatalError(const char *caption, const char *text);

// Calls handler when the system asks the program to end (a termination signal, a
// logoff). Call once the application object exists; the handler must be thread-safe.
void installTerminationHandler(void (*handler)());

// True when the file or folder at path lies on a rotational (spinning) disk; false when it
// does not or the system cannot tell.
bool isOnRotationalDisk(const std::string &path);

} // namespace platform
