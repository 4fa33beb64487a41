/*
 * Runs VersionCheck end to end against a small HTTP server on the local machine and checks what a
 * user would notice. A test sets up the server, the stored settings and the answer to give, then
 * calls startCheck(), and the check starts once the event loop runs. While the test waits, a timer
 * lets dismissBox() copy any modal box into boxes and click the answer. Most tests wait for the
 * checker's debug line and then compare boxes, the server's request lines, the stored time stamp
 * and the opened addresses. init() resets this shared state before every data row.
 */
#include "versioncheck.h"

#include "buildconfig.h"
#include "configstore.h"
#include "urlrecorder.h"
#include "widgethelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <memory>

namespace {

// Guards checkMessages, because Qt may call a message handler from any thread that logs.
QMutex messageMutex;
QStringList checkMessages;
// Set by initTestCase() when recordMessage() is installed; messages that are neither dropped nor
// recorded go on to this handler.
QtMessageHandler previousHandler = nullptr;

// Keeps the checker's own debug lines so a test can see exactly which were written.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform reports this for every box shown.
    if (type == QtWarningMsg
        && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    // Both the type and the phrase have to match. A warning that mentions the version check is
    // still passed on and stays visible in the test output.
    if (type == QtDebugMsg && message.contains(QLatin1String("version check"))) {
        QMutexLocker locker(&messageMutex);
        checkMessages.append(message);
        return;
    }
    previousHandler(type, context, message);
}

// Returns a copy and leaves the list as it is, which QTRY_COMPARE relies on because it evaluates
// the call again and again while it waits. Emptying the list is left to clearMessages().
QStringList takeMessages()
{
    QMutexLocker locker(&messageMutex);
    return checkMessages;
}

void clearMessages()
{
    QMutexLocker locker(&messageMutex);
    checkMessages.clear();
}

// Tests compare the whole message list with one of these lines, so a second line or a line of the
// other kind fails them too.
const QString successLine = QStringLiteral("*success*version check successful");
const QString failureLine = QStringLiteral("*fail*version check failed");
// A valid stamp long past. init() stores it so that automatic checks are due, and finding it
// unchanged afterwards shows that a check did not record itself.
const QString oldStamp = QStringLiteral("01.01.2000");

// Pads day and month to two digits and the year to four, so day 7 of month 3 starts with "07.03.".
// Locale settings have no influence on the result.
QString stampFor(const QDate &date)
{
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString storedStamp()
{
    return ConfigStore::instance().value(ConfigKey::VersionCheckTimeStamp, QVariant()).toString();
}

// Names the buttons the tests expect; a different one shows up as "other" in a failed comparison.
QString buttonName(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return QStringLiteral("Ok");
    case QMessageBox::Yes:
        return QStringLiteral("Yes");
    case QMessageBox::No:
        return QStringLiteral("No");
    default:
        return QStringLiteral("other");
    }
}

// A port nobody listens on.
QString refusedAddress()
{
    // listen() without a port takes a free one from the system. Closing the server again leaves a
    // port number where a connection is refused at once. The result is empty if listening failed,
    // which callers check before they use it.
    QTcpServer unused;
    if (!unused.listen(QHostAddress::LocalHost))
        return QString();
    const quint16 port = unused.serverPort();
    unused.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// The new-version box's informative text; an empty log stands for a box without a link.
QString informativeFor(const QString &changes, const QString &log)
{
    // The address appears twice, as link target and as visible text. Nothing is escaped here, so
    // callers pass changes and log in the escaped form they expect in the box.
    const QString link = log.isEmpty() ? QString()
                                       : QStringLiteral("<a href=\"") + log + QStringLiteral("\">")
            + log + QStringLiteral("</a><br/>");
    return QStringLiteral("<b style=\"color:#444\">") + changes + QStringLiteral("</b><br/>") + link
        + QStringLiteral("<br/>Do you want to download the latest version from our website?");
}

// The link targets of rich text as it is rendered; pictures would fail the test.
QStringList anchorsIn(const QString &html)
{
    // Goes through Qt's own rich text import instead of searching the HTML for "<a", so escaped
    // markup does not count as a link and real markup does.
    QTextDocument document;
    document.setHtml(html);
    QStringList anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // One link can be spread over several fragments with different formatting; the
            // contains() test lists its target once.
            if (format.isAnchor() && !anchors.contains(format.anchorHref()))
                anchors.append(format.anchorHref());
            // No expected list holds "picture", so an image that gets through makes the comparison
            // fail.
            if (format.isImageFormat())
                anchors.append(QStringLiteral("picture"));
        }
    }
    return anchors;
}

} // namespace

// A tiny HTTP/1.1 server on 127.0.0.1 that answers every request with the same reply, or
// with a redirect for the paths listed in redirects.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    explicit HttpServer(QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(&server, &QTcpServer::newConnection, this, &HttpServer::acceptConnections);
    }

    // No port is given, so the system picks a free one. address() makes sense only after this has
    // succeeded, since serverPort() is 0 before.
    bool listen() { return server.listen(QHostAddress::LocalHost); }
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    }

    // Restores the public fields to their defaults but keeps listening, so the address stays the
    // same for the whole run.
    void reset()
    {
        body.clear();
        status = "200 OK";
        holdReplies = false;
        endless = false;
        trickle = false;
        endlessBytes = 0;
        redirects.clear();
        requestLines.clear();
        closedConnections = 0;
    }

    QByteArray body;
    // Code and reason phrase, as in "404 Not Found". It is empty until reset() has run, and a
    // reply sent before that would have no valid status line.
    QByteArray status;
    // Requests are still recorded, but nothing is sent and the connection stays open.
    bool holdReplies = false;
    bool endless = false; // a body that goes on until the client closes the connection
    bool trickle = false; // a body of one byte every 20 ms, each restarting the transfer timeout
    // Counts the body bytes given to the sockets for sending, which can be more than the client
    // has read.
    qint64 endlessBytes = 0;
    QHash<QByteArray, QByteArray> redirects; // path without the query -> Location
    // The first line of every complete request, in order of arrival; its size is the number of
    // requests the server saw.
    QList<QByteArray> requestLines;
    // Ordinary replies and redirects raise this too, because the server closes those itself. In
    // the held, endless and trickling modes the server never closes, so there a count of 1 means
    // the client hung up.
    int closedConnections = 0;

