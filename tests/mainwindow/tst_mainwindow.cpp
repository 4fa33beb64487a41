/*
 * Exercises a checksum window as a user would, on Qt's offscreen platform: keys, drops, pastes and
 * menu choices go in, and the fields, status bar, picture and signals are compared with reference
 * values. The main function prepares the platform, then Qt Test runs the slots, with init before
 * and cleanup after each test or data row. The tests share the files made once at the start and
 * the window member, which cleanup destroys. Results arrive from a worker through the event loop,
 * so a test waits with calculated() before reading one. Checks placed before that wait look at
 * what happens at once, and running the event loop earlier would change what they prove.
 */
#include "configstore.h"
#include "createlistwindow.h"
#include "filechecksum.h"
#include "hashalgorithm.h"
#include "mainwindow.h"
#include "nativefile.h"
#include "nativetext.h"
#include "resources.h"
#include "settingsfixture.h"
#include "versioncheck.h"
#include "widgethelpers.h"
#include "timelimit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What the status bar and the picture show together; checkVerdict holds the text, colour and
// picture for each value. Data rows carry the value as an int column, and verdicts() casts it
// back.
enum Verdict { Incomplete, Match, NoMatch, Unreadable };

// Compared with the status bar letter by letter, the two dots at the end included. The drop rows
// use it as their expected message, because a file without a pasted checksum ends in this state.
const QString IncompleteText = QStringLiteral("Two checksums are needed for verification..");

// Lower-case hex, which is how the window shows an MD5; sha1Of gives upper case for the same
// reason.
QString md5Of(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// The reference: coreutils' own tool on the file.
QString md5sumOf(const QString &path)
{
    // The tool prints the 32 digits first and the file name after them, so the first 32 characters
    // are the checksum. If it cannot start or fails, the result is empty, which callers notice by
    // its length.
    QProcess process;
    process.start(QStringLiteral("md5sum"), {path});
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromLatin1(process.readAllStandardOutput().left(32));
}

// The same for a file named by the system's own bytes, which QProcess would pass on as
// UTF-8: the shell's printf writes them from octal escapes.
QString md5sumOfNative(const QByteArray &path)
{
    QByteArray escaped;
    // Each byte becomes a backslash and three octal digits: 0xe9 is 233, written \351, and the
    // slash 0x2f is 47, written \057. The cast to uchar keeps bytes above 127 from turning into
    // negative numbers. As no byte stays literal, a quote in the path cannot end the quoted shell
    // argument.
    for (const char byte : path)
        escaped += '\\' + QByteArray::number(uchar(byte), 8).rightJustified(3, '0');
    QProcess process;
    // The command line is plain ASCII, so the conversion by QProcess leaves it unchanged and the
    // raw bytes arise only inside the shell. With exec the shell becomes md5sum, so the process
    // waited for is the tool itself.
    process.start(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral("exec md5sum -- \"$(printf '%1')\"").arg(QString::fromLatin1(escaped))});
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromLatin1(process.readAllStandardOutput().left(32));
}

// Growing a new file by resize writes no data, so even 64 GiB takes next to no disk space where
// the file system supports holes. Reading it still delivers zeros for the full length.
bool createSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Upper case, because the window shows SHA-1 that way while the other algorithms tested here
// appear in lower case. Tests that need the lower-case form convert it themselves.
QString sha1Of(const QByteArray &data)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex().toUpper());
}

// Lower-case hex for the algorithms Qt offers. BLAKE3 references come from toolChecksum instead.
QString hexOf(const QByteArray &data, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, algorithm).toHex());
}

// The note shown when a pasted, dropped or typed checksum changes the algorithm. The verdict
// replaces it when the computation ends, so it has to be compared before calculated() is called.
QString algorithmMessage(const char *name)
{
    return QStringLiteral("Algorithm set to %1 to match the pasted checksum.")
        .arg(QLatin1String(name));
}

// The update check's lines on the debug output, kept while a test listens for them.
QStringList checkLines;
// The handler that was installed before recordCheckLines, to which that function passes what it
// does not keep. The tick test sets it and puts it back in place when it ends.
QtMessageHandler testLibHandler = nullptr;

// Keeps debug messages about the version check and holds them back from the test output. The rest
// goes on to the previous handler, so warnings and failures are still reported by Qt Test.
void recordCheckLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && message.contains(QLatin1String("version check")))
        checkLines.append(message);
    else
        testLibHandler(type, context, message);
}

} // namespace

// Qt Test calls the private slots by name in the order they are declared. A slot ending in _data
// fills the rows for the slot of the same name without that ending. Helpers therefore have to stay
// out of the slots section, or they would run as tests.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows these four names: the first two run once around the whole class, the other two
    // around each test and each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formAtStart();
    void verdicts_data();
    void verdicts();
    void clearingAndRecomputing();
    void readFailureClearsThePreviousResult();
    void drops_data();
    void drops();
    void comparesTwoDroppedFiles_data();
    void comparesTwoDroppedFiles();
    void folderToOpenMakesAList();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();
    void statusTipReplacesVerdict();
    void languageChangeEmptiesTheChecksums();
    void opacityMenuIndex_data();
    void opacityMenuIndex();
    void windowMenu();
    void saveAndRestore();
    void offScreenPositionIsMovedBack();
    void layoutRestoredWithoutGeometry();
    void firstStartUsesMinimumSize();
    void tickStartsTheAutomaticCheck_data();
    void tickStartsTheAutomaticCheck();
    void largeFileInTheBackground();
    void cancel_data();
    void cancel();
    void newRequestWins_data();
    void newRequestWins();
    void finishedResultOfAnOlderRequestIsDropped();
    void verdictOfAChecksumPastedMeanwhile();
    void closeDuringCalculation();
    void streamsAreRefused_data();
    void streamsAreRefused();
    void pasteSelectsTheAlgorithm_data();
    void pasteSelectsTheAlgorithm();
    void dropSelectsTheAlgorithm();
    void switchRecomputesOnce();
    void typingNeverSwitches();
    void otherCandidateFromOneRead_data();
    void otherCandidateFromOneRead();
    void otherCandidateAfterTheResult();

private:
    std::unique_ptr<MainWindow> makeWindow();
    void checkVerdict(Verdict verdict);
    // Waits until the window has the result of its computation.
    [[nodiscard]] bool calculated() const
    {
        // Runs the event loop for up to ten seconds, which is also what delivers the worker's
        // result. It returns true at once when nothing is being computed, so it can follow a
        // request that starts no computation.
        return QTest::qWaitFor([this] { return !window->isCalculating(); }, 10000);
    }
    void runWhenPopupOpens(const std::function<void(QMenu *)> &action);
    // Drops the files on the window's checksum group; false when the drop was refused.
    [[nodiscard]] bool drop(const QList<QUrl> &urls);

    // Shows the window, active, with the MD5 of abc.txt computed.
    [[nodiscard]] bool showWithAbc();
    // Shows the window and starts an endless-looking computation, with its progress shown.
    [[nodiscard]] bool startLongCalculation();
    // Looks the bar up at each call, since the window is a new one in each test.
    QProgressBar *progressBar() const { return child<QProgressBar>(window.get(), "progressBar"); }

    // Holds the test files and serves as the working directory. It is removed with its contents at
    // the end, apart from the entries listed in nativeEntries.
    QTemporaryDir dir;
    // A file of the three bytes "abc", whose checksums the tests work out from the same literal.
    QString abcPath;
    // Read in full: long enough to show progress, short enough to wait for.
    QString largePath;
    // Comes from md5sum rather than from the code under test, so a mistake in the window's own
    // hashing cannot hide in it.
    QString largeMd5;
    // Far longer than any test waits; computations on it end by a cancel.
    QString hugePath;
    // Empty between tests. Some tests reset it in the middle to make the window store its
    // settings, then build a second one that reads them.
    std::unique_ptr<MainWindow> window;
    // Entries named by bytes that are not UTF-8, which QTemporaryDir cannot remove; the
    // folders after their contents.
    QList<QByteArray> nativeEntries;
};

