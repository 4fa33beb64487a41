#include "entrypoint.h"

#include "application.h"
#include "buildconfig.h"
#include "checkrunner.h"
#include "commandline.h"
#include "platform.h"
#include "resources.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <memory>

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
    platform::showFatalError("We are sorry, but an error has occurred", text);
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

    std::unique_ptr<Application> app;
    try {
        resources::registerImages();

        const QString tail = QString::fromStdString(platform::commandLineTail(argc, argv));
        const QString entry = commandline::entryToOpen(tail);
        const bool windowed = tail.isEmpty() || !entry.isEmpty();
        if (!windowed)
            qInstallMessageHandler(quietMessageHandler);
        if (!platform::hasDisplay()) {
            if (windowed) {
                std::fprintf(stderr,
                             "ksv: no display available; the window cannot be shown. "
                             "Use the command line: ksv /a ALGORITHM /c CHECKSUM /f FILE\n");
                return -1;
            }
            platform::useHeadlessBackend();
        }

        // The verdict needs no window; the toolkit's GUI comes up only if a message box
        // has to be shown, which keeps a script's start-up short.
        if (!windowed)
            return runCommandLine(tail);

        app = std::make_unique<Application>();

        if (!entry.isEmpty())
            app->setProperty("AUTO_ADD", entry);
        platform::installTerminationHandler(&Application::requestTermination);
        app->initialize();
        // A termination during start-up has already ended the loops it could reach.
        const int result = Application::terminationRequested() ? 0 : Application::exec();
        // The teardown still builds the hidden options dialog, whose form uses the pictures.
        app.reset();
        resources::releaseImages();
        return result;
    } catch (const char *error) {
        app.reset();
        showLastResort(error);
    } catch (...) {
        app.reset();
        showLastResort(nullptr);
    }
    return -1;
}
