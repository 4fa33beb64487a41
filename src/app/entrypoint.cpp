#include "entrypoint.h"

#include "buildconfig.h"
#include "checkrunner.h"
#include "commandline.h"
#include "nativetext.h"
#include "platform.h"
#include "windowlibrary.h"

#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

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
    if (platform::showFatalError(caption, text) || !platform::hasDisplay())
        return;
    if (const WindowLibrary *gui = windowLibrary())
        gui->showFatalError(caption, text);
}

// A script reads standard error for the verdict's reasons: keep the toolkit's own
// diagnostics out of it unless they are serious.
void quietMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int runKestrune(int argc, char *argv[])
{
    // The list mode reads no settings and needs no display, so it comes before all else.
    if (argc > 1 && checklist::isCheckSwitch(argv[1])) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QFile::decodeName(argv[i]);
        return checklist::runCheck(arguments);
    }

    try {
        const QString tail = nativetext::fromNative(platform::commandLineTail(argc, argv));
        const QString entry = commandline::entryToOpen(tail);
        const bool windowed = tail.isEmpty() || !entry.isEmpty();

        // The command-line modes need QtCore only: no locale, no translations, no
        // pictures. The window library comes up only if a box has to be shown.
        if (!windowed) {
            qInstallMessageHandler(quietMessageHandler);
            return runCommandLine(tail);
        }

        if (!platform::hasDisplay()) {
            std::fprintf(stderr,
                         "ksv: no display available; the window cannot be shown. "
                         "Use the command line: ksv /a ALGORITHM /c CHECKSUM /f FILE\n");
            return -1;
        }
        const WindowLibrary *gui = windowLibrary();
        return gui ? gui->runWindowed(entry) : -1;
    } catch (const char *error) {
        showLastResort(error);
    } catch (...) {
        showLastResort(nullptr);
    }
    return -1;
}