void TestMainWindow::initTestCase()
{
    // Points the standard locations at Qt's test directories, so the run leaves the user's own
    // configuration alone.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    QDir::setCurrent(dir.path());
    resources::registerImages();
    abcPath = dir.filePath(QStringLiteral("abc.txt"));
    QFile file(abcPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();

    largePath = dir.filePath(QStringLiteral("large.img"));
    // 512 shifted by 20 is 536,870,912 bytes, the "512.0 MiB" that largeFileInTheBackground
    // expects in the progress text.
    QVERIFY(createSparseFile(largePath, 512ll << 20));
    largeMd5 = md5sumOf(largePath);
    // An md5sum that did not run leaves an empty string; stopping here keeps the tests from
    // comparing against it.
    QCOMPARE(largeMd5.size(), 32);
    hugePath = dir.filePath(QStringLiteral("huge.img"));
    // 64 GiB, or 68,719,476,736 bytes. The ll suffix is needed because the shifted value does not
    // fit in 32 bits.
    QVERIFY(createSparseFile(hugePath, 64ll << 30));
}

void TestMainWindow::cleanupTestCase()
{
    // Files were put at the front of the list and folders at the end, so a folder is empty when
    // its turn comes. Data rows that share a name list it more than once, so the second removal
    // finds nothing and ENOENT counts as success.
    for (const QByteArray &entry : std::as_const(nativeEntries))
        QVERIFY(::remove(entry.constData()) == 0 || errno == ENOENT);
}

void TestMainWindow::init()
{
    QVERIFY(loadSettingsFrom());
    // A window takes a checksum the clipboard holds; an earlier test's paste is none.
    QApplication::clipboard()->clear();
}

void TestMainWindow::cleanup()
{
    // The test's own window goes first, so that the check after it concerns only windows a test
    // left open. An entry in that list fails the test.
    window.reset();
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

// Builds a window in two steps, construction and then initialize(), and hands ownership to the
// caller. Tests usually store it in the window member, because the helpers and cleanup work on
// that.
std::unique_ptr<MainWindow> TestMainWindow::makeWindow()
{
    auto w = std::make_unique<MainWindow>();
    w->initialize();
    return w;
}

// Checks message, colour and picture together, because a stale one among them is a failure too. A
// failing comparison marks the test as failed but returns only from this method, so the calling
// test continues. Called while a computation runs, it would see the state in between.
void TestMainWindow::checkVerdict(Verdict verdict)
{
    QStatusBar *status = window->statusBar();
    const QPixmap picture = child<QLabel>(window.get(), "labelValid")->pixmap();
    switch (verdict) {
    case Incomplete:
        QCOMPARE(status->currentMessage(), IncompleteText);
        // The same colour and empty picture stand for an unreadable file; only the message tells
        // the two apart.
        QCOMPARE(status->styleSheet(), QStringLiteral("color:#33a"));
        QVERIFY(picture.isNull());
        break;
    case Match:
        QCOMPARE(status->currentMessage(), QStringLiteral("VALID - Checksums do match"));
        QCOMPARE(status->styleSheet(), QStringLiteral("color:#3a3"));
        // QImage treats images of different formats as unequal, so the reference is converted to
        // the format the pixmap yields before the pixels are compared.
        QCOMPARE(
            picture.toImage(),
            QImage(QStringLiteral(":/img/enable.png")).convertToFormat(picture.toImage().format()));
        break;
    case NoMatch:
        QCOMPARE(status->currentMessage(), QStringLiteral("INVALID - Checksums do not match"));
        QCOMPARE(status->styleSheet(), QStringLiteral("color:#a33"));
        QCOMPARE(
            picture.toImage(),
            QImage(QStringLiteral(":/img/disable.png")).convertToFormat(picture.toImage().format()));
        break;
    case Unreadable:
        QCOMPARE(status->currentMessage(), QStringLiteral("Could not open file.."));
        QCOMPARE(status->styleSheet(), QStringLiteral("color:#33a"));
        QVERIFY(picture.isNull());
        break;
    }
}

// Pins the order and the data of the algorithm list. In each entry the data equals the index,
// which is why other tests use the index and the algorithm number interchangeably; moving an entry
// would break them.
void TestMainWindow::formAtStart()
{
    window = makeWindow();
    QCOMPARE(window->minimumWidth(), 600);
    QComboBox *combo = child<QComboBox>(window.get(), "comboBox");
    QCOMPARE(combo->count(), 8);
    QCOMPARE(combo->itemText(0), QStringLiteral("MD5  (Message-Digest Algorithm)"));
    QCOMPARE(combo->itemData(0), QVariant(0));
    QCOMPARE(combo->itemText(1), QStringLiteral("SHA-1 (Secure Hashing Algorithm)"));
    QCOMPARE(combo->itemData(1), QVariant(1));
    QCOMPARE(combo->itemText(2), QStringLiteral("SHA-256 (Secure Hash Algorithm 2)"));
    QCOMPARE(combo->itemData(2), QVariant(2));
    QCOMPARE(combo->itemText(3), QStringLiteral("SHA-512 (Secure Hash Algorithm 2)"));
    QCOMPARE(combo->itemData(3), QVariant(3));
    QCOMPARE(combo->itemText(4), QStringLiteral("SHA-224 (Secure Hash Algorithm 2)"));
    QCOMPARE(combo->itemData(4), QVariant(4));
    QCOMPARE(combo->itemText(5), QStringLiteral("SHA-384 (Secure Hash Algorithm 2)"));
    QCOMPARE(combo->itemData(5), QVariant(5));
    QCOMPARE(combo->itemText(6), QStringLiteral("BLAKE2b-512"));
    QCOMPARE(combo->itemData(6), QVariant(6));
    QCOMPARE(combo->itemText(7), QStringLiteral("BLAKE3"));
    QCOMPARE(combo->itemData(7), QVariant(7));
    QCOMPARE(combo->currentIndex(), 0);
    // The neutral colour for a window without a verdict. A status tip brings it back, as
    // statusTipReplacesVerdict shows.
    QCOMPARE(window->statusBar()->styleSheet(), QStringLiteral("color:#444"));
    // The start-up's first call has no file: it only compares.
    window->calculateChecksum(QString());
    checkVerdict(Incomplete);
    QVERIFY(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text().isEmpty());
    QCOMPARE(child<QToolBar>(window.get(), "toolBar")->contextMenuPolicy(), Qt::NoContextMenu);
}

// The path is relative to the test folder, and an empty one means that no path is typed. The
// generated column is what the window must show itself, and stays empty where nothing could be
// read.
void TestMainWindow::verdicts_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("generated");
    QTest::addColumn<int>("verdict");

    const QString md5 = md5Of("abc");
    const QString sha1 = sha1Of("abc");
    const QString abc = QStringLiteral("abc.txt");
    QTest::newRow("md5 pasted") << 0 << abc << md5 << md5 << int(Match);
    // Either side may be in another case: the window shows MD5 in lower and SHA-1 in upper case,
    // while the pasted text keeps the case it came in.
    QTest::newRow("md5 in upper case") << 0 << abc << md5.toUpper() << md5 << int(Match);
    QTest::newRow("sha1 pasted") << 1 << abc << sha1 << sha1 << int(Match);
    QTest::newRow("sha1 in lower case") << 1 << abc << sha1.toLower() << sha1 << int(Match);
    const QString sha256 = hexOf("abc", QCryptographicHash::Sha256);
    const QString sha512 = hexOf("abc", QCryptographicHash::Sha512);
    QTest::newRow("sha256 in upper case") << 2 << abc << sha256.toUpper() << sha256 << int(Match);
    QTest::newRow("sha512 pasted") << 3 << abc << sha512 << sha512 << int(Match);
    // Setting the text from code is not a paste, so the algorithm stays at SHA-512 although 64
    // digits were given, and the two differ.
    QTest::newRow("sha512 against sha256") << 3 << abc << sha256 << sha512 << int(NoMatch);
    QTest::newRow("blanks and line break around") << 0 << abc << "  " + md5 + "\t\n"
                                                  << md5 << int(Match);
    // The MD5 of "abc" ends in 2, so replacing the last digit by 0 does change it.
    QTest::newRow("one digit changed") << 0 << abc << md5.left(31) + "0" << md5 << int(NoMatch);
    // Only blanks at the ends are ignored. This text is 16 digits, a blank and 16 digits, 33
    // characters in all, and must not match.
    QTest::newRow("inner blank") << 0 << abc << md5.left(16) + " " + md5.mid(16) << md5
                                 << int(NoMatch);
    QTest::newRow("sha1 against md5") << 0 << abc << sha1 << md5 << int(NoMatch);
    QTest::newRow("nothing pasted") << 0 << abc << QString() << md5 << int(Incomplete);
    QTest::newRow("only blanks pasted")
        << 0 << abc << QStringLiteral("   ") << md5 << int(Incomplete);
    // A checksum alone is still incomplete, while a path that cannot be read gives the error even
    // though a checksum is there to compare.
    QTest::newRow("no file") << 0 << QString() << md5 << QString() << int(Incomplete);
    QTest::newRow("missing file") << 0 << QStringLiteral("missing.txt") << md5 << QString()
                                  << int(Unreadable);
    // A folder typed as a path is unreadable. A folder that is dropped or passed to openEntry
    // makes a checksum list instead.
    QTest::newRow("folder") << 1 << QStringLiteral(".") << md5 << QString() << int(Unreadable);
}

void TestMainWindow::verdicts()
{
    QFETCH(int, algorithm);
    QFETCH(QString, path);
    QFETCH(QString, pasted);
    QFETCH(QString, generated);
    QFETCH(int, verdict);

    window = makeWindow();
    // Chosen while the path is still empty, so the change of algorithm starts no computation and
    // Return is the only trigger.
    child<QComboBox>(window.get(), "comboBox")->setCurrentIndex(algorithm);
    QLineEdit *pathEdit = child<QLineEdit>(window.get(), "lineEditPath");
    QLineEdit *in = child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    in->setText(pasted);
    QTest::keyClicks(pathEdit, path.isEmpty() ? QString() : dir.filePath(path));
    // Typing alone computes nothing.
    QVERIFY(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text().isEmpty());
    // Return in the path field is what starts the computation; the wait after it returns at once
    // for rows that have nothing to compute.
    QTest::keyClick(pathEdit, Qt::Key_Return);
    QVERIFY(calculated());

    QLineEdit *out = child<QLineEdit>(window.get(), "lineEditCheckSumOut");
    QCOMPARE(out->text(), generated);
    // A checksum longer than the field shows its beginning.
    QCOMPARE(out->cursorPosition(), 0);
    checkVerdict(Verdict(verdict));
}

// Follows one window through a result, a change of algorithm, an emptied checksum and an emptied
// path. The steps build on each other, so their order matters.
void TestMainWindow::clearingAndRecomputing()
{
    window = makeWindow();
    QLineEdit *in = child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    QLineEdit *out = child<QLineEdit>(window.get(), "lineEditCheckSumOut");
    window->calculateChecksum(abcPath);
    // The path appears in its field as soon as the call returns, before the worker has finished.
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditPath")->text(), abcPath);
    QVERIFY(calculated());
    // A SHA-1 set from code against an MD5 result: no switch happens, so the two differ until the
    // algorithm is changed below.
    in->setText(sha1Of("abc"));
    checkVerdict(NoMatch);

    // A change of algorithm recomputes at once and compares again.
    child<QComboBox>(window.get(), "comboBox")->setCurrentIndex(1);
    // The old MD5 goes at once, so it never stands beside the new algorithm's name. This has to be
    // checked before the wait, which brings in the SHA-1.
    QVERIFY(out->text().isEmpty());
    QVERIFY(calculated());
    QCOMPARE(out->text(), sha1Of("abc"));
    checkVerdict(Match);

    in->clear();
    checkVerdict(Incomplete);
    // The message is shown for a limited time only and must vanish by itself within four seconds.
    QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), QString(), 4000);

    // With no path the algorithm change only compares.
    child<QLineEdit>(window.get(), "lineEditPath")->clear();
    // Emptied by hand, so that text appearing there later could only come from a computation that
    // should not have started.
    out->clear();
    in->setText(QStringLiteral("x"));
    child<QComboBox>(window.get(), "comboBox")->setCurrentIndex(0);
    QVERIFY(out->text().isEmpty());
    checkVerdict(Incomplete);
}