private:
    void acceptConnections()
    {
        // One newConnection signal may stand for several waiting clients, so the loop runs until
        // nextPendingConnection() returns null.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                ++closedConnections;
                // The entry is keyed by the socket's address and has to go before the socket does,
                // or a later socket at the same address could inherit old data.
                buffers.remove(socket);
                // Runs inside a signal of this very socket, so the deletion is put off until
                // control is back in the event loop. A trickle timer is a child of the socket and
                // goes with it.
                socket->deleteLater();
            });
        }
    }

    void readRequest(QTcpSocket *socket)
    {
        QByteArray &buffer = buffers[socket];
        // A request may arrive in pieces. They pile up per socket until the blank line that ends
        // the headers is there; a GET has no body to wait for after it.
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QByteArray requestLine = buffer.left(buffer.indexOf("\r\n"));
        // Recorded before any of the modes is looked at, so that tests can count requests that get
        // no answer.
        requestLines.append(requestLine);
        buffer.clear();
        if (holdReplies)
            return;
        if (endless) {
            sendEndlessly(socket);
            return;
        }
        if (trickle) {
            sendSlowly(socket);
            return;
        }
        // For "GET /latest.php?id=kestrune HTTP/1.1" the second word is "/latest.php?id=kestrune"
        // and the part before '?' is "/latest.php". value() gives an empty array where at() would
        // assert on a malformed line.
        const QByteArray path = requestLine.split(' ').value(1).split('?').value(0);
        if (redirects.contains(path)) {
            // The target is sent exactly as stored, so a test can use a relative path, a full
            // address or another scheme.
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + redirects.value(path)
                          + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            // Closes after the pending bytes have been written, so the reply is not cut off.
            socket->disconnectFromHost();
            return;
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    void sendEndlessly(QTcpSocket *socket)
    {
        // There is no Content-Length, so for the client the body ends when the connection does,
        // and the server never ends it.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n"
                      "version|2.0.0.0#changes|");
        // Topped up whenever the socket drains, so only the client's reading limits the flow.
        const auto feed = [this, socket] {
            const QByteArray chunk(64 * 1024, 'x');
            // Keeps about 4 * 64 KiB = 256 KiB queued and then stops. Without this limit the loop
            // would never return and would fill memory, because queued bytes leave only when the
            // event loop runs.
            while (socket->state() == QAbstractSocket::ConnectedState
                   && socket->bytesToWrite() < 4 * chunk.size()) {
                socket->write(chunk);
                endlessBytes += chunk.size();
            }
        };
        // With the socket as context object the connection ends together with it, so feed cannot
        // run on a deleted socket.
        connect(socket, &QTcpSocket::bytesWritten, socket, feed);
        feed();
    }

    void sendSlowly(QTcpSocket *socket)
    {
        // One million bytes at one byte per 20 ms would take more than five hours, so within a
        // test the reply is never complete.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000000\r\n"
                      "Connection: close\r\n\r\nversion|2.0.0.0#changes|");
        // Owned by the socket, so the ticking stops when the socket is deleted after a disconnect.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        timer->start(20);
    }

    QTcpServer server;
    // The unfinished request of each open connection.
    QHash<QTcpSocket *, QByteArray> buffers;
};

// What dismissBox() saw of a modal widget, copied while it was still open so that tests can
// examine it after the box is gone.
struct ShownBox
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString informativeText;
    // One "name:label" entry per button, such as "Ok:Okay", which checks both the button's role
    // and the wording on it.
    QStringList buttons;
    QString defaultButton;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::WindowFlags flags;
    // Meant for comparing with window.get(), not for access.
    QWidget *parent = nullptr;
    bool informativeOpensLinks = false;
};

// Qt Test calls initTestCase() and cleanupTestCase() once for the whole run, and init() and
// cleanup() around every data row. A test may therefore change settings, the environment or the
// server and leave the restoring to init().
class TestVersionCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void requestLine_data();
    void requestLine();
    void queryValuesPercentEncoded();

    void versionComparison_data();
    void versionComparison();
    void currentVersionFromApplication_data();
    void currentVersionFromApplication();
    void replyParsing_data();
    void replyParsing();
    void malformedReplies_data();
    void malformedReplies();
    void networkFailure_data();
    void networkFailure();
    void redirects_data();
    void redirects();
    void serverTimesOut_data();
    void serverTimesOut();

    void newVersionBox_data();
    void newVersionBox();
    void noUpdatesBox();
    void failureBox_data();
    void failureBox();
    void markupInReplyIsEscaped();
    void logLink_data();
    void logLink();
    void replySize_data();
    void replySize();
    void endlessReply_data();
    void endlessReply();
    void downloadAddress_data();
    void downloadAddress();

    void timeStamp_data();
    void timeStamp();
    void destroyedWhilePending();

private:
    VersionCheck *startCheck(bool manual);
    void dismissBox();

    QString previousDir;
    QTemporaryDir settingsDir;
    HttpServer server;
    // The list holds schemes that must be refused, such as file and javascript, beside http and
    // https, since tests also expect urls.urls to stay empty for those.
    UrlRecorder urls{{"http", "https", "file", "javascript", "ftp", "data", "mailto"}};
    // Polls for modal boxes, because a box that waits for an answer would otherwise hold up the
    // test for good.
    QTimer dismisser;
    // The button dismissBox() clicks. Set it before the event loop runs, as a box may appear and
    // be closed within a single wait.
    QMessageBox::StandardButton answer = QMessageBox::No;
    QList<ShownBox> boxes;
    // Parent of the boxes and owner of the checkers made by startCheck(); resetting it deletes
    // those checkers.
    std::unique_ptr<QWidget> window;
};

