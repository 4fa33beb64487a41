#include "windowlibrary.h"

#include "buildconfig.h"
#include "platform.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The library beside the program and what its entry function gives; null, with the reason
// in error, when it is missing or does not belong to this program.
const WindowLibrary *load(std::string &error)
{
    void *handle = platform::loadLibrary("kestrune-gui", error);
    if (!handle)
        return nullptr;
    auto *entry = reinterpret_cast<const WindowLibrary *(*)()>(
        platform::librarySymbol(handle, WindowLibraryEntry, error));
    if (!entry)
        return nullptr;
    const WindowLibrary *library = entry();
    // Loaded from another build, its functions may not take what this program passes.
    if (!library || library->interfaceVersion != WindowLibrary::CurrentInterfaceVersion
        || std::strcmp(library->applicationVersion, buildconfig::applicationVersion) != 0) {
        error = std::string("the library is not from version ") + buildconfig::applicationVersion
            + " of the program";
        return nullptr;
    }
    return library;
}

} // namespace

const WindowLibrary *windowLibrary()
{
    static std::string error;
    static const WindowLibrary *library = load(error);
    if (!library) {
        std::fprintf(stderr, "ksv: cannot load the window library: %s\n", error.c_str());
        std::fflush(stderr);
    }
    return library;
}