// Starts from a match, so the test shows that a failed read takes away the old checksum and the
// old picture rather than leaving them under the new path.
void TestMainWindow::readFailureClearsThePreviousResult()
{
    window = makeWindow();
    window->calculateChecksum(abcPath);
    QVERIFY(calculated());
    child<QLineEdit>(window.get(), "lineEditCheckSumIn")->setText(md5Of("abc"));
    checkVerdict(Match);
    window->calculateChecksum(dir.filePath(QStringLiteral("gone.iso")));
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditPath")->text(),
             dir.filePath(QStringLiteral("gone.iso")));
    QVERIFY(calculated());
    QVERIFY(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text().isEmpty());
    checkVerdict(Unreadable);
}

// The message column holds either the expected status text or the marker "list window", which
// drops() takes as a sign to look for a separate window.
void TestMainWindow::drops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("generated");
    QTest::addColumn<QString>("message");
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("abc.txt")));
    const QUrl folder = QUrl::fromLocalFile(dir.path());
    QTest::newRow("file") << QList<QUrl>{file} << true << md5Of("abc") << IncompleteText;
    // A folder, or files and folders together, make a checksum list in a window of its own.
    const QString listWindow = QStringLiteral("list window");
    QTest::newRow("file and folder") << QList<QUrl>{file, folder} << true << QString()
                                     << listWindow;
    QTest::newRow("folder") << QList<QUrl>{folder} << true << QString() << listWindow;
    // Three files make a list, one file is computed, and exactly two are compared with each other,
    // which comparesTwoDroppedFiles covers.
    QTest::newRow("three files") << QList<QUrl>{file, file, file} << true << QString()
                                 << listWindow;
    QTest::newRow("web address") << QList<QUrl>{QUrl(
        QStringLiteral("https://www.tarnwick.example/a.iso"))}
                                 << false << QString() << QString();
    QTest::newRow("missing file") << QList<QUrl>{QUrl::fromLocalFile(
        dir.filePath(QStringLiteral("no")))}
                                  << false << QString() << QString();
    QTest::newRow("empty list") << QList<QUrl>{} << false << QString() << QString();
}

void TestMainWindow::drops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    QFETCH(QString, generated);
    QFETCH(QString, message);

    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Whatever start-up wrote is cleared, so a message seen later comes from the drop.
    window->statusBar()->clearMessage();

    QMimeData data;
    data.setUrls(urls);
    // Declares the address type with empty content, so the row tests a drop that announces
    // addresses but holds none.
    if (urls.isEmpty())
        data.setData(QStringLiteral("text/uri-list"), QByteArray());
    QGroupBox *group = child<QGroupBox>(window.get(), "groupBox");
    const QPoint where = group->rect().center();
    // The events go straight to the group box, without a real drag. A drop follows only an
    // accepted enter, as with a real drag, and refused rows end at that point.
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (!accepted)
        return;
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &drop);
    QVERIFY(drop.isAccepted());
    if (message == QLatin1String("list window")) {
        CreateListWindow *created = nullptr;
        // The list window may appear only after the drop event has returned, hence the repeated
        // search. Collecting has to end before the window is closed.
        QTRY_VERIFY((created = window->findChild<CreateListWindow *>()) != nullptr);
        QTRY_VERIFY(!created->isCollecting());
        QVERIFY(created->isVisible());
        created->close();
        QVERIFY(!window->isCalculating());
        return;
    }
    QVERIFY(calculated());
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), generated);
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditPath")->text(), urls.first().toLocalFile());
    QCOMPARE(window->statusBar()->currentMessage(), message);
}

bool TestMainWindow::drop(const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    QGroupBox *group = child<QGroupBox>(window.get(), "groupBox");
    const QPoint where = group->rect().center();
    // Both events point to the mime data on this stack frame. That works because sendEvent handles
    // each one completely before it returns.
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &dropped);
    return dropped.isAccepted();
}

// An empty second name stands for the huge file. The read column tells whether contents have to be
// hashed, which is so only when the sizes are equal, such as three bytes against three.
void TestMainWindow::comparesTwoDroppedFiles_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("read");

    QTest::newRow("identical") << QStringLiteral("copy.txt") << QByteArray("abc") << true << true;
    QTest::newRow("same size, different") << QStringLiteral("abd.txt") << QByteArray("abd")
                                          << false << true;
    // The sizes tell: nothing is read, not even a file far too large to wait for.
    QTest::newRow("different sizes") << QString() << QByteArray() << false << false;
}