void TestVersionCheck::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    // Moves Qt's standard paths to test locations, away from the user's own settings. Keep this
    // and the change of directory ahead of the first ConfigStore::instance() call, so that a path
    // worked out on creation already sees them.
    QStandardPaths::setTestModeEnabled(true);
    // The request names the system locale; a different interface language must not leak in.
    QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
    // A checker that took the default locale would send fr_FR, which requestLine() would notice
    // because it expects de_DE.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    QVERIFY(settingsDir.isValid());
    previousDir = QDir::currentPath();
    QDir::setCurrent(settingsDir.path());
    ConfigStore::instance();

    // A proxy configured on the system could otherwise catch the requests to 127.0.0.1.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(server.listen());

    dismisser.setInterval(5);
    connect(&dismisser, &QTimer::timeout, this, &TestVersionCheck::dismissBox);
    // The returned handler is kept for forwarding and is put back in cleanupTestCase().
    previousHandler = qInstallMessageHandler(recordMessage);
}

void TestVersionCheck::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    // Leaves the temporary directory before settingsDir removes it, as some systems refuse to
    // delete the current directory.
    QDir::setCurrent(previousDir);
}

void TestVersionCheck::init()
{
    // The running version that most expectations build on. Tests that need another one set it
    // themselves, and it is put back here for the next row.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.6.2"));
    // Makes "fresh=1" the value in the query unless a test stores something else.
    ConfigStore::instance().setValue(ConfigKey::IsFirstStart, true);
    ConfigStore::instance().setValue(ConfigKey::VersionCheckTimeStamp, oldStamp);
    // Set anew for every row because the tests for a refused connection point it at a closed port.
    qputenv("KESTRUNE_UPDATE_URL", server.address().toLatin1());
    server.reset();
    // The same version as the running one, so by default the answer is that there is no update.
    // Tests for new versions replace it.
    server.body = "version|1.1.6.2";
    urls.urls.clear();
    boxes.clear();
    clearMessages();
    answer = QMessageBox::No;
    window = std::make_unique<QWidget>();
    dismisser.start();
}

void TestVersionCheck::cleanup()
{
    // The timer stops first and the window goes next, with the checkers it owns. What
    // closeLeftOverWindows() still finds after that was left behind by the test and fails it.
    dismisser.stop();
    window.reset();
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

// Started the way the main window and the options dialog do it.
VersionCheck *TestVersionCheck::startCheck(bool manual)
{
    auto *checker = new VersionCheck(window.get(), manual);
    // The check starts on the next turn of the event loop, which gives the caller time to set
    // timeouts or attach a signal spy. With checker as context the call is dropped if the checker
    // is deleted before that.
    QTimer::singleShot(0, checker, &VersionCheck::check);
    return checker;
}

// Handles at most one modal widget per tick: takes a copy, then answers. If nothing is open, the
// next tick 5 ms later looks again.
void TestVersionCheck::dismissBox()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
        // An unexpected modal window is noted with just its title and closed. The test then fails
        // on its box count or contents instead of hanging.
        ShownBox other;
        other.title = modal->windowTitle();
        boxes.append(other);
        modal->close();
        return;
    }
    ShownBox shown;
    shown.icon = box->icon();
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.informativeText = box->informativeText();
    for (QAbstractButton *button : box->buttons())
        shown.buttons.append(buttonName(box->standardButton(button)) + QLatin1Char(':')
                             + button->text());
    if (box->defaultButton())
        shown.defaultButton = buttonName(box->standardButton(box->defaultButton()));
    shown.modality = box->windowModality();
    shown.flags = box->windowFlags();
    shown.parent = box->parentWidget();
    // QMessageBox gives its informative label this object name and offers no public access to it.
    // A box without such a label keeps the flag at false.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        shown.informativeOpensLinks = label->openExternalLinks();
    // Has to come before the click, which closes the box and may let the checker carry on or
    // delete it.
    boxes.append(shown);

    // Not every box offers the chosen answer: with Ok set, a Yes/No box has no such button. Then
    // the first button is clicked, and a box without any buttons is closed, so a box never stays
    // open.
    QAbstractButton *button = box->button(answer);
    if (!button)
        button = box->buttons().value(0);
    if (button)
        button->click();
    else
        box->close();
}

void TestVersionCheck::requestLine_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("firstStart");
    // Expected query values: fresh follows the stored first-start setting and beta follows whether
    // the check is manual.
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("beta");

    QTest::newRow("automatic, first start") << false << "true"
                                            << "1"
                                            << "0";
    QTest::newRow("automatic, later start") << false << "false"
                                            << "0"
                                            << "0";
    QTest::newRow("manual, first start") << true << "true"
                                         << "1"
                                         << "1";
    QTest::newRow("manual, later start") << true << "false"
                                         << "0"
                                         << "1";
}

void TestVersionCheck::requestLine()
{
    QFETCH(bool, manual);
    QFETCH(QString, firstStart);
    QFETCH(QString, fresh);
    QFETCH(QString, beta);

    // Stored as text, whereas init() stores a bool, so the checker has to cope with "true" and
    // "false" read as strings.
    ConfigStore::instance().setValue(ConfigKey::IsFirstStart, firstStart);
    answer = QMessageBox::Ok;
    startCheck(manual);

    // Polls while events are processed, until the list equals the expected one or the time runs
    // out. The request, the reply and any box are handled during this wait.
    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    // The three texts fill %1 to %3 in a single pass and the number fills %4 after that. The order
    // of the parameters is part of what is tested.
    const QByteArray expected = QStringLiteral(
                                    "GET /latest.php?id=kestrune&version=1.1.6.2&fresh=%1&lang=%2"
                                    "&beta=%3&arch=%4 HTTP/1.1")
                                    .arg(fresh, QLocale::system().name(), beta)
                                    .arg(buildconfig::pointerBits)
                                    .toLatin1();
    // Comparing the whole list also proves that exactly one request was sent.
    QCOMPARE(server.requestLines, QList<QByteArray>{expected});
    // The expected line takes locale and pointer size from the running system. These two checks
    // pin the actual values, so the test cannot pass on some other locale or on a 32-bit build.
    QVERIFY(expected.contains("&lang=de_DE&"));
    QVERIFY(expected.contains("&arch=64 "));
}

