#pragma once

#include <functional>
#include <string>

// The services of the platform layer that the desktop part needs and that, under POSIX,
// need QtCore or the GUI: they live in kestrune_platform_desktop, which the command line
// does not link. Texts and paths as in platform.h.
namespace platform {

// The current user's roaming application-data folder, empty when it cannot be found.
std::string userDataFolder();

// Opens a local path (the system's bytes, UTF-8 or not) with the program the desktop
// associates with it; an empty path does nothing. Calls done, when given, with whether a
// program took it: at once, or on the application's thread once the desktop's opener has
// said.
void openLocalPath(const std::string &path, std::function<void(bool opened)> done = {});

// Calls handler when the system asks the program to end (a termination signal, a
// logoff). Call once the application object exists; the handler must be thread-safe.
void installTerminationHandler(void (*handler)());

} // namespace platform
