#include "platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/sysmacros.h>
#endif

namespace platform {

namespace {

int signalPipe[2] = {-1, -1};
void (*terminationHandler)() = nullptr;

void onSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; the event loop picks the byte up.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

bool envSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

} // namespace

std::string commandLineTail(int argc, char *argv[])
{
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            tail += ' ';
        tail += argv[i];
    }
    return tail;
}

bool pathsContainSlash()
{
    return true;
}

std::string userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

void openLocalPath(const std::string &path)
{
    if (path.empty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool hasDisplay()
{
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("QT_QPA_PLATFORM");
}

void useHeadlessBackend()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

void showFatalError(const char *caption, const char *text)
{
    std::fprintf(stderr, "%s\n%s\n", caption, text);
    std::fflush(stderr);
    if (!hasDisplay() || QCoreApplication::instance())
        return;
    int argc = 1;
    char name[] = "ksv";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal"))
        return;
    QMessageBox box(QMessageBox::Critical, QString::fromLocal8Bit(caption),
                    QString::fromLocal8Bit(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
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

bool isOnRotationalDisk(const std::string &path)
{
#if defined(__linux__)
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // The block device's own folder holds the queue; a partition's lies in its parent.
    const std::string device = "/sys/dev/block/" + std::to_string(major(info.st_dev)) + ':'
        + std::to_string(minor(info.st_dev));
    for (const char *queue : {"/queue/rotational", "/../queue/rotational"}) {
        std::ifstream flag(device + queue);
        char value = 0;
        if (flag >> value)
            return value == '1';
    }
#else
    (void)path;
#endif
    return false;
}

} // namespace platform