void TestVersionCheck::queryValuesPercentEncoded()
{
    // '+' would read as a space and "%41" as "A" on the server unless encoded.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.6.2 rc+1&x=y%41#z"));
    startCheck(false);

    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCOMPARE(server.requestLines.size(), 1);
    // Traced: the space becomes %20, '+' %2B, '&' %26, '=' %3D, '%' %25 and '#' %23, so "%41"
    // arrives as "%2541". The "&fresh=1&" right behind shows that the value did not spill into the
    // next parameter.
    QVERIFY2(
        server.requestLines.first().contains("&version=1.1.6.2%20rc%2B1%26x%3Dy%2541%23z&fresh=1&"),
        server.requestLines.first().constData());
}

// Each kind of answer reaches the user as it should; the comparison itself is tested in
// tst_updatereply.
void TestVersionCheck::versionComparison_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("newer");

    const struct
    {
        const char *name;
        const char *latest;
        bool newer;
    } rows[] = {
        {"newer", "1.1.10.0", true},
        {"same", "1.1.6.2", false},
        {"older", "1.0.9.9", false},
    };
    // Every answer is tried in both modes, because the mode decides whether a reply without news
    // is shown at all.
    for (const auto &row : rows) {
        QTest::addRow("automatic, %s", row.name) << false << row.latest << row.newer;
        QTest::addRow("manual, %s", row.name) << true << row.latest << row.newer;
    }
}

void TestVersionCheck::versionComparison()
{
    QFETCH(bool, manual);
    QFETCH(QString, latest);
    QFETCH(bool, newer);

    server.body = "version|" + latest.toLatin1();
    answer = QMessageBox::No;
    startCheck(manual);

    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCOMPARE(server.requestLines.size(), 1);
    // A newer version asks in both modes. Otherwise a manual check says that there is nothing new,
    // and an automatic one stays silent.
    if (newer) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().icon, QMessageBox::Question);
        QCOMPARE(boxes.first().text,
                 QStringLiteral("New version available: <b>Kestrune ") + latest + "</b>");
    } else if (manual) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().icon, QMessageBox::Information);
    } else {
        QVERIFY(boxes.isEmpty());
    }
    // The answer was No and the reply carries no address, so nothing may be opened.
    QVERIFY(urls.urls.isEmpty());

    // The stamp is written after every readable reply, whether or not it offers something newer.
    const QString stamp = storedStamp();
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(stamp).hasMatch(),
        qPrintable(stamp));
    QCOMPARE(stamp, stampFor(QDate::currentDate()));
}

void TestVersionCheck::currentVersionFromApplication_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("newer");

    QTest::newRow("two parts, missing ones are zero") << "1.1"
                                                      << "1.1.0.1" << true;
    QTest::newRow("two parts, same") << "1.1"
                                     << "1.1.0.0" << false;
}

void TestVersionCheck::currentVersionFromApplication()
{
    QFETCH(QString, running);
    QFETCH(QString, latest);
    QFETCH(bool, newer);

    QCoreApplication::setApplicationVersion(running);
    server.body = "version|" + latest.toLatin1();
    startCheck(true);

    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, newer ? QMessageBox::Question : QMessageBox::Information);
    // The title shows the version as the application gives it, without the zeros filled in for
    // comparing.
    QCOMPARE(boxes.first().title, QStringLiteral("Kestrune ") + running);
}

void TestVersionCheck::replyParsing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("log");

    QTest::newRow("all fields") << QByteArray(
        "version|1.2.0.0#changes|Faster hashing of large files.#log|http://log.example/"
        "#url|http://get.example/")
                                << "1.2.0.0"
                                << "Faster hashing of large files."
                                << "http://log.example/";
    // Neither changes nor log is sent, so the box keeps an empty bold part and has no link line.
    QTest::newRow("missing fields are empty") << QByteArray("version|1.2.0.0") << "1.2.0.0"
                                              << ""
                                              << "";
}

void TestVersionCheck::replyParsing()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, version);
    QFETCH(QString, changes);
    QFETCH(QString, log);

    server.body = body;
    startCheck(false);

    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text,
             QStringLiteral("New version available: <b>Kestrune ") + version + "</b>");
    QCOMPARE(boxes.first().informativeText, informativeFor(changes, log));
}

void TestVersionCheck::malformedReplies_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QByteArray>("body");

    const struct
    {
        const char *name;
        const char *body;
    } rows[] = {
        {"empty body", ""},
        {"two parts", "version|1.2#changes|x"},
        {"no version record", "changes|x#log|y#url|http://get.example/"},
        {"later broken record wins", "version|2.0.0.0#version|2.0"},
    };
    for (const auto &row : rows) {
        QTest::addRow("automatic, %s", row.name) << false << QByteArray(row.body);
        QTest::addRow("manual, %s", row.name) << true << QByteArray(row.body);
    }
}

