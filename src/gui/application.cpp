#include "application.h"

#include "buildconfig.h"
#include "configstore.h"
#include "datadirectory.h"
#include "dialogstart.h"
#include "languagemanager.h"
#include "lookandfeel.h"
#include "mainwindow.h"
#include "splashscreen.h"

#include <QDebug>
#include <QLocale>
#include <QScreen>

#include <atomic>

namespace {

int argumentCount = 0;
char emptyArgument[] = "";
char *argumentVector[] = {emptyArgument, nullptr};

std::atomic_bool terminating = false;

// A stored opacity that is no number, or outside what the window menu offers, would leave
// the window invisible or undefined.
double usableOpacity(float stored)
{
    return stored > 0.0f && stored <= 1.0f ? double(stored) : 1.0;
}

} // namespace

Application::Application()
    : QApplication(argumentCount, argumentVector)
{
}

Application::~Application()
{
    if (settingsLoaded)
        ConfigStore::instance().save();
    delete mainWindow;
    mainWindow = nullptr;
    LanguageManager::destroy();
}

void Application::requestTermination()
{
    terminating = true;
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool Application::terminationRequested()
{
    return terminating;
}

void Application::initialize()
{
    setApplicationName(QString::fromLatin1(buildconfig::applicationName));
    setApplicationVersion(QString::fromLatin1(buildconfig::applicationVersion));
    setOrganizationName(QString::fromLatin1(buildconfig::organizationName));
    setOrganizationDomain(QString::fromLatin1(buildconfig::organizationDomain));
    // The closest built-in relative of the style the look was designed on.
    setStyle(QStringLiteral("Fusion"));

    prepareDataDirectory();

    ConfigStore &settings = ConfigStore::instance();
    settings.setFileName(QStringLiteral("global"));
    settings.load();
    settingsLoaded = true;

    LanguageManager::instance()->loadLanguages();
    qDebug("languages loaded");

    applyLookAndFeel();

    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    if (settings.value(ConfigKey::WindowStayOnTop, false).toBool())
        flags |= Qt::WindowStaysOnTopHint;
    mainWindow = new MainWindow(nullptr, flags);
    mainWindow->setWindowTitle(applicationName());
    // Transparent until the stored opacity is applied: an end before that point (a
    // termination during the first-start dialog) leaves the stored opacity as it was.
    mainWindow->setWindowOpacity(0.0);

    if (settings.value(ConfigKey::IsFirstStart, true).toBool()) {
        settings.setValue(ConfigKey::Language, QLocale::system().name());
        if (QGuiApplication::screens().size() == 1) {
            const QRect screenRect = QGuiApplication::primaryScreen()->geometry();
            mainWindow->move(screenRect.center() - mainWindow->rect().center());
        }
        DialogStart dialog(mainWindow, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        dialog.exec();
    }
    if (terminationRequested())
        return;

    mainWindow->initialize();

    mainWindow->setWindowOpacity(0.0);
    mainWindow->show();

    if (!settings.value(ConfigKey::DisableSplashScreen, false).toBool()) {
        showSplashScreen(QStringLiteral("Version: ") + applicationVersion() + QLatin1Char('\n')
                             + QString::fromUtf8(buildconfig::notice),
                         QPixmap(QStringLiteral(":/img/splash.png")));
    }

    qDebug("*success*initialization complete");

    mainWindow->setWindowOpacity(
        usableOpacity(settings.value(ConfigKey::WindowOpacity, 1).toFloat()));
    setActiveWindow(mainWindow);
    mainWindow->raise();

    QObject::connect(&mainWindow->timer, &QTimer::timeout, mainWindow, &MainWindow::timerUpdate);
    mainWindow->timer.setInterval(200);
    mainWindow->timer.start();

    mainWindow->calculateChecksum(property("AUTO_ADD").toString());
}