void TestMainWindow::comparesTwoDroppedFiles()
{
    QFETCH(QString, second);
    QFETCH(QByteArray, content);
    QFETCH(bool, same);
    QFETCH(bool, read);

    QString secondPath = hugePath;
    if (!second.isEmpty()) {
        secondPath = dir.filePath(second);
        // The file object ends with this block, which flushes and closes it, so the window reads
        // the complete content.
        QFile file(secondPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(drop({QUrl::fromLocalFile(abcPath), QUrl::fromLocalFile(secondPath)}));
    // Looked at straight after the drop. With different sizes the answer is known by then and
    // nothing runs in the background.
    QCOMPARE(window->isCalculating(), read);
    QVERIFY(calculated());

    const QString message = same ? QStringLiteral("The two files are identical")
                                 : QStringLiteral("The two files differ");
    QCOMPARE(window->statusBar()->currentMessage(), message);
    // Green or red as for a verdict, and a picture is shown in both cases, although no checksum
    // was pasted.
    QCOMPARE(window->statusBar()->styleSheet(),
             same ? QStringLiteral("color:#3a3") : QStringLiteral("color:#a33"));
    QVERIFY(!child<QLabel>(window.get(), "labelValid")->pixmap().isNull());
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditPath")->text(), abcPath);
    // Both checksums are shown, the second where the expected one stands.
    const QString generated = child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text();
    const QString expected = child<QLineEdit>(window.get(), "lineEditCheckSumIn")->text();
    // When the sizes settled the question, no checksum exists and both fields stay empty.
    // Otherwise they hold the MD5 of each file, equal only for equal contents.
    QCOMPARE(generated, read ? md5Of("abc") : QString());
    QCOMPARE(expected, read ? md5Of(content) : QString());
}

void TestMainWindow::folderToOpenMakesAList()
{
    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->openEntry(dir.path());
    // Searched for without waiting: openEntry must have created the list window before it returns,
    // and the main window must not start computing.
    CreateListWindow *created = window->findChild<CreateListWindow *>();
    QVERIFY(created);
    QVERIFY(!window->isCalculating());
    QTRY_VERIFY(!created->isCollecting());
    // The list is to be written directly into the folder it describes.
    QCOMPARE(QFileInfo(created->targetPath()).path(), dir.path());
    created->close();
    // A file is calculated as before.
    window->openEntry(abcPath);
    QVERIFY(calculated());
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), md5Of("abc"));
}

// The name is in raw bytes. 0xe9 is é in Latin-1 but no complete character in UTF-8, so it is
// shown as U+FFFD; the last row has the valid pair c3 a9, which is shown as é.
void TestMainWindow::namesThatAreNotUtf8_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("how");

    const QByteArray latin1("caf\xe9.bin");
    const QString latin1Shown = QStringLiteral("caf\ufffd.bin");
    const QByteArray inFolder("d\xe9j\xe0/x.bin");
    const QString inFolderShown = QStringLiteral("d\ufffdj\ufffd/x.bin");
    QTest::newRow("opened") << latin1 << latin1Shown << "open";
    QTest::newRow("dropped") << latin1 << latin1Shown << "drop";
    QTest::newRow("opened again by Return") << latin1 << latin1Shown << "return";
    QTest::newRow("in a folder so named, opened") << inFolder << inFolderShown << "open";
    QTest::newRow("in a folder so named, dropped") << inFolder << inFolderShown << "drop";
    QTest::newRow("UTF-8, dropped")
        << QByteArray("caf\xc3\xa9.bin") << QStringLiteral("caf\u00e9.bin") << "drop";
}

// The file is read by the bytes the system gave; only the Path field shows U+FFFD.
void TestMainWindow::namesThatAreNotUtf8()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QFETCH(QString, how);

    const QByteArray native = QFile::encodeName(dir.path()) + '/' + name;
    // Noted before the file exists, so that cleanup removes it even if the test stops halfway.
    // Files go to the front and folders to the back, which gives the order cleanupTestCase needs.
    nativeEntries.prepend(native);
    if (name.contains('/')) {
        // The result of mkdir is not looked at, because the second row in this folder finds it
        // already there. If the folder could not be made, writing the file below fails the test.
        const QByteArray folder = native.left(native.lastIndexOf('/'));
        ::mkdir(folder.constData(), 0755);
        nativeEntries.append(folder);
    }
    QVERIFY(writeNativeFile(native, "contents of " + name));
    const QString expected = md5sumOfNative(native);
    QCOMPARE(expected.size(), 32);
    // The name as shown names nothing.
    if (shown.contains(QChar::ReplacementCharacter))
        QVERIFY(!QFileInfo::exists(dir.filePath(shown)));

    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    // Unlike the text in the path field, this string still leads back to the original bytes, which
    // is why the window can open the file by it.
    const QString path = nativetext::fromNative(native.toStdString());
    if (how == QLatin1String("drop")) {
        QMimeData data;
        // As a file manager writes it: each byte that is not plain ASCII percent-encoded.
        data.setData(QStringLiteral("text/uri-list"),
                     "file://" + native.toPercentEncoding("/") + "\r\n");
        QVERIFY(dropOnto(child<QGroupBox>(window.get(), "groupBox"), &data));
    } else {
        window->calculateChecksum(path);
    }
    // The size was found: the bar measures against it rather than running busy.
    QCOMPARE(progressBar()->maximum(), 100);
    QVERIFY(calculated());
    if (how == QLatin1String("return")) {
        // Emptied first, so the checksum found afterwards can only come from the second
        // computation. The path field shows U+FFFD by now, so Return works only if the window
        // still knows the path behind the displayed text.
        child<QLineEdit>(window.get(), "lineEditCheckSumOut")->clear();
        QTest::keyClick(child<QLineEdit>(window.get(), "lineEditPath"), Qt::Key_Return);
        QVERIFY(calculated());
        QCOMPARE(started.size(), 2);
    }

    // The signal's first argument is the path. The size is tested first because last() must not be
    // called on an empty list; if no signal came, the empty string makes the comparison fail.
    QCOMPARE(started.size() > 0 ? started.last().first().toString() : QString(), path);
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditPath")->text(), dir.path() + '/' + shown);
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), expected);
    checkVerdict(Incomplete);
}

// Qt sends a status tip event when the pointer enters an action and an empty one when it leaves.
// The tip takes over text and colour, and the verdict does not come back after it.
void TestMainWindow::statusTipReplacesVerdict()
{
    window = makeWindow();
    window->calculateChecksum(abcPath);
    QVERIFY(calculated());
    child<QLineEdit>(window.get(), "lineEditCheckSumIn")->setText(md5Of("abc"));
    checkVerdict(Match);

    QStatusTipEvent enter(QStringLiteral("Select target file"));
    QApplication::sendEvent(window.get(), &enter);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Select target file"));
    QCOMPARE(window->statusBar()->styleSheet(), QStringLiteral("color:#444"));
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(window.get(), &leave);
    QCOMPARE(window->statusBar()->currentMessage(), QString());
}

void TestMainWindow::languageChangeEmptiesTheChecksums()
{
    window = makeWindow();
    window->calculateChecksum(abcPath);
    QVERIFY(calculated());
    child<QLineEdit>(window.get(), "lineEditCheckSumIn")->setText(md5Of("abc"));
    // The event Qt sends to widgets when a translator is installed or removed. The path is not
    // checked here, only the two checksums, the verdict, a picture and the first entry of the
    // algorithm list.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(window.get(), &change);
    QVERIFY(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text().isEmpty());
    QVERIFY(child<QLineEdit>(window.get(), "lineEditCheckSumIn")->text().isEmpty());
    checkVerdict(Incomplete);
    QVERIFY(!child<QLabel>(window.get(), "label_5")->pixmap().isNull());
    QCOMPARE(child<QComboBox>(window.get(), "comboBox")->itemText(0),
             QStringLiteral("MD5  (Message-Digest Algorithm)"));
}

// The indexes 0 to 3 are the menu's 25, 50, 75 and 100 percent. The opacity is rounded to whole
// percent and the highest step not above it is taken: 0.495 rounds to 50 and gives 1, 0.74 gives
// 74 and stays at 1. Below 25 the first step is used, except that 0 counts as 100 percent.
void TestMainWindow::opacityMenuIndex_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("index");
    QTest::newRow("0 checks 100 %") << 0.0 << 3;
    QTest::newRow("0.004 rounds to 0") << 0.004 << 3;
    QTest::newRow("0.01") << 0.01 << 0;
    QTest::newRow("0.1") << 0.1 << 0;
    QTest::newRow("0.25") << 0.25 << 0;
    QTest::newRow("0.49") << 0.49 << 0;
    QTest::newRow("0.495 rounds to 50") << 0.495 << 1;
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("0.6") << 0.6 << 1;
    QTest::newRow("0.74") << 0.74 << 1;
    QTest::newRow("0.75") << 0.75 << 2;
    QTest::newRow("0.99") << 0.99 << 2;
    QTest::newRow("1") << 1.0 << 3;
}

void TestMainWindow::opacityMenuIndex()
{
    QFETCH(double, opacity);
    QFETCH(int, index);
    QCOMPARE(MainWindow::opacityMenuIndex(opacity), index);
}

// Has to be called before the menu opens. The window does not get control back until the menu
// closes, so the zero timer fires inside the menu's own event loop and acts on it there. The
// action is copied into the timer's function, because the caller's object may be gone by then.
void TestMainWindow::runWhenPopupOpens(const std::function<void(QMenu *)> &action)
{
    QTimer::singleShot(0, this, [action] {
        // Null when no popup is open; the check then leaves only this function, so the action does
        // not run.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        action(menu);
    });
}