void TestVersionCheck::malformedReplies()
{
    QFETCH(bool, manual);
    QFETCH(QByteArray, body);

    server.body = body;
    answer = QMessageBox::Ok;
    // Becomes null if the checker is deleted, so the last line can tell whether it is still there.
    QPointer<VersionCheck> checker = startCheck(manual);

    // Waits for the box and not for a debug line, because an unreadable reply writes neither the
    // success nor the failure line. The warning appears for automatic checks as well, while a
    // network failure stays silent there.
    QTRY_COMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.first().title, QStringLiteral("Version check failed"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Gives leftover events a chance to run, so that a late debug line or stamp would still be
    // caught by the checks below.
    QCoreApplication::processEvents();
    QVERIFY(takeMessages().isEmpty());
    QCOMPARE(storedStamp(), oldStamp);
    QVERIFY(checker);
}

void TestVersionCheck::networkFailure_data()
{
    QTest::addColumn<bool>("manual");
    // Rows with a refused connection never reach the server, so their status is unused.
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("status");

    QTest::newRow("automatic, connection refused") << false << true << QByteArray();
    QTest::newRow("manual, connection refused") << true << true << QByteArray();
    QTest::newRow("automatic, not found") << false << false << QByteArray("404 Not Found");
    QTest::newRow("manual, not found") << true << false << QByteArray("404 Not Found");
    QTest::newRow("automatic, server error")
        << false << false << QByteArray("500 Internal Server Error");
    QTest::newRow("manual, server error")
        << true << false << QByteArray("500 Internal Server Error");
}

void TestVersionCheck::networkFailure()
{
    QFETCH(bool, manual);
    QFETCH(bool, refused);
    QFETCH(QByteArray, status);

    if (refused) {
        const QString address = refusedAddress();
        QVERIFY(!address.isEmpty());
        qputenv("KESTRUNE_UPDATE_URL", address.toLatin1());
    } else {
        server.status = status;
        // A valid reply offering a newer version: the error status has to win over the content.
        server.body = "version|2.0.0.0";
    }
    answer = QMessageBox::Ok;
    startCheck(manual);

    QTRY_COMPARE(takeMessages(), QStringList{failureLine});
    // With the closed port the test server sees nothing; with an error status it sees one request,
    // so the check does not try again.
    QCOMPARE(server.requestLines.size(), refused ? 0 : 1);
    if (manual) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    } else {
        QVERIFY(boxes.isEmpty());
    }
    // A failed check leaves the old stamp in place, so the next automatic check is still due.
    QCOMPARE(storedStamp(), oldStamp);
}

void TestVersionCheck::redirects_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("followed");

    // Each entry is "path location"; %1 stands for the server's own address.
    const QStringList sameServer{QStringLiteral("/latest.php %1/moved.php")};
    // Builds /latest.php to /hop1, then /hop1 to /hop2 and so on up to /hop4 to /hop5: five
    // redirects, which make six requests with the first one.
    QStringList fiveHops{QStringLiteral("/latest.php /hop1")};
    for (int hop = 1; hop < 5; ++hop)
        fiveHops.append(QStringLiteral("/hop%1 /hop%2").arg(hop).arg(hop + 1));
    const QStringList sixHops = fiveHops + QStringList{QStringLiteral("/hop5 /hop6")};
    // The two paths point at each other. The server sees latest, loop, latest, loop, latest, loop,
    // and the sixth answer is one redirect too many.
    const QStringList loop{QStringLiteral("/latest.php /loop"), QStringLiteral("/loop /latest.php")};

    for (bool manual : {false, true}) {
        const char *kind = manual ? "manual" : "automatic";
        QTest::addRow("%s, 302 to the same server", kind) << manual << sameServer << 2 << true;
        QTest::addRow("%s, five hops", kind) << manual << fiveHops << 6 << true;
        // The sixth redirect is not followed: the server sees the request and five hops.
        QTest::addRow("%s, six hops", kind) << manual << sixHops << 6 << false;
        QTest::addRow("%s, redirect loop", kind) << manual << loop << 6 << false;
        // A local file must not be read in place of the reply, so the check fails after the one
        // request that led there.
        QTest::addRow("%s, redirect to a local file", kind)
            << manual << QStringList{QStringLiteral("/latest.php file:///etc/hostname")} << 1
            << false;
    }
}

void TestVersionCheck::redirects()
{
    QFETCH(bool, manual);
    QFETCH(QStringList, chain);
    QFETCH(int, requests);
    QFETCH(bool, followed);

    for (const QString &entry : chain) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        // Fills in the server's address, whose port is known only at run time. Entries without %1
        // stay relative and are resolved by the client.
        server.redirects.insert(parts.at(0).toLatin1(),
                                QString(parts.at(1)).replace("%1", server.address()).toLatin1());
    }
    server.body = "version|1.2.0.0";
    answer = manual ? QMessageBox::Ok : QMessageBox::No;
    startCheck(manual);

    QTRY_COMPARE(takeMessages(), QStringList{followed ? successLine : failureLine});
    QCOMPARE(server.requestLines.size(), requests);
    if (followed) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().icon, QMessageBox::Question);
        QCOMPARE(storedStamp(), stampFor(QDate::currentDate()));
        // The space right after the path shows that the request for the final address has no
        // query: a redirect replaces the whole address, parameters included.
        const QByteArray last = server.requestLines.last();
        QVERIFY2(last.startsWith("GET /moved.php ") || last.startsWith("GET /hop5 "),
                 last.constData());
    } else {
        QCOMPARE(boxes.size(), manual ? 1 : 0);
        if (manual)
            QCOMPARE(boxes.first().title, QStringLiteral("Version check failed"));
        QCOMPARE(storedStamp(), oldStamp);
    }
}

void TestVersionCheck::serverTimesOut_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("trickle");
    // The server takes the connection and the request and stays silent.
    QTest::newRow("silent, automatic") << false << false;
    QTest::newRow("silent, manual") << true << false;
    // Each byte restarts the transfer timeout; the deadline holds for the whole exchange.
    QTest::newRow("trickling, automatic") << false << true;
    QTest::newRow("trickling, manual") << true << true;
}

