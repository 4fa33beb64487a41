#include "application.h"
#include "configstore.h"
#include "mainwindow.h"
#include "resources.h"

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

private:
    Application *app;
};

void TestStartup::firstStart()
{
    // Finish the first-start dialog as a user would, whenever one is shown.
    QTimer finisher;
    connect(&finisher, &QTimer::timeout, this, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            if (auto *next = dialog->findChild<QPushButton *>(QStringLiteral("buttonNext")))
                next->click();
        }
    });
    finisher.start(50);

    app->setProperty("AUTO_ADD", QStringLiteral("%1/abc.txt").arg(QDir::tempPath()));
    qInstallMessageHandler(recordMessages);
    app->initialize();
    qInstallMessageHandler(nullptr);
    finisher.stop();

    MainWindow *window = app->mainWindow;
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Kestrune"));
    QCOMPARE(QDir::currentPath(), dataDirectory());
    QCOMPARE(ConfigStore::instance().fileName(), dataDirectory() + QStringLiteral("/config/global.xml"));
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
    auto *out = window->findChild<QLineEdit *>(QStringLiteral("lineEditCheckSumOut"));
    QCOMPARE(out->text(), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));

    const QString language = ConfigStore::instance().value(ConfigKey::Language, QVariant()).toString();
    // The first-start dialog may replace the system's name by the entry it selects.
    QVERIFY2(language == QLocale::system().name() || language == QLatin1String("en_UK"), qPrintable(language));
}

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QDir(dataDirectory()).removeRecursively();
    // A first start that skips the splash screen's wait.
    QDir().mkpath(dataDirectory() + QStringLiteral("/config"));
    QFile settings(dataDirectory() + QStringLiteral("/config/global.xml"));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write("<Settings><DisableSplashScreen>true</DisableSplashScreen></Settings>");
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