void TestMainWindow::windowMenu()
{
    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QStringList texts;
    QList<bool> checked;
    // Records texts and check marks as the menu opens, before the choice takes effect. The result
    // of one choice is therefore seen in the marks of the next opening.
    const auto openMenuAndChoose = [&](int choice) {
        runWhenPopupOpens([&texts, &checked, choice](QMenu *menu) {
            texts.clear();
            checked.clear();
            const QList<QAction *> actions = menu->actions();
            for (QAction *a : actions) {
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
                checked << a->isChecked();
            }
            // Making the entry active and pressing Return takes the path of a real choice, which
            // also closes the menu and lets sendEvent return.
            menu->setActiveAction(actions[choice]);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                window->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(window.get(), &event);
        QVERIFY(event.isAccepted());
    };

    openMenuAndChoose(1);
    QCOMPARE(texts,
             (QStringList{"Opacity 25%", "Opacity 50%", "Opacity 75%", "Opacity 100%", "-",
                          "Stay On Top"}));
    // A new window is fully opaque, so the fourth entry is checked, in line with
    // opacityMenuIndex(1.0) being 3.
    QCOMPARE(checked, (QList<bool>{false, false, false, true, false, false}));
    // The window keeps its opacity in 8 bits.
    QCOMPARE(qRound(window->windowOpacity() * 100), 50);

    // The separator counts as entry 4, so Stay On Top is entry 5.
    openMenuAndChoose(5);
    QCOMPARE(checked, (QList<bool>{false, true, false, false, false, false}));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags change, so it has to be shown again after the switch.
    QVERIFY(window->isVisible());

    openMenuAndChoose(5);
    QCOMPARE(checked.last(), true);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window->isVisible());
}

// Destroying the window is what stores its settings. The test sets unusual values, destroys the
// window, reads the store, then loads the saved file and builds a second window from it.
void TestMainWindow::saveAndRestore()
{
    ConfigStore &settings = ConfigStore::instance();
    settings.setValue(ConfigKey::RestoreGeometry, true);
    // A first start uses the minimum size and would hide the restored one.
    settings.setValue(ConfigKey::IsFirstStart, false);
    window = makeWindow();
    window->setGeometry(120, 90, 640, 360);
    window->setWindowOpacity(0.75);
    window->setWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
    // Taken while the window still exists, to compare with what it stores on its way out.
    const QByteArray geometry = window->saveGeometry();
    window.reset();

    // Compared as text, so it does not matter whether the store returns a number or a string.
    QCOMPARE(settings.value(ConfigKey::WindowOpacity, 1).toString(), QStringLiteral("0.75"));
    QCOMPARE(settings.value(ConfigKey::WindowStayOnTop, false).toString(), QStringLiteral("true"));
    QCOMPARE(settings.value(ConfigKey::IsFirstStart, true).toString(), QStringLiteral("false"));
    // The geometry is stored as hex digits, so it is decoded before the comparison with the raw
    // bytes.
    QCOMPARE(
        QByteArray::fromHex(settings.value(ConfigKey::WindowGeometry, QVariant()).toByteArray()),
        geometry);
    // The layout has a setting of its own, which is off here, so no window state may be stored.
    QVERIFY(!settings.value(ConfigKey::WindowState, QVariant()).isValid());

    // The saved file holds the same values.
    settings.load();
    window = makeWindow();
    QCOMPARE(window->geometry(), QRect(120, 90, 640, 360));
}

void TestMainWindow::offScreenPositionIsMovedBack()
{
    ConfigStore &settings = ConfigStore::instance();
    settings.setValue(ConfigKey::RestoreGeometry, true);
    // Positions the toolkit keeps, because a screen lies there, but that are off the
    // primary-anchored desktop area.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    // At a width of 610 the first window covers x from -900 to about -290, wholly on the left
    // screen, and the second from -300 to about 310, across both. Either way the window is moved
    // to 50, 50 and keeps its size.
    for (const QPoint &position : {QPoint(-900, 40), QPoint(-300, 100)}) {
        MainWindow source;
        source.setGeometry(QRect(position, QSize(610, 350)));
        // Set anew in each round, because windows store their own geometry when they are destroyed
        // at the end of the round before.
        settings.setValue(ConfigKey::WindowGeometry, source.saveGeometry().toHex());
        source.setWindowOpacity(0.5);

        MainWindow restored;
        restored.restoreSettings();
        QCOMPARE(restored.pos(), QPoint(50, 50));
        QCOMPARE(restored.size(), QSize(610, 350));
    }
}

// Layout and geometry are separate settings. First only the layout is restored, so the toolbar's
// place returns and the size does not; then both are on, and the geometry takes precedence.
void TestMainWindow::layoutRestoredWithoutGeometry()
{
    ConfigStore &settings = ConfigStore::instance();
    settings.setValue(ConfigKey::RestoreLayout, true);
    settings.setValue(ConfigKey::IsFirstStart, false);
    window = makeWindow();
    QToolBar *toolBar = child<QToolBar>(window.get(), "toolBar");
    window->addToolBar(Qt::BottomToolBarArea, toolBar);
    // Differs from the usual 600 by 342, so the check below shows that this size was not kept.
    window->resize(700, 400);
    window.reset();
    QVERIFY(!settings.value(ConfigKey::WindowGeometry, QVariant()).isValid());

    window = makeWindow();
    QCOMPARE(window->toolBarArea(child<QToolBar>(window.get(), "toolBar")), Qt::BottomToolBarArea);
    QCOMPARE(window->size(), QSize(600, 342));

    // With geometry restoring on as well, the layout is stored but not restored.
    settings.setValue(ConfigKey::RestoreGeometry, true);
    window.reset();
    QVERIFY(settings.value(ConfigKey::WindowState, QVariant()).isValid());
    QVERIFY(settings.value(ConfigKey::WindowGeometry, QVariant()).isValid());
    window = makeWindow();
    QCOMPARE(window->toolBarArea(child<QToolBar>(window.get(), "toolBar")), Qt::TopToolBarArea);
}

// Nothing is stored about an earlier start, so the window takes its smallest form: 600 wide and
// lower than the 342 of later starts, but high enough for its contents.
void TestMainWindow::firstStartUsesMinimumSize()
{
    window = makeWindow();
    QCOMPARE(window->width(), 600);
    QVERIFY(window->height() < 342);
    QVERIFY(window->height() >= window->minimumSizeHint().height());
}

// An invalid QVariant leaves the setting untouched, so that row tests the default.
void TestMainWindow::tickStartsTheAutomaticCheck_data()
{
    QTest::addColumn<QVariant>("automatic");
    QTest::addColumn<int>("checks");
    QTest::newRow("default on") << QVariant() << 1;
    QTest::newRow("switched off") << QVariant(false) << 0;
}

void TestMainWindow::tickStartsTheAutomaticCheck()
{
    QFETCH(QVariant, automatic);
    QFETCH(int, checks);
    if (automatic.isValid())
        ConfigStore::instance().setValue(ConfigKey::VersionCheckAuto, automatic);
    // Nobody answers there: the automatic check fails quietly.
    qputenv("KESTRUNE_UPDATE_URL", "http://127.0.0.1:9");
    checkLines.clear();
    testLibHandler = qInstallMessageHandler(recordCheckLines);
    // Puts the previous handler back on every way out, including the early return of a failed
    // comparison.
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(testLibHandler); });
    window = makeWindow();
    // Calls the slot by name through the meta-object system, so the ticks neither depend on its
    // access level nor take real time.
    const auto tick = [this](int count) {
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(window.get(), "timerUpdate");
    };
    // The counter is process-wide: the first row starts it at its initial value, and each
    // row leaves it just after a check.
    if (QTest::currentDataTag() == QLatin1String("default on")) {
        // At the initial value 50 ticks pass without a check, and the 51st starts it.
        tick(50);
        QCOMPARE(window->findChildren<VersionCheck *>().size(), 0);
        tick(1);
    } else {
        // After a check 432,000 ticks pass without another, and the next one is due. With the
        // setting off that tick must not create a check either.
        tick(432000);
        QCOMPARE(window->findChildren<VersionCheck *>().size(), 0);
        tick(1);
    }
    QCOMPARE(window->findChildren<VersionCheck *>().size(), checks);
    // The check starts from the event loop and ends on the refused connection.
    QTRY_COMPARE(checkLines,
                 checks ? QStringList{QStringLiteral("*fail*version check failed")} : QStringList());
}

// The computation does not end on its own within a test, so the caller has to cancel it, replace
// it or close the window. The window is active because callers send keys, and the visible bar
// shows that the work is under way.
bool TestMainWindow::startLongCalculation()
{
    window = makeWindow();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return false;
    window->calculateChecksum(hugePath);
    return window->isCalculating()
        && QTest::qWaitFor([this] { return progressBar()->isVisible(); }, 5000);
}