void TestVersionCheck::serverTimesOut()
{
    QFETCH(bool, manual);
    QFETCH(bool, trickle);

    // Exactly one of the two modes is on: the server either never answers or answers without end.
    server.holdReplies = !trickle;
    server.trickle = trickle;
    answer = QMessageBox::Ok;
    VersionCheck *checker = startCheck(manual);
    // Takes effect in time because the queued check has not started yet. In the trickling case a
    // byte arrives every 20 ms, so the 500 ms transfer timeout keeps restarting and only the 700
    // ms deadline can end the exchange.
    checker->setTransferTimeout(trickle ? 500 : 200);
    const int deadline = 700;
    if (trickle)
        checker->setDeadline(deadline);
    QSignalSpy finished(checker, &VersionCheck::finished);
    QElapsedTimer timer;
    timer.start();

    QTRY_COMPARE(server.requestLines.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(takeMessages(), QStringList{failureLine}, 10000);
    // Started before the request went out, so the measured time covers the whole exchange. Less
    // than 700 ms would mean that something other than the deadline ended it.
    if (trickle)
        QVERIFY2(timer.elapsed() >= deadline, qPrintable(QString::number(timer.elapsed())));
    // Giving up may involve both an abort and an error from the network, yet the end of the check
    // must be announced just once.
    QCOMPARE(finished.count(), 1);
    if (manual) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().icon, QMessageBox::Warning);
        QCOMPARE(boxes.first().title, QStringLiteral("Version check failed"));
        // A timeout is the one failure in these tests that adds a reason to the box; the others
        // leave this text empty.
        QCOMPARE(boxes.first().informativeText, QStringLiteral("timed out"));
    } else {
        QVERIFY(boxes.isEmpty());
    }
    // The request was given up, not left waiting, and never asked again.
    QTRY_COMPARE(server.closedConnections, 1);
    QCOMPARE(server.requestLines.size(), 1);
    QCOMPARE(storedStamp(), oldStamp);
}

void TestVersionCheck::newVersionBox_data()
{
    QTest::addColumn<bool>("manual");
    QTest::newRow("automatic") << false;
    QTest::newRow("manual") << true;
}

void TestVersionCheck::newVersionBox()
{
    QFETCH(bool, manual);

    // All four fields are present, so the box shows every part it can have. The expected text is
    // spelled out below without informativeFor(), which thereby gets checked as well.
    server.body
        = "version|1.2.0.0#changes|Faster hashing of large files.#log|http://log.example/1.2"
          "#url|http://get.example/";
    startCheck(manual);

    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCOMPARE(boxes.size(), 1);
    const ShownBox &box = boxes.first();
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.title, QStringLiteral("Kestrune 1.1.6.2"));
    QCOMPARE(box.text, QStringLiteral("New version available: <b>Kestrune 1.2.0.0</b>"));
    QCOMPARE(box.informativeText,
             QStringLiteral("<b style=\"color:#444\">Faster hashing of large files.</b><br/>"
                            "<a href=\"http://log.example/1.2\">http://log.example/1.2</a>"
                            "<br/><br/>Do you want to download the latest version from "
                            "our website?"));
    QCOMPARE(box.buttons, (QStringList{QStringLiteral("Yes:Yes"), QStringLiteral("No:No")}));
    QCOMPARE(box.defaultButton, QStringLiteral("Yes"));
    QCOMPARE(box.modality, Qt::WindowModal);
    // Unlike the box for no updates, this one stays on top, so a question raised by an automatic
    // check is not hidden behind other windows.
    QVERIFY(box.flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!box.flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(box.parent, window.get());
    // dismissBox() answered No, so the download address in the reply must not be opened.
    QVERIFY(urls.urls.isEmpty());
}

void TestVersionCheck::noUpdatesBox()
{
    // The reply set by init() names the running version, so a manual check has nothing new to
    // report.
    answer = QMessageBox::Ok;
    startCheck(true);

    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCOMPARE(boxes.size(), 1);
    const ShownBox &box = boxes.first();
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, QStringLiteral("Kestrune 1.1.6.2"));
    QCOMPARE(box.text, QStringLiteral("No updates are available."));
    QCOMPARE(box.informativeText, QString());
    // This box has its own label, "Okay", while the failure box is expected to show "OK".
    QCOMPARE(box.buttons, QStringList{QStringLiteral("Ok:Okay")});
    QCOMPARE(box.modality, Qt::WindowModal);
    QVERIFY(!box.flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!box.flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(box.parent, window.get());
}

void TestVersionCheck::failureBox_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("body");
    // Two different causes, an unreachable server and a reply that cannot be read, must lead to
    // the same box.
    QTest::newRow("unreachable server") << true << QByteArray();
    QTest::newRow("unreadable reply") << false << QByteArray("version|1.2");
}

