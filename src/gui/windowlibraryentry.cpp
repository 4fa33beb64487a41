#include "buildconfig.h"
#include "commandline.h"
#include "nativetext.h"
#include "windowlibrary.h"
#include "windowmodes.h"

#include <QtGlobal>

#include <cstdio>

namespace {

int runWindowedTail(const char *tail)
{
    return gui::runWindowed(commandline::entryToOpen(nativetext::fromNative(tail)));
}

// A script reads standard error for the verdict's reasons: keep the toolkit's own
// diagnostics out of it unless they are serious.
void quietMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void showBox(commandline::BoxIcon icon, const char *title, const char *text,
             commandline::BoxFormat format)
{
    qInstallMessageHandler(quietMessageHandler);
    gui::showCommandLineBox(icon, QString::fromUtf8(title), QString::fromUtf8(text),
                            format == commandline::BoxFormat::Rich ? Qt::RichText : Qt::PlainText);
}

} // namespace

// The one exported symbol of the window library; its name is WindowLibraryEntry.
extern "C" Q_DECL_EXPORT const WindowLibrary *kestruneWindowLibrary()
{
    static const WindowLibrary library = {
        WindowLibrary::CurrentInterfaceVersion,
        buildconfig::applicationVersion,
        &runWindowedTail,
        &showBox,
        &gui::showFatalError,
    };
    return &library;
}