void TestMainWindow::largeFileInTheBackground()
{
    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The timer lives in the test's thread, so its count grows only while the event loop runs. A
    // computation blocking this thread would leave it standing still.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(10);
    QSignalSpy values(progressBar(), &QProgressBar::valueChanged);
    QLabel *text = child<QLabel>(window.get(), "progressLabel");
    QStringList texts;
    // Notes the label at each change of the bar, or an empty string while the label is hidden. The
    // entries are matched against the pattern once the computation is over.
    connect(progressBar(), &QProgressBar::valueChanged, this,
            [&] { texts << (text->isVisible() ? text->text() : QString()); });

    window->calculateChecksum(largePath);
    QVERIFY(window->isCalculating());
    // Nothing shows for the first moments, then the progress.
    QVERIFY(!progressBar()->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return progressBar()->isVisible(); }, 5000));
    const int ticksAtProgress = ticks;
    QVERIFY(calculated());
    ticker.stop();

    // The event loop went on while the worker read.
    QVERIFY2(ticks > ticksAtProgress, qPrintable(QString::number(ticks)));
    QVERIFY(!progressBar()->isVisible());
    QVERIFY2(values.size() >= 3, qPrintable(QString::number(values.size())));
    // Starting at -1 lets a first value of 0 pass. The values may repeat but not fall, and the
    // last one must be 100.
    int previous = -1;
    for (const QList<QVariant> &value : std::as_const(values)) {
        QVERIFY(value.first().toInt() >= previous);
        previous = value.first().toInt();
    }
    QCOMPARE(previous, 100);
    // The amount has at most one decimal and the rate may be left out: "Calculating… 128.5 MiB of
    // 512.0 MiB (900 MB/s)" fits, and so does the text without the bracket.
    const QRegularExpression shown(
        QStringLiteral("^Calculating… \\d+(\\.\\d)? MiB of 512\\.0 MiB( \\(\\d+ MB/s\\))?$"));
    bool progressTextSeen = false;
    for (const QString &t : std::as_const(texts)) {
        if (t.isEmpty())
            continue;
        QVERIFY2(shown.match(t).hasMatch(), qPrintable(t));
        progressTextSeen = true;
    }
    // Without this the loop would also pass if each entry had been empty.
    QVERIFY(progressTextSeen);

    const QString result = child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text();
    // Checked twice: against the project's own function and against md5sum, so agreement between
    // the two project paths alone is not enough.
    QCOMPARE(result, fileChecksum(0, largePath));
    QCOMPARE(result, largeMd5);
    checkVerdict(Incomplete);
}

void TestMainWindow::cancel_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Esc") << true;
    QTest::newRow("Cancel button") << false;
}

void TestMainWindow::cancel()
{
    QFETCH(bool, byKey);
    QVERIFY(startLongCalculation());
    QSignalSpy ended(window.get(), &MainWindow::calculationEnded);
    // With an expected checksum in place, a result arriving after the cancel would bring a verdict
    // and a picture; the check for an empty picture below relies on this.
    child<QLineEdit>(window.get(), "lineEditCheckSumIn")->setText(md5Of(""));
    // Esc is sent to a line edit, so it has to work while the focus is in a field.
    if (byKey)
        QTest::keyClick(child<QLineEdit>(window.get(), "lineEditCheckSumIn"), Qt::Key_Escape);
    else
        child<QToolButton>(window.get(), "cancelButton")->click();

    // The cancel takes effect within the key press or click; no event loop runs between it and
    // this check.
    QVERIFY(!window->isCalculating());
    QCOMPARE(ended.size(), 1);
    QVERIFY(!progressBar()->isVisible());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Calculation cancelled"));
    // Whatever the worker still sends once it has stopped must not reach the fields.
    window->close();
    QCoreApplication::processEvents();
    QVERIFY(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text().isEmpty());
    QVERIFY(child<QLabel>(window.get(), "labelValid")->pixmap().isNull());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Calculation cancelled"));
    QCOMPARE(ended.size(), 1);

    // Esc without a computation changes nothing.
    window->show();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Calculation cancelled"));
}

void TestMainWindow::newRequestWins_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("generated");
    QTest::newRow("call") << "call" << md5Of("abc");
    QTest::newRow("Return in the path field") << "return" << md5Of("abc");
    QTest::newRow("drop") << "drop" << md5Of("abc");
    QTest::newRow("algorithm changed") << "algorithm" << sha1Of("abc");
}

void TestMainWindow::newRequestWins()
{
    QFETCH(QString, how);
    QFETCH(QString, generated);
    QVERIFY(startLongCalculation());
    // Both spies are created after the first computation began, so they count only what the second
    // request causes.
    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    QSignalSpy ended(window.get(), &MainWindow::calculationEnded);
    QLineEdit *path = child<QLineEdit>(window.get(), "lineEditPath");
    if (how == QLatin1String("call")) {
        window->calculateChecksum(abcPath);
    } else if (how == QLatin1String("return")) {
        path->setText(abcPath);
        QTest::keyClick(path, Qt::Key_Return);
    } else if (how == QLatin1String("drop")) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(abcPath)});
        QGroupBox *group = child<QGroupBox>(window.get(), "groupBox");
        const QPoint where = group->rect().center();
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(group, &enter);
        QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(group, &drop);
    } else {
        // The long file again, so the first result would not pass as the second.
        path->setText(abcPath);
        // The change takes the path from the field, which setText filled without starting
        // anything. So this computes the SHA-1 of abc.txt, while the first computation was an MD5.
        child<QComboBox>(window.get(), "comboBox")->setCurrentIndex(1);
    }
    QCOMPARE(started.size(), 1);
    QVERIFY(calculated());
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), generated);

    // The first computation was stopped; nothing of it arrives later.
    window->close();
    QCoreApplication::processEvents();
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), generated);
    // The replaced computation gives no end signal of its own; the one counted belongs to the
    // second request.
    QCOMPARE(ended.size(), 1);
}

void TestMainWindow::finishedResultOfAnOlderRequestIsDropped()
{
    window = makeWindow();
    QSignalSpy ended(window.get(), &MainWindow::calculationEnded);
    window->calculateChecksum(abcPath);
    // The worker finishes the first request while this thread is busy, so its result
    // waits in the queue when the second request starts. A sleep on purpose: waiting
    // for a condition would run the event loop and deliver that result.
    QThread::msleep(100);
    // Starts the second request before the first result could be delivered. SHA-1 instead of MD5
    // makes it visible which of the two reached the field.
    child<QComboBox>(window.get(), "comboBox")->setCurrentIndex(1);
    QVERIFY(calculated());
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), sha1Of("abc"));
    window->close();
    QCoreApplication::processEvents();
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), sha1Of("abc"));
    // Two requests but one end signal: the outdated result is dropped without being announced.
    QCOMPARE(ended.size(), 1);
}

void TestMainWindow::verdictOfAChecksumPastedMeanwhile()
{
    window = makeWindow();
    window->calculateChecksum(largePath);
    QLineEdit *in = child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    // Set while the worker is still reading, and in upper case, so the later match also shows that
    // case is ignored. Until the result is there, neither a picture nor the "two checksums"
    // message may appear.
    in->setText(largeMd5.toUpper());
    QVERIFY(window->isCalculating());
    QVERIFY(child<QLabel>(window.get(), "labelValid")->pixmap().isNull());
    QVERIFY(window->statusBar()->currentMessage() != IncompleteText);
    QVERIFY(calculated());
    checkVerdict(Match);
}

void TestMainWindow::closeDuringCalculation()
{
    QVERIFY(startLongCalculation());
    QElapsedTimer clock;
    clock.start();
    window->close();
    // Taken right after close() returns, so it measures how long the window blocks while it stops
    // the worker. The limit is 200 ms as adapted by timeLimit.
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed < timeLimit(200), qPrintable(QString::number(elapsed)));
    QVERIFY(!window->isCalculating());
    QVERIFY(!window->isVisible());
}

