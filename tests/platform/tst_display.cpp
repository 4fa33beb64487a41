/*
 * Checks platform::hasDisplay against servers that the test starts itself: a Wayland socket, an
 * X11 socket and a TCP port standing for a forwarded display. initTestCase starts them once and
 * turns their addresses into the values that hasDisplay_data puts into its rows. Before each row
 * init clears the four variables, the row sets only those it names, and cleanupTestCase puts the
 * caller's environment back.
 */
#include "platform.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// Whether a box may be opened: only where a display server accepts a connection.
class TestDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void hasDisplay_data();
    void hasDisplay();

private:
    QTemporaryDir runtime;
    QLocalServer wayland;
    QLocalServer x11;
    QTcpServer forwarded;
    QString x11Display;
    QString forwardedDisplay;
    QString goneDisplay;
    // Values in the order of Names; cleanupTestCase pairs the two by index.
    QByteArrayList saved;
};

namespace {

const char *const Names[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};

} // namespace

void TestDisplay::initTestCase()
{
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, which cleanupTestCase tells apart.
    for (const char *name : Names)
        saved << qgetenv(name);
    QVERIFY(runtime.isValid());
    QVERIFY(wayland.listen(runtime.filePath(QStringLiteral("wayland-test"))));
    // A display number of this process's own, in Linux's abstract socket namespace, where
    // the X libraries look first.
    const int number = 20000 + int(QCoreApplication::applicationPid() % 10000);
    // Socket options take effect at listen, so they are set first.
    x11.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QVERIFY(x11.listen(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)));
    x11Display = QStringLiteral(":%1").arg(number);

    // As ssh forwards a display: TCP port 6000 + number on the local host.
    for (int tried = 0; tried < 100 && !forwarded.isListening(); ++tried)
        forwarded.listen(QHostAddress::LocalHost, quint16(6000 + number + tried));
    QVERIFY(forwarded.isListening());
    // A display number is the port less 6000: port 26123 becomes localhost:20123.0, where the last
    // 0 is the screen. With number at most 29999 and 99 further tries, ports end at 36098, within
    // quint16.
    forwardedDisplay = QStringLiteral("localhost:%1.0").arg(forwarded.serverPort() - 6000);
    // This server only finds a port that is free. It closes when the function returns, so
    // goneDisplay then names a port where nothing of this test listens.
    QTcpServer gone;
    for (int tried = 1; tried < 100 && !gone.isListening(); ++tried)
        gone.listen(QHostAddress::LocalHost, quint16(forwarded.serverPort() + tried));
    QVERIFY(gone.isListening());
    goneDisplay = QStringLiteral("127.0.0.1:%1").arg(gone.serverPort() - 6000);
}

void TestDisplay::init()
{
    // Without this a variable set by one row would still be there for the next and could turn its
    // result.
    for (const char *name : Names)
        qunsetenv(name);
}

void TestDisplay::cleanupTestCase()
{
    for (int i = 0; i < saved.size(); ++i) {
        if (saved[i].isNull())
            qunsetenv(Names[i]);
        else
            qputenv(Names[i], saved[i]);
    }
}

void TestDisplay::hasDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("expected");

    const QString run = QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path();
    const QString x = QStringLiteral("DISPLAY=") + x11Display;
    QTest::newRow("nothing") << QStringList() << false;
    QTest::newRow("X11 server") << QStringList{x} << true;
    QTest::newRow("X11 server, screen 0") << QStringList{x + ".0"} << true;
    // Display 97 stands for one without a server; a real server there would make this row fail.
    QTest::newRow("X11, stale") << QStringList{"DISPLAY=:97"} << false;
    QTest::newRow("X11 forwarded") << QStringList{"DISPLAY=" + forwardedDisplay} << true;
    QTest::newRow("X11 forwarded, gone") << QStringList{"DISPLAY=" + goneDisplay} << false;
    // The number does not fit into 32 bits, so an overflow must not wrap round to some usable
    // port.
    QTest::newRow("X11, number too large") << QStringList{"DISPLAY=localhost:99999999999"} << false;
    QTest::newRow("X11, garbage") << QStringList{"DISPLAY=nonsense"} << false;
    QTest::newRow("Wayland server") << QStringList{"WAYLAND_DISPLAY=wayland-test", run} << true;
    // A full path needs no runtime folder, so run is left out here, unlike in the row above.
    QTest::newRow("Wayland server by path")
        << QStringList{"WAYLAND_DISPLAY=" + runtime.filePath("wayland-test")} << true;
    QTest::newRow("Wayland, stale") << QStringList{"WAYLAND_DISPLAY=wayland-97", run} << false;
    QTest::newRow("Wayland, no runtime folder")
        << QStringList{"WAYLAND_DISPLAY=wayland-test"} << false;
    QTest::newRow("stale Wayland, X11 server")
        << QStringList{"WAYLAND_DISPLAY=wayland-97", run, x} << true;
    QTest::newRow("offscreen chosen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
    QTest::newRow("xcb chosen, stale")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:97"} << false;
    // The platform chosen decides which server counts: the Wayland socket accepts connections, yet
    // xcb cannot use it.
    QTest::newRow("xcb chosen, Wayland only")
        << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-test", run} << false;
    QTest::newRow("xcb with options") << QStringList{"QT_QPA_PLATFORM=xcb:nograb", x} << true;
    // One usable entry in the list is enough, even if it is not the first.
    QTest::newRow("list, second usable")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=wayland-97", run, x} << true;
    QTest::newRow("list, none usable")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:97"} << false;
}

void TestDisplay::hasDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, expected);
    // Splits at the first equals sign only, so a value may hold further ones.
    for (const QString &entry : environment)
        qputenv(qPrintable(entry.section(QLatin1Char('='), 0, 0)),
                entry.section(QLatin1Char('='), 1).toLocal8Bit());
    QCOMPARE(platform::hasDisplay(), expected);
}

QTEST_GUILESS_MAIN(TestDisplay)
#include "tst_display.moc"
