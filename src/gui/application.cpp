#include "application.h"

#include "buildconfig.h"
#include "configstore.h"
#include "datadirectory.h"
#include "dialogstart.h"
#include "languagemanager.h"
#include "lookandfeel.h"
#include "mainwindow.h"
#include "resources.h"
#include "splashscreen.h"

#include <QDebug>
#include <QIcon>
#include <QLocale>
#include <QScreen>

#include <atomic>

namespace {

int argumentCount = 1;
char *argumentVector[] = {nullptr, nullptr};

// The toolkit keeps the vector; the name lives as long as the process.
int &argumentsNamed(const char *programName)
{
    argumentVector[0] = const_cast<char *>(programName);
    return argumentCount;
}

std::atomic_bool terminating = false;

// A stored opacity that is no number, or outside what the window menu offers (0.25 to 1),
// would leave the window invisible or undefined.
double usableOpacity(float stored)
{
    return stored >= 0.25f && stored <= 1.0f ? double(stored) : 1.0;
}

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/img/kestrune-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

Application::Application(const char *programName)
    : QApplication(argumentsNamed(programName), argumentVector)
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
    // Wayland's app id, and what taskbars match against the desktop entry.
    setDesktopFileName(QString::fromLatin1(buildconfig::desktopFileName));
    setWindowIcon(programIcon());
    // The closest built-in relative of the style the look was designed on.
    setStyle(QStringLiteral("Fusion"));

    ConfigStore &settings = ConfigStore::instance();
    settings.setFileName(prepareDataDirectory() + QStringLiteral("/config/global.xml"));
    settings.load();
    settingsLoaded = true;

    LanguageManager::instance()->loadLanguages();
    qDebug("languages loaded");

    applyLookAndFeel();

    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    if (settings.value(ConfigKey::WindowStayOnTop, configdefault::windowStayOnTop).toBool())
        flags |= Qt::WindowStaysOnTopHint;
    mainWindow = new MainWindow(nullptr, flags);
    mainWindow->setWindowTitle(applicationName());
    // Transparent until the stored opacity is applied: an end before that point (a
    // termination during the first-start dialog) leaves the stored opacity as it was.
    mainWindow->setWindowOpacity(0.0);

    if (settings.value(ConfigKey::IsFirstStart, configdefault::isFirstStart).toBool()) {
        const QString systemLanguage = QLocale::system().name();
        settings.setValue(ConfigKey::Language, systemLanguage);
        if (QGuiApplication::screens().size() == 1) {
            const QRect screenRect = QGuiApplication::primaryScreen()->geometry();
            mainWindow->move(screenRect.center() - mainWindow->rect().center());
        }
        {
            DialogStart dialog(mainWindow, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
            dialog.exec();
        }
        if (terminationRequested()) {
            // Ended by the system while the dialog waited: it comes back at the next start,
            // and the language it selected on its own is not kept. The window's teardown
            // marks the first start done, so it goes first.
            delete mainWindow;
            mainWindow = nullptr;
            settings.setValue(ConfigKey::Language, systemLanguage);
            settings.setValue(ConfigKey::IsFirstStart, true);
            return;
        }
    }
    if (terminationRequested())
        return;

    mainWindow->initialize();

    mainWindow->setWindowOpacity(0.0);
    mainWindow->show();

    if (!settings.value(ConfigKey::DisableSplashScreen, configdefault::disableSplashScreen).toBool()) {
        showSplashScreen(
            QStringLiteral("Version: ") + applicationVersion() + QLatin1Char('\n')
                + QString::fromUtf8(buildconfig::notice),
            resources::pixmap(QStringLiteral(":/img/splash.png"), mainWindow->devicePixelRatioF()));
    }

    qDebug("*success*initialization complete");

    mainWindow->setWindowOpacity(usableOpacity(
        settings.value(ConfigKey::WindowOpacity, configdefault::windowOpacity).toFloat()));
    setActiveWindow(mainWindow);
    mainWindow->raise();

    mainWindow->startTicking();

    mainWindow->openEntry(property("AUTO_ADD").toString());
}
