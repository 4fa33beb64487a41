#include "buildconfig.h"
#include "windowlibrary.h"
#include "windowmodes.h"

#include <QtGlobal>

// The one exported symbol of the window library; its name is WindowLibraryEntry.
extern "C" Q_DECL_EXPORT const WindowLibrary *kestruneWindowLibrary()
{
    static const WindowLibrary library = {
        WindowLibrary::CurrentInterfaceVersion,
        buildconfig::applicationVersion,
        &gui::runWindowed,
        &gui::showCommandLineBox,
        &gui::showFatalError,
    };
    return &library;
}
