#include "windowlibrary.h"

#include "librarylink.h"

#include <cstdio>

const WindowLibrary *windowLibrary()
{
    static std::string error;
    static const WindowLibrary *library = loadProgramLibrary<WindowLibrary>(
        "kestrune-gui", WindowLibraryEntry, error);
    if (!library) {
        std::fprintf(stderr, "ksv: cannot load the window library: %s\n", error.c_str());
        std::fflush(stderr);
    }
    return library;
}