void TestMainWindow::streamsAreRefused_data()
{
    QTest::addColumn<QString>("path");
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Creates only what is not there yet, so the rows can be built again in the same run. Opening
    // a FIFO for reading waits for a writer, so a window that tried would hang instead of
    // reporting an error.
    if (!QFileInfo::exists(fifo))
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString socketPath = dir.filePath(QStringLiteral("socket"));
    if (!QFileInfo::exists(socketPath)) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socketPath);
        // Strictly less, because the terminating zero needs a place as well; the zeroed structure
        // provides it.
        QVERIFY(std::size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        // Binding creates the entry in the file system, and it stays there after the descriptor is
        // closed.
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        ::close(fd);
    }
    const QByteArray oddFifo = QFile::encodeName(dir.path()) + "/fifo\xe9";
    // Its presence in the list tells whether it was made already. It goes to the front, like the
    // other files cleanupTestCase has to remove.
    if (!nativeEntries.contains(oddFifo)) {
        QVERIFY(::mkfifo(oddFifo.constData(), 0600) == 0);
        nativeEntries.prepend(oddFifo);
    }
    QTest::newRow("FIFO without a writer") << fifo;
    QTest::newRow("FIFO named by bytes that are not UTF-8")
        << nativetext::fromNative(oddFifo.toStdString());
    QTest::newRow("socket") << socketPath;
    QTest::newRow("endless character device") << QStringLiteral("/dev/zero");
}

void TestMainWindow::streamsAreRefused()
{
    QFETCH(QString, path);
    window = makeWindow();
    // A result is computed first, so the test shows that the refusal also empties the checksum
    // field.
    window->calculateChecksum(abcPath);
    QVERIFY(calculated());
    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    window->calculateChecksum(path);
    // The refusal comes before anything starts: no computation runs right after the call, and no
    // start signal is sent.
    QVERIFY(!window->isCalculating());
    QCOMPARE(started.size(), 0);
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditPath")->text(), nativetext::forDisplay(path));
    QVERIFY(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text().isEmpty());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Not a regular file"));
    QCOMPARE(window->statusBar()->styleSheet(), QStringLiteral("color:#33a"));
}

// The common start of the paste and typing tests. It also returns false when the algorithm is not
// MD5, since those tests take a change away from index 0 as the sign of a switch.
bool TestMainWindow::showWithAbc()
{
    window = makeWindow();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return false;
    window->calculateChecksum(abcPath);
    return calculated() && child<QComboBox>(window.get(), "comboBox")->currentIndex() == 0;
}

// The field column is what the line edit holds after the paste. A recognised format is cut down to
// its checksum, while a bare checksum, blanks included, and unrecognised text stay as pasted.
// Algorithm 0 means that MD5 stays selected.
void TestMainWindow::pasteSelectsTheAlgorithm_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("algorithm");

    const QString md5 = md5Of("abc");
    const QString sha1 = sha1Of("abc").toLower();
    const QString sha256 = hexOf("abc", QCryptographicHash::Sha256);
    const QString sha512 = hexOf("abc", QCryptographicHash::Sha512);
    QTest::newRow("bare MD5, the current one") << md5 << md5 << 0;
    QTest::newRow("bare SHA-1") << sha1 << sha1 << 1;
    QTest::newRow("bare SHA-256") << sha256 << sha256 << 2;
    QTest::newRow("bare SHA-512") << sha512 << sha512 << 3;
    QTest::newRow("upper case") << sha256.toUpper() << sha256.toUpper() << 2;
    QTest::newRow("mixed case") << sha1.left(20).toUpper() + sha1.mid(20)
                                << sha1.left(20).toUpper() + sha1.mid(20) << 1;
    QTest::newRow("blanks around") << "  " + sha1 + "\t"
                                   << "  " + sha1 + "\t" << 1;
    QTest::newRow("BSD format") << "SHA256 (abc.txt) = " + sha256 << sha256 << 2;
    QTest::newRow("coreutils format") << sha512 + "  abc.txt" << sha512 << 3;
    QTest::newRow("prefix") << "sha256:" + sha256 << sha256 << 2;
    QTest::newRow("label") << "SHA1: " + sha1.toUpper() << sha1.toUpper() << 1;
    QTest::newRow("MD5 label, the current one") << "MD5: " + md5 << md5 << 0;

    // The name of the loaded file picks the line, here the second of three. The first belongs to
    // another file, and the last carries a SHA-1 for abc.txt.sig, a name that only begins like the
    // right one.
    const QString list = sha256 + "  other.txt\n" + hexOf("x", QCryptographicHash::Sha256)
        + "  abc.txt\n" + sha1 + "  abc.txt.sig\n";
    QTest::newRow("list with the file's name")
        << list << hexOf("x", QCryptographicHash::Sha256) << 2;
    QTest::newRow("line breaks around") << "\n" + sha1 + "\r\n"
                                        << "\n" + sha1 + "\r\n"
                                        << 1;

    QTest::newRow("no hex") << "Checksums are on the download page"
                            << "Checksums are on the download page" << 0;
    // 63 digits belong to no algorithm, and in the next row a label does not make up for 65
    // digits: neither switches.
    QTest::newRow("wrong length") << sha256.left(63) << sha256.left(63) << 0;
    QTest::newRow("wrong length with a label") << "SHA256: " + sha256 + "0"
                                               << "SHA256: " + sha256 + "0" << 0;
    // The field holds at most 32767 characters; what it keeps is all that counts.
    const QString megabytes = QString(3 << 20, QLatin1Char('x')) + sha1;
    QTest::newRow("megabytes") << megabytes << megabytes.left(32767) << 0;
    QString longList;
    // The lines are 77 to 79 characters long, and the loop ends at 32,754. Only 13 digits of the
    // last checksum still fit into the field, so that line is no longer a usable SHA-1.
    for (int i = 0; longList.size() < 32700; ++i)
        longList += QStringLiteral("%1  file-%2.txt\n").arg(sha256).arg(i);
    // The line naming the file is cut off; the SHA-256 checksums left choose the algorithm.
    QTest::newRow("long list, the file last")
        << longList + sha1 + "  abc.txt" << (longList + sha1 + "  abc.txt").left(32767) << 2;
}

void TestMainWindow::pasteSelectsTheAlgorithm()
{
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    QFETCH(int, algorithm);
    QVERIFY(showWithAbc());
    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    QLineEdit *in = child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    in->setFocus();
    QApplication::clipboard()->setText(pasted);
    QTest::keySequence(in, QKeySequence::Paste);

    QCOMPARE(in->text(), field);
    QCOMPARE(child<QComboBox>(window.get(), "comboBox")->currentData().toInt(), algorithm);
    // The window starts with MD5, so any other number means a switch, and each switch starts
    // exactly one computation.
    const bool switched = algorithm != 0;
    QCOMPARE(started.size(), switched ? 1 : 0);
    if (switched) {
        // The signal's second argument is the algorithm number.
        QCOMPARE(started.first().at(1).toInt(), algorithm);
        QCOMPARE(window->statusBar()->currentMessage(),
                 algorithmMessage(algorithm == 1       ? "SHA-1"
                                      : algorithm == 2 ? "SHA-256"
                                                       : "SHA-512"));
        QCOMPARE(window->statusBar()->styleSheet(), QStringLiteral("color:#33a"));
    }
    QVERIFY(calculated());
    if (!switched)
        checkVerdict(field == md5Of("abc") ? Match : NoMatch);

    // Leaving the field is the end of the editing: it finds nothing new.
    child<QLineEdit>(window.get(), "lineEditPath")->setFocus();
    QCOMPARE(started.size(), switched ? 1 : 0);
}

void TestMainWindow::dropSelectsTheAlgorithm()
{
    QVERIFY(showWithAbc());
    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    QLineEdit *in = child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    QMimeData data;
    data.setText("SHA1 (abc.txt) = " + sha1Of("abc"));
    // The text is dropped on the checksum field itself, not on the group box that takes files. The
    // line edit gets enter, move and drop in the order of a real drag.
    const QPoint where = in->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(in, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(in, &move);
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(in, &drop);

    // Only the checksum is kept from the line, with its digits in the case they came in.
    QCOMPARE(in->text(), sha1Of("abc"));
    QCOMPARE(child<QComboBox>(window.get(), "comboBox")->currentIndex(), 1);
    QCOMPARE(started.size(), 1);
    QVERIFY(calculated());
    checkVerdict(Match);
}

void TestMainWindow::switchRecomputesOnce()
{
    QVERIFY(showWithAbc());
    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    QSignalSpy ended(window.get(), &MainWindow::calculationEnded);
    QLineEdit *in = child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    QApplication::clipboard()->setText(sha1Of("abc").toLower() + "  abc.txt\n");
    QTest::keySequence(in, QKeySequence::Paste);
    QVERIFY(calculated());
    QCOMPARE(started.size(), 1);
    // Path and algorithm of the one computation. A second signal would mean that the paste and the
    // changed list each started their own.
    QCOMPARE(started.first(), (QList<QVariant>{abcPath, 1}));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), sha1Of("abc"));
    // The verdict replaces the note about the switch, case ignored.
    checkVerdict(Match);

    // Back to MD5 by pasting an MD5 the file does not have.
    QApplication::clipboard()->setText(md5Of("abd"));
    // A paste replaces the selection; without it the new checksum would be added to the old one.
    in->selectAll();
    QTest::keySequence(in, QKeySequence::Paste);
    QVERIFY(calculated());
    QCOMPARE(started.size(), 2);
    QCOMPARE(child<QComboBox>(window.get(), "comboBox")->currentIndex(), 0);
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), md5Of("abc"));
    checkVerdict(NoMatch);
}

