/*
 * Chooses what the process does. A check, sum, compare or verify switch as first argument goes
 * straight to its own runner, which gets the switch as its first element. Otherwise the tail of
 * the command line decides: an empty one, or one naming an existing entry, opens the window
 * through the window library, and any other gets a verdict. Exceptions from this second part end
 * in an error message and exit code -1.
 */
#include "entrypoint.h"

#include "buildconfig.h"
#include "checkmode.h"
#include "checkrunner.h"
#include "comparemode.h"
#include "verifymode.h"
#include "platform.h"
#include "summode.h"
#include "verdict.h"
#include "windowlibrary.h"

#include <cstdio>
#include <cstring>

namespace {

// size is that of the whole buffer; strncat adds the terminator itself, hence the 1 kept back.
// Text that does not fit is cut.
void appendBounded(char *buffer, std::size_t size, const char *text)
{
    const std::size_t used = std::strlen(buffer);
    if (used + 1 < size)
        std::strncat(buffer, text, size - used - 1);
}

void showLastResort(const char *errorText)
{
    char text[256] = "Error Type: ";
    if (errorText) {
        appendBounded(text, sizeof text, errorText);
        appendBounded(text, sizeof text, "\n\nIf you need help, please contact us at: ");
    } else {
        appendBounded(text, sizeof text, "unknown\n\nPlease contact us at: ");
    }
    appendBounded(text, sizeof text, buildconfig::supportEmail);
    const char caption[] = "We are sorry, but an error has occurred";
    // A true result from the platform ends it here; the window library is tried only where there
    // is a display.
    if (platform::showFatalError(caption, text) || !platform::hasDisplay())
        return;
    if (const WindowLibrary *gui = windowLibrary())
        gui->showFatalError(caption, text);
}

} // namespace

int runKestrune(int argc, char *argv[])
{
    // The list mode reads no settings and needs no display, so it comes before all else.
    if (argc > 1 && checklist::isCheckSwitch(argv[1]))
        return checklist::runCheck(std::vector<std::string>(argv + 1, argv + argc));
    if (argc > 1 && summing::isSumSwitch(argv[1]))
        return summing::runSum(std::vector<std::string>(argv + 1, argv + argc));
    if (argc > 1 && summing::isCompareSwitch(argv[1]))
        return summing::runCompare(std::vector<std::string>(argv + 1, argv + argc));
    if (argc > 1 && listfinder::isVerifySwitch(argv[1]))
        return listfinder::runVerify(std::vector<std::string>(argv + 1, argv + argc));

    try {
        const std::string tail = platform::commandLineTail(argc, argv);
        // The existence test comes before any parsing, so a tail that names a real entry opens it
        // even if it also reads as switches.
        const bool windowed = tail.empty() || commandline::tailNamesEntry(tail);

        // The verdict needs no Qt at all: no locale, no translations, no pictures. The
        // window library comes up only if a box has to be shown.
        if (!windowed)
            return commandline::runVerdict(tail, commandline::nativeGrammar());

        if (!platform::hasDisplay()) {
            std::fprintf(stderr,
                         "ksv: no display available; the window cannot be shown. "
                         "Use the command line: ksv /a ALGORITHM /c CHECKSUM /f FILE\n");
            return -1;
        }
        const WindowLibrary *gui = windowLibrary();
        return gui ? gui->runWindowed(tail.c_str()) : -1;
    } catch (const char *error) {
        showLastResort(error);
    } catch (...) {
        // Anything but a character string brings no text to show, so the message says "unknown".
        showLastResort(nullptr);
    }
    return -1;
}
