#include "platform_desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <functional>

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

namespace {

// The file: address of the path's bytes: a byte that is not part of UTF-8 becomes an escape
// of its own, which whatever opens the address turns back into the same byte.
QUrl localUrl(const std::string &path)
{
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes)
        return QUrl::fromLocalFile(text);
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(QString::fromLatin1(bytes.toPercentEncoding("/")), QUrl::TolerantMode);
    return url;
}

// The opener of a desktop session, which says by its exit status whether a program took
// the address; empty elsewhere (no display server, a test's offscreen screen).
QString sessionOpener()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland"))
        return {};
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

} // namespace

void openLocalPath(const std::string &path, std::function<void(bool opened)> done)
{
    if (path.empty())
        return;
    const QUrl url = localUrl(path);
    const QString opener = sessionOpener();
    if (opener.isEmpty()) {
        const bool opened = QDesktopServices::openUrl(url);
        if (done)
            done(opened);
        return;
    }
    // Where no program is set for folders, xdg-open starts and fails with a status of its
    // own, which QDesktopServices, starting it detached, never sees.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, done](int code, QProcess::ExitStatus status) {
                         if (done)
                             done(status == QProcess::NormalExit && code == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, done](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         if (done)
                             done(false);
                         process->deleteLater();
                     });
    process->start(opener, {QString::fromLatin1(url.toEncoded())});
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