namespace {

// The bytes this process has read through system calls so far; -1 where the system does
// not tell.
qint64 bytesReadSoFar()
{
    // The counter covers the whole process, so the worker's reads are included. It also counts
    // data served from the page cache, which matters because the test has just written the file.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // "rchar: " is seven characters long, and the number starts right after it.
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

// The checksum a reference tool writes for path.
QString toolChecksum(const QString &tool, const QString &path)
{
    // The tool prints the checksum, a blank and the name, so the part before the first blank is
    // the result. An empty string means that the tool is absent, failed or took too long, and
    // callers then skip the test.
    QProcess process;
    process.start(tool, {path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

} // namespace

// The selected column is the algorithm right after the paste, the result column the one after the
// computation. The row without a tool uses a checksum that matches neither candidate, so the
// selection stays.
void TestMainWindow::otherCandidateFromOneRead_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("status");
    QTest::newRow("BLAKE3") << "b3sum" << int(HashAlgorithm::Sha256) << int(HashAlgorithm::Blake3)
                            << "The checksum is a BLAKE3 checksum";
    QTest::newRow("BLAKE2b-512") << "b2sum" << int(HashAlgorithm::Sha512)
                                 << int(HashAlgorithm::Blake2b)
                                 << "The checksum is a BLAKE2b-512 checksum";
    QTest::newRow("SHA-256 itself") << "sha256sum" << int(HashAlgorithm::Sha256)
                                    << int(HashAlgorithm::Sha256) << "VALID - Checksums do match";
    QTest::newRow("neither of 64 digits")
        << "" << int(HashAlgorithm::Sha256) << int(HashAlgorithm::Sha256)
        << "INVALID - Checksums do not match";
}

// A pasted checksum that SHA-256 or BLAKE3 (SHA-512 or BLAKE2b-512) may have written selects
// the SHA; the one computation gives both from one read of the file, and the other matching
// selects it without another.
void TestMainWindow::otherCandidateFromOneRead()
{
    QFETCH(QString, tool);
    QFETCH(int, selected);
    QFETCH(int, result);
    QFETCH(QString, status);
    const QString path = dir.filePath(QStringLiteral("candidates.bin"));
    // 3,145,733 bytes: the five extra ones make the last block a partial one.
    const qint64 size = 3 * 1024 * 1024 + 5;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray content(size, Qt::Uninitialized);
        // The first term repeats every 256 bytes; the shifted one adds 1 for each 4096. Byte 0 is
        // 0 and byte 4096 is 1, so blocks differ, and reading one twice or out of order would
        // change the checksum.
        for (qint64 i = 0; i < size; ++i)
            content[i] = char(i * 31 + (i >> 12));
        file.write(content);
    }
    // 64 sevens have the right length for SHA-256 and BLAKE3 but belong to neither checksum of
    // this file.
    const QString pasted = tool.isEmpty() ? QString(64, QLatin1Char('7')) : toolChecksum(tool, path);
    if (pasted.isEmpty())
        QSKIP(qPrintable(tool + QStringLiteral(" is not installed")));

    window = makeWindow();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QLineEdit *in = child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    in->setFocus();
    QApplication::clipboard()->setText(pasted);
    QTest::keySequence(in, QKeySequence::Paste);
    QComboBox *combo = child<QComboBox>(window.get(), "comboBox");
    // No path is set yet, so the paste only selects. Of the two algorithms with this length the
    // SHA comes first.
    QCOMPARE(combo->currentData().toInt(), selected);

    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    const qint64 before = bytesReadSoFar();
    window->calculateChecksum(path);
    QVERIFY(calculated());
    const qint64 read = bytesReadSoFar() - before;
    QCOMPARE(started.size(), 1);
    // At least the size shows that the whole file was read, and less than twice the size that it
    // was read only once. The room between allows for small reads elsewhere in the process. Where
    // the counter is not available this check is left out.
    if (before >= 0) {
        QVERIFY2(read >= size && read < 2 * size, qPrintable(QString::number(read)));
    }
    QCOMPARE(combo->currentData().toInt(), result);
    QCOMPARE(window->statusBar()->currentMessage(), status);
    // Rows with a tool end in green even when the message names the other candidate, because the
    // checksum did match the file.
    const bool valid = !tool.isEmpty();
    QCOMPARE(window->statusBar()->styleSheet(),
             valid ? QStringLiteral("color:#3a3") : QStringLiteral("color:#a33"));
    if (valid)
        QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), pasted);
    // Leaving the field finds nothing new: no computation more.
    child<QLineEdit>(window.get(), "lineEditPath")->setFocus();
    QCOMPARE(started.size(), 1);
    QCOMPARE(combo->currentData().toInt(), result);
}

// The file was computed with SHA-256 before the checksum came: one more computation gives
// both candidates, and the BLAKE3 one matching selects it.
void TestMainWindow::otherCandidateAfterTheResult()
{
    const QString blake3 = toolChecksum(QStringLiteral("b3sum"), abcPath);
    if (blake3.isEmpty())
        QSKIP("b3sum is not installed");
    QVERIFY(showWithAbc());
    QComboBox *combo = child<QComboBox>(window.get(), "comboBox");
    // Puts a finished SHA-256 result in the window. The spy is created after it, so it counts only
    // what the paste causes.
    combo->setCurrentIndex(combo->findData(int(HashAlgorithm::Sha256)));
    QVERIFY(calculated());
    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    QLineEdit *in = child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    in->setFocus();
    QApplication::clipboard()->setText(blake3);
    QTest::keySequence(in, QKeySequence::Paste);
    // The paste keeps the selected algorithm's length, yet it has to start a computation, because
    // the earlier one gave no BLAKE3 checksum.
    QVERIFY(calculated());
    QCOMPARE(started.size(), 1);
    QCOMPARE(combo->currentData().toInt(), int(HashAlgorithm::Blake3));
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("The checksum is a BLAKE3 checksum"));
    QCOMPARE(child<QLineEdit>(window.get(), "lineEditCheckSumOut")->text(), blake3);
}

void TestMainWindow::typingNeverSwitches()
{
    QVERIFY(showWithAbc());
    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    QComboBox *combo = child<QComboBox>(window.get(), "comboBox");
    QLineEdit *in = child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    QLineEdit *path = child<QLineEdit>(window.get(), "lineEditPath");
    const QString sha256 = hexOf("abc", QCryptographicHash::Sha256);

    // On its way to 64 digits the text passes the MD5 and SHA-1 lengths.
    in->setFocus();
    // Key by key, unlike a paste. The text must stay as typed, and nothing may start while it
    // grows.
    QTest::keyClicks(in, sha256);
    QCOMPARE(in->text(), sha256);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(started.size(), 0);
    // Return ends the editing.
    QTest::keyClick(in, Qt::Key_Return);
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(started.size(), 1);
    QCOMPARE(window->statusBar()->currentMessage(), algorithmMessage("SHA-256"));
    QVERIFY(calculated());

    // A choice by hand stays until the next paste, whatever the field's editing ends.
    combo->setCurrentIndex(0);
    QVERIFY(calculated());
    QCOMPARE(started.size(), 2);
    QTest::keyClick(in, Qt::Key_Return);
    path->setFocus();
    in->setFocus();
    // Moving the cursor is no edit either.
    QTest::keyClick(in, Qt::Key_End);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(started.size(), 2);

    // Typed over and left: the focus leaving ends the editing.
    in->selectAll();
    QTest::keyClicks(in, sha1Of("abc"));
    QCOMPARE(combo->currentIndex(), 0);
    path->setFocus();
    // Checked without running the event loop: the switch happens while the focus moves.
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(started.size(), 3);
    QVERIFY(calculated());
    checkVerdict(Match);
}

// Written by hand because the platform has to be chosen before QApplication is constructed, which
// Qt Test's ready-made main function leaves no room for.
int main(int argc, char *argv[])
{
    // Two screens: the primary one and one to its left.
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // The left screen covers x from -1024 to -1 and ends where the primary one begins.
    // offScreenPositionIsMovedBack places its windows by these numbers.
    file.write(R"({"screens": [
        {"name": "primary", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
        {"name": "left", "x": -1024, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})");
    // Closed so that the content is on disk when the platform plugin reads it. The temporary
    // folder lives until main returns and so outlasts the application object.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    // Sizes and rates are written the English way, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
