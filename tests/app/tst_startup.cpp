#include "application.h"
#include "buildconfig.h"
#include "configstore.h"
#include "mainwindow.h"
#include "resources.h"
#include "widgethelpers.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

QStringList debugLines;
// The current directory the test was started in.
QString startFolder;

void recordMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    debugLines << message;
}

QString dataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tarnwick/Kestrune");
}

} // namespace

// The windowed start-up on a first run, in process, on one offscreen screen.
class TestStartup : public QObject
{
    Q_OBJECT

public:
    explicit TestStartup(Application *application)
        : app(application)
    {
    }

private slots:
    void firstStart();
    void firstRunFile();
    void cleanupTestCase();

private:
    Application *app;
};

void TestStartup::firstStart()
{
    // Finish the first-start dialog as a user would, whenever one is shown.
    QTimer finisher;
    bool dialogSeen = false;
    bool windowVisibleDuringDialog = false;
    bool dialogHasIcon = false;
    connect(&finisher, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            windowVisibleDuringDialog |= app->mainWindow && app->mainWindow->isVisible();
            dialogHasIcon = !dialog->windowIcon().availableSizes().isEmpty();
            child<QPushButton>(dialog, "buttonNext")->click();
        }
    });
    finisher.start(50);

    app->setProperty("AUTO_ADD", QStringLiteral("%1/abc.txt").arg(QDir::tempPath()));
    qInstallMessageHandler(recordMessages);
    app->initialize();
    qInstallMessageHandler(nullptr);
    finisher.stop();

    QVERIFY(dialogSeen);
    QVERIFY(!windowVisibleDuringDialog);
    MainWindow *window = app->mainWindow;
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Kestrune"));
    // What the desktop matches windows to the menu entry with.
    QCOMPARE(QGuiApplication::desktopFileName(), QLatin1String(buildconfig::desktopFileName));
    QCOMPARE(QCoreApplication::arguments(), QStringList{QStringLiteral("ksv")});
    QVERIFY(window->windowIcon().availableSizes().contains(QSize(48, 48)));
    QVERIFY(dialogHasIcon);
    // The settings are given their folder; the current directory stays the caller's.
    QCOMPARE(QDir::currentPath(), startFolder);
    QCOMPARE(ConfigStore::instance().fileName(),
             dataDirectory() + QStringLiteral("/config/global.xml"));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (Qt::WindowType flag : {Qt::CustomizeWindowHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        QVERIFY(window->windowFlags().testFlag(flag));
    QCOMPARE(window->windowOpacity(), 1.0);

    // Centred on the one screen at the form's size, before the first start shrinks it to
    // its minimum; the division truncates.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(window->pos().x(), (screen.width() - 1) / 2 - (600 - 1) / 2);
    QCOMPARE(window->pos().y(), (screen.height() - 1) / 2 - (342 - 1) / 2);

    QCOMPARE(debugLines.indexOf(QStringLiteral("languages loaded")), 0);
    QVERIFY(debugLines.indexOf(QStringLiteral("*success*initialization complete")) > 0);

    // The file named on the command line is checked at once.
    auto *out = child<QLineEdit>(window, "lineEditCheckSumOut");
    QTRY_COMPARE(out->text(), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));

    // The system's name, stored first, gives way to the entry the first-start dialog
    // selects: English, as no translation is installed here.
    QCOMPARE(ConfigStore::instance().value(ConfigKey::Language, QVariant()).toString(),
             QStringLiteral("en_UK"));
}

void TestStartup::firstRunFile()
{
    // The window stores its state when it goes; the teardown does the same at the end.
    delete app->mainWindow;
    app->mainWindow = nullptr;
    QFile file(ConfigStore::instance().fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Keys appear in the order they were first written; the file held only the splash
    // switch and the opacity before. Without translations the first-start dialog selects
    // English.
    QCOMPARE(lines,
             (QStringList{
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<Settings version=\"1.1.6.2\">",
                 "  <DisableSplashScreen>true</DisableSplashScreen>", "  <Window>",
                 "    <Opacity>1</Opacity>", "    <RestoreLayout>false</RestoreLayout>",
                 "    <RestoreGeometry>false</RestoreGeometry>", "    <StayOnTop>false</StayOnTop>",
                 "  </Window>", "  <Language>en_UK</Language>", "  <VersionCheck>",
                 "    <Auto>true</Auto>", "  </VersionCheck>",
                 "  <IsFirstStart>false</IsFirstStart>", "</Settings>", ""}));
}

void TestStartup::cleanupTestCase()
{
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

int main(int argc, char *argv[])
{
    startFolder = QDir::currentPath();
    QStandardPaths::setTestModeEnabled(true);
    QDir(dataDirectory()).removeRecursively();
    // A first start that skips the splash screen's wait, with an unusable opacity.
    QDir().mkpath(dataDirectory() + QStringLiteral("/config"));
    QFile settings(dataDirectory() + QStringLiteral("/config/global.xml"));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    // An opacity below the window menu's smallest step would leave the window invisible.
    settings.write("<Settings><DisableSplashScreen>true</DisableSplashScreen>"
                   "<Window><Opacity>0.001</Opacity></Window></Settings>");
    settings.close();
    QFile abc(QDir::tempPath() + QStringLiteral("/abc.txt"));
    if (!abc.open(QIODevice::WriteOnly))
        return 1;
    abc.write("abc");
    abc.close();

    resources::registerImages();
    Application app;
    TestStartup test(&app);
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