void TestVersionCheck::failureBox()
{
    QFETCH(bool, refused);
    QFETCH(QByteArray, body);

    if (refused) {
        const QString address = refusedAddress();
        QVERIFY(!address.isEmpty());
        qputenv("KESTRUNE_UPDATE_URL", address.toLatin1());
    }
    server.body = body;
    answer = QMessageBox::Ok;
    startCheck(true);

    // An unreadable reply writes no debug line, so the box is the sign both rows have in common.
    QTRY_COMPARE(boxes.size(), 1);
    const ShownBox &box = boxes.first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Version check failed"));
    QCOMPARE(
        box.text,
        QStringLiteral("Could not connect to server.\nPlease check your internet/firewall settings "
                       "or look for yourself at: ")
            + QLatin1String(buildconfig::websiteUrl) + QStringLiteral(" for a new version."));
    QCOMPARE(box.informativeText, QString());
    QCOMPARE(box.buttons, QStringList{QStringLiteral("Ok:OK")});
    QVERIFY(box.modality != Qt::NonModal);
    QCOMPARE(box.parent, window.get());
    // The box is recorded just before its button is clicked. Waiting for it to close keeps
    // cleanup() from finding it as a left-over window.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestVersionCheck::markupInReplyIsEscaped()
{
    server.body = "version|9.0.0.0<i>x</i>"
                  "#changes|<img src=\"x\"><a href='file:///etc/passwd'>click</a> & more"
                  "#log|http://log.example/?a=1&b='2'";
    startCheck(false);

    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCOMPARE(boxes.size(), 1);
    const ShownBox &box = boxes.first();
    QCOMPARE(box.text,
             QStringLiteral("New version available: <b>Kestrune 9.0.0.0&lt;i&gt;x&lt;/i&gt;</b>"));
    // '<', '>', '&' and the double quote are escaped, while single quotes stay as they are. That
    // is enough because the link target stands in double quotes.
    QCOMPARE(
        box.informativeText,
        informativeFor(
            QStringLiteral("&lt;img src=&quot;x&quot;&gt;&lt;a href='file:///etc/passwd'&gt;click"
                           "&lt;/a&gt; &amp; more"),
            QStringLiteral("http://log.example/?a=1&amp;b='2'")));

    // Rendered, the reply is plain text and the only link is the log address.
    QTextDocument document;
    document.setHtml(box.informativeText);
    QVERIFY(document.toPlainText().contains(
        QStringLiteral("<img src=\"x\"><a href='file:///etc/passwd'>click</a> & more")));
    // Importing turns "&amp;" back into '&', so the link leads to the address exactly as the reply
    // gave it.
    QCOMPARE(anchorsIn(box.informativeText),
             QStringList{QStringLiteral("http://log.example/?a=1&b='2'")});
}

// Only an accepted web address reaches the desktop; the address rule is tested in
// tst_updatereply.
void TestVersionCheck::logLink_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<bool>("linked");

    QTest::newRow("http") << QByteArray("http://log.example/1.2") << true;
    QTest::newRow("https") << QByteArray("https://log.example/1.2?lang=de") << true;
    QTest::newRow("script") << QByteArray("javascript:alert(document.cookie)") << false;
    QTest::newRow("local file") << QByteArray("file:///etc/passwd") << false;
    // Three slashes leave the host empty, which makes this a path and no web address.
    QTest::newRow("web address without host") << QByteArray("http:///etc/passwd") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestVersionCheck::logLink()
{
    QFETCH(QByteArray, log);
    QFETCH(bool, linked);

    server.body = "version|1.2.0.0#changes|Faster.#log|" + log + "#url|http://get.example/";
    // Yes opens the download address, so the last check can show that this one was opened and the
    // log address was not.
    answer = QMessageBox::Yes;
    startCheck(true);

    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCOMPARE(boxes.size(), 1);
    const ShownBox &box = boxes.first();
    // A link in the box would be handed to the desktop on a click.
    QVERIFY(box.informativeOpensLinks);
    const QString shownLog = linked ? QString::fromLatin1(log) : QString();
    QCOMPARE(box.informativeText, informativeFor(QStringLiteral("Faster."), shownLog));
    // Confirms the text comparison on the rendered result: a refused address leaves no link at
    // all, not even one with an empty target.
    QCOMPARE(anchorsIn(box.informativeText), linked ? QStringList{shownLog} : QStringList());
    QCOMPARE(box.text, QStringLiteral("New version available: <b>Kestrune 1.2.0.0</b>"));
    // Only the accepted download address reached the desktop.
    QCOMPARE(urls.urls, QList<QUrl>{QUrl(QStringLiteral("http://get.example/"))});
}

void TestVersionCheck::replySize_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");

    for (bool manual : {false, true}) {
        const char *kind = manual ? "manual" : "automatic";
        // 64 KiB is 65536 bytes and still accepted; the next row, with 65537, is the smallest that
        // fails.
        QTest::addRow("%s, exactly 64 KiB", kind) << manual << 64 * 1024 << true;
        QTest::addRow("%s, one byte more", kind) << manual << 64 * 1024 + 1 << false;
        QTest::addRow("%s, 1 MiB", kind) << manual << 1024 * 1024 << false;
    }
}

void TestVersionCheck::replySize()
{
    QFETCH(bool, manual);
    QFETCH(int, size);
    QFETCH(bool, accepted);

    // A newer version whose change description fills the reply to the given size.
    const QByteArray head = "version|2.0.0.0#changes|";
    // head is 24 bytes long, so the largest accepted reply holds 65536 - 24 = 65512 times 'x'.
    server.body = head + QByteArray(size - head.size(), 'x');
    // A Yes/No box has no Ok button, so dismissBox() clicks its first one. The reply has no
    // download address, so either choice opens nothing.
    answer = QMessageBox::Ok;
    startCheck(manual);

    QTRY_COMPARE(takeMessages(), QStringList{accepted ? successLine : failureLine});
    if (accepted) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().icon, QMessageBox::Question);
        // The description is cut to 2,000 characters; the rest of the box stays.
        QCOMPARE(boxes.first().informativeText,
                 informativeFor(QString(2000, QLatin1Char('x')) + QChar(0x2026), QString()));
        QCOMPARE(storedStamp(), stampFor(QDate::currentDate()));
        return;
    }
    QCOMPARE(boxes.size(), manual ? 1 : 0);
    if (manual) {
        QCOMPARE(boxes.first().title, QStringLiteral("Version check failed"));
        // A reply that is too large counts as a failed connection and gets no explanation, unlike
        // a timeout.
        QCOMPARE(boxes.first().informativeText, QString());
    }
    QCOMPARE(storedStamp(), oldStamp);
}

void TestVersionCheck::endlessReply_data()
{
    QTest::addColumn<bool>("manual");
    QTest::newRow("automatic") << false;
    QTest::newRow("manual") << true;
}

void TestVersionCheck::endlessReply()
{
    QFETCH(bool, manual);

    // The size is never announced, so the client cannot refuse by Content-Length and has to count
    // what it receives.
    server.endless = true;
    answer = QMessageBox::Ok;
    startCheck(manual);

    QTRY_COMPARE(takeMessages(), QStringList{failureLine});
    // The check gave up the connection while the server was still sending.
    QTRY_COMPARE(server.closedConnections, 1);
    // What the server got out is what the client buffered at most, plus the sockets' buffers.
    QVERIFY2(server.endlessBytes < 32 * 1024 * 1024,
             qPrintable(QString::number(server.endlessBytes)));
    QCOMPARE(boxes.size(), manual ? 1 : 0);
    if (manual) {
        QCOMPARE(boxes.first().title, QStringLiteral("Version check failed"));
        QCOMPARE(boxes.first().informativeText, QString());
    }
    QCOMPARE(storedStamp(), oldStamp);
}

