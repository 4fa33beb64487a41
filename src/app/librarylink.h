#pragma once

#include "buildconfig.h"
#include "platform.h"

#include <cstring>
#include <string>

// Loads one of the program's own libraries on demand and returns what its entry function
// gives: a structure that starts with the int interfaceVersion and the const char *
// applicationVersion it was built with. Null, with the reason in error, when the library
// is missing or does not belong to this program.
template <typename Library>
const Library *loadProgramLibrary(const char *baseName, const char *entryName, std::string &error)
{
    void *handle = platform::loadLibrary(baseName, error);
    if (!handle)
        return nullptr;
    auto *entry = reinterpret_cast<const Library *(*)()>(
        platform::librarySymbol(handle, entryName, error));
    if (!entry)
        return nullptr;
    const Library *library = entry();
    // Loaded from another build, its functions may not take what this program passes.
    if (!library || library->interfaceVersion != Library::CurrentInterfaceVersion
        || std::strcmp(library->applicationVersion, buildconfig::applicationVersion) != 0) {
        error = std::string("the library is not from version ") + buildconfig::applicationVersion
            + " of the program";
        return nullptr;
    }
    return library;
}
