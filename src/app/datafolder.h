#pragma once

#include <string>

// Where the program keeps its data (settings, keys): the one rule, in plain C++, for the
// window and the command line alike. Folders are in the system's own form.
namespace datafolder {

// True when the program's folder holds a "portable" or "portable.txt" entry: the data
// then lives beside the program.
bool isPortable(const std::string &programFolder);

// The program's folder in portable use, else "Tarnwick/Kestrune" below the user's
// configuration folder (below the current folder when that is unknown).
std::string dataFolder(const std::string &programFolder, const std::string &userFolder);

} // namespace datafolder
