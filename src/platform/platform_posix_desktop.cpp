#include "platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// Apart from the rest of the layer, which is plain C++: the command line links no Qt.
namespace platform {

namespace {

int signalPipe[2] = {-1, -1};
void (*terminationHandler)() = nullptr;

void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; the event loop picks the byte up. A full pipe fails
    // the write, and the interrupted code must find its own errno afterwards.
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void openLocalPath(const std::string &path)
{
    if (path.empty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::string userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

void installTerminationHandler(void (*handler)())
{
    if (terminationHandler || !QCoreApplication::instance())
        return;
    if (::pipe(signalPipe) != 0)
        return;
    ::fcntl(signalPipe[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(signalPipe[1], F_SETFD, FD_CLOEXEC);
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    terminationHandler = handler;

    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], bytes, sizeof bytes);
        terminationHandler();
    });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

} // namespace platform