void TestVersionCheck::downloadAddress_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<bool>("yes");
    // The address expected to be opened; an empty text means that nothing may be opened.
    QTest::addColumn<QString>("opened");

    QTest::newRow("http, yes") << true << QByteArray("http://get.example/kestrune") << true
                               << "http://get.example/kestrune";
    QTest::newRow("https, yes, automatic") << false << QByteArray("https://get.example/k.zip?v=1.2")
                                           << true << "https://get.example/k.zip?v=1.2";
    QTest::newRow("http, no") << true << QByteArray("http://get.example/kestrune") << false << "";
    QTest::newRow("https, no, automatic")
        << false << QByteArray("https://get.example/") << false << "";
    // Here and in the next two rows the answer is Yes, yet nothing opens: the address itself is
    // refused or missing.
    QTest::newRow("local file") << true << QByteArray("file:///etc/passwd") << true << "";
    QTest::newRow("script") << true << QByteArray("javascript:alert(1)") << true << "";
    QTest::newRow("no address") << true << QByteArray() << true << "";
}

void TestVersionCheck::downloadAddress()
{
    QFETCH(bool, manual);
    QFETCH(QByteArray, url);
    QFETCH(bool, yes);
    QFETCH(QString, opened);

    // "l" is no web address, so the box has no link and the download address is the only one that
    // could be opened.
    server.body = "version|1.2.0.0#changes|c#log|l#url|" + url;
    answer = yes ? QMessageBox::Yes : QMessageBox::No;
    startCheck(manual);

    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Question);
    if (opened.isEmpty())
        QCOMPARE(urls.urls, QList<QUrl>());
    else
        QCOMPARE(urls.urls, QList<QUrl>{QUrl(opened)});
    // The check counts as done whatever the user answers and whether or not the address was
    // usable.
    QCOMPARE(storedStamp(), stampFor(QDate::currentDate()));
}

void TestVersionCheck::timeStamp_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<bool>("sent");

    const QDate today = QDate::currentDate();
    // Today's stamp on an automatic check is the one case in this table that sends nothing; a
    // manual check ignores the stamp.
    QTest::newRow("automatic, checked today") << false << stampFor(today) << false;
    QTest::newRow("automatic, checked yesterday") << false << stampFor(today.addDays(-1)) << true;
    QTest::newRow("automatic, checked years ago") << false << oldStamp << true;
    // A stamp in the future does not hold checks back, so a clock that was once set wrong cannot
    // silence them until that day.
    QTest::newRow("automatic, date in the future") << false << stampFor(today.addDays(1)) << true;
    QTest::newRow("automatic, same day next year") << false << stampFor(today.addYears(1)) << true;
    // Today's date in ISO form does not match the day.month.year form, so it counts as unreadable
    // and the check goes out.
    QTest::newRow("automatic, today in another format")
        << false << today.toString(Qt::ISODate) << true;
    QTest::newRow("automatic, unreadable") << false << "someday" << true;
    QTest::newRow("automatic, empty") << false << "" << true;
    QTest::newRow("manual, checked today") << true << stampFor(today) << true;
    QTest::newRow("manual, date in the future") << true << stampFor(today.addDays(1)) << true;
}

void TestVersionCheck::timeStamp()
{
    QFETCH(bool, manual);
    QFETCH(QString, stamp);
    QFETCH(bool, sent);

    ConfigStore::instance().setValue(ConfigKey::VersionCheckTimeStamp, stamp);
    answer = QMessageBox::Ok;

    if (sent) {
        startCheck(manual);
        QTRY_COMPARE(takeMessages(), QStringList{successLine});
        QCOMPARE(server.requestLines.size(), 1);
        QCOMPARE(boxes.size(), manual ? 1 : 0);
        QCOMPARE(storedStamp(), stampFor(QDate::currentDate()));
        return;
    }

    // Called directly, without startCheck(), so the decision not to send has been made before the
    // manual check is queued. The object lives on the stack and is gone before cleanup() deletes
    // its parent window.
    VersionCheck automatic(window.get(), false);
    automatic.check();
    // A manual check afterwards must be the only request the server sees.
    startCheck(true);
    // A single success line is expected, so the skipped check must not write one of its own.
    QTRY_COMPARE(takeMessages(), QStringList{successLine});
    QCoreApplication::processEvents();
    QCOMPARE(server.requestLines.size(), 1);
    // Only manual checks send beta=1, which identifies the one request as the manual one.
    QVERIFY(server.requestLines.first().contains("&beta=1&"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Information);
}

void TestVersionCheck::destroyedWhilePending()
{
    // Without an answer the request stays open, so the window can be destroyed in the middle of
    // it.
    server.holdReplies = true;
    QPointer<VersionCheck> checker = startCheck(true);
    // Makes sure the request has reached the server; otherwise the check could be dropped before
    // it began and the test would prove nothing.
    QTRY_COMPARE(server.requestLines.size(), 1);

    window.reset();
    // The checker has to go together with its parent window, at once and not on a later turn of
    // the event loop.
    QVERIFY(checker.isNull());
    // The aborted reply closes the connection; nothing may reach the user after that.
    QTRY_COMPARE(server.closedConnections, 1);
    // Long enough for about ten ticks of the dismisser, so a box opened late would be recorded.
    QTest::qWait(50);
    QVERIFY(boxes.isEmpty());
    QVERIFY(takeMessages().isEmpty());
    QCOMPARE(storedStamp(), oldStamp);
}

// Written out instead of using QTEST_MAIN, because the locale has to be set before the application
// object exists. The test object is created after the application and so destroyed before it, as
// its widgets require.
int main(int argc, char *argv[])
{
    // A fixed system locale, set before Qt reads it.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    TestVersionCheck test;
    // QTEST_MAIN would do this as well: it records the source location, which Qt Test uses to look
    // up test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_versioncheck.moc"
