#include "buildconfig.h"
#include "checkmode.h"
#include "checkrunner.h"
#include "nativetext.h"

#include <QStringList>

namespace {

int runCheckArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << nativetext::fromNative(argv[i]);
    return checklist::runCheck(arguments);
}

} // namespace

// The one exported symbol of the list library; its name is CheckLibraryEntry.
extern "C" Q_DECL_EXPORT const CheckLibrary *kestruneCheckLibrary()
{
    static const CheckLibrary library = {
        CheckLibrary::CurrentInterfaceVersion,
        buildconfig::applicationVersion,
        &runCheckArguments,
    };
    return &library;
}
