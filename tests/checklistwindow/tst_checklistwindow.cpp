/*
 * Runs the real list window on lists and files written to a temporary folder, and checks rows,
 * summary, filter, keys, cancelling, closing and placement. The checking goes on in the
 * background, so a test opens a window, lets the event loop run until finished() has come or a row
 * has its verdict, and then looks at the result. Some windows live on the stack; those from
 * openList() delete themselves once closed, which the tests follow through a guarded pointer. Each
 * test has its own folder, which is removed only after the last window is gone.
 */
#include "checklistwindow.h"
#include "resources.h"
#include "timelimit.h"
#include "urlrecorder.h"
#include "widgethelpers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

class TestChecklistWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fillsRowsWithBadAndMissingFiles();
    void problemsOnlyFilter();
    void doubleClickOpensTheFolder_data();
    void doubleClickOpensTheFolder();
    void noFolderOpener();
    void streamsAreNotOpened();
    void staysLiveWithManyLines();
    void cancelKeepsCheckedRows_data();
    void cancelKeepsCheckedRows();
    void closingDuringARunEndsPromptly();
    void unreadableList();
    void tabLeavesTheTable();
    void placement_data();
    void placement();

private:
    QString writeList(const QByteArray &content, const QString &name = QStringLiteral("list.md5"));
    void writeFile(const QString &name, const QByteArray &content);
    // Large sparse files: reading them takes seconds, so a run is still going when the
    // test acts on it.
    QByteArray slowList(int files);

    std::unique_ptr<QTemporaryDir> folder;
    // Set to the path of folder by init(), before each test; names given to the helpers below are
    // taken from here.
    QDir dir;
};

namespace {

QByteArray md5Line(const QByteArray &content, const QByteArray &name)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex() + "  " + name + '\n';
}

QTableView *table(ChecklistWindow &window)
{
    return child<QTableView>(&window, "tableView");
}

// The text a cell of the table shows.
QString cell(ChecklistWindow &window, int row, int column)
{
    // Asks the model the view shows at this moment, so rows count as displayed. With the filter
    // on, row 0 may be the second line of the list.
    const QAbstractItemModel *rows = table(window)->model();
    return rows->index(row, column).data().toString();
}

// One button for both purposes: it cancels while a run is going and reads Close once the run has
// ended.
QPushButton *closeButton(ChecklistWindow &window)
{
    return child<QPushButton>(&window, "pushButtonCancel");
}

} // namespace

void TestChecklistWindow::initTestCase()
{
    resources::registerImages();
    QLocale::setDefault(QLocale::c());
}

void TestChecklistWindow::init()
{
    // A folder per test: the lists and files of one never meet another's.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    dir.setPath(folder->path());
}

void TestChecklistWindow::cleanup()
{
    // A test that fails halfway leaves its window open. It is closed here and reported, so that it
    // cannot disturb the next test.
    QCOMPARE(closeLeftOverWindows(), QStringList());
    // A closed window may be deleted only when the event loop runs again, so this waits. The
    // folder goes last, because a window still there could be reading from it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    folder.reset();
}

QString TestChecklistWindow::writeList(const QByteArray &content, const QString &name)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the list");
    file.write(content);
    return file.fileName();
}

void TestChecklistWindow::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(name));
}

QByteArray TestChecklistWindow::slowList(int files)
{
    QByteArray list;
    for (int i = 0; i < files; ++i) {
        const QByteArray name = "huge" + QByteArray::number(i);
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // 16 GiB for each file, though hardly any disk space where the file system keeps holes.
        // The shift is done in 64 bits because the number does not fit an int.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(16) << 30))
            qFatal("cannot make a sparse file");
        list += QByteArray(32, '0') + "  " + name + '\n';
    }
    return list;
}

void TestChecklistWindow::fillsRowsWithBadAndMissingFiles()
{
    QVERIFY(dir.mkpath(QStringLiteral("sub")));
    writeFile(QStringLiteral("sub/good.iso"), "good content");
    writeFile(QStringLiteral("bad.iso"), QByteArray(1536, 'x'));
    // Four lines but three rows: the last line is no checksum line, gets no row and is only
    // counted in the summary. The second digest belongs to other content than bad.iso has, and
    // missing.iso is never written.
    const QString list = writeList(md5Line("good content", "sub/good.iso")
                                   + md5Line("original", "bad.iso")
                                   + md5Line("whatever", "missing.iso") + "not a checksum line\n");

    // The window is not shown; the run starts and ends all the same while the check below keeps
    // the event loop going.
    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(window.rowCount(), 3);

    QCOMPARE(window.verdict(0), ChecklistWindow::Verdict::Valid);
    QCOMPARE(window.verdict(1), ChecklistWindow::Verdict::Invalid);
    QCOMPARE(window.verdict(2), ChecklistWindow::Verdict::Missing);
    QCOMPARE(window.filePath(0), dir.filePath(QStringLiteral("sub/good.iso")));

    QCOMPARE(cell(window, 0, 0), QStringLiteral("sub/good.iso"));
    QCOMPARE(cell(window, 0, 1), QStringLiteral("MD5"));
    QCOMPARE(cell(window, 0, 2), QStringLiteral("12 bytes"));
    QCOMPARE(cell(window, 0, 3), QStringLiteral("Valid"));
    QCOMPARE(cell(window, 1, 3), QStringLiteral("Invalid"));
    QCOMPARE(cell(window, 2, 3), QStringLiteral("Missing"));
    // One decimal, as the main window gives sizes; a file never read has no size.
    QCOMPARE(cell(window, 1, 2), QStringLiteral("1.5 KiB"));
    QCOMPARE(cell(window, 2, 2), QStringLiteral("–"));

    const QString summary = QStringLiteral(
        "1 valid, 1 invalid, 1 missing, lines not understood: 1");
    QCOMPARE(window.summary(), summary);
    // The summary is also what the status bar shows at the end, so both have to carry the same
    // text.
    QCOMPARE(window.statusBar()->currentMessage(), summary);
    // Bytes, not files: the two files read are all there was to read.
    QCOMPARE(window.findChild<QProgressBar *>()->value(), window.findChild<QProgressBar *>()->maximum());
    // The speed follows where the window is wide enough.
    QVERIFY2(child<QLabel>(&window, "labelProgress")->text().startsWith(
                 QStringLiteral("1.5 KiB of 1.5 KiB")),
             qPrintable(child<QLabel>(&window, "labelProgress")->text()));
    QCOMPARE(closeButton(window)->text(), QStringLiteral("Close"));
}

void TestChecklistWindow::problemsOnlyFilter()
{
    writeFile(QStringLiteral("a"), "a");
    // One file serves two lines: its true digest gives Valid, that of "b" gives Invalid. The third
    // line names a file that does not exist.
    const QString list = writeList(md5Line("a", "a") + md5Line("b", "a") + md5Line("c", "gone"));
    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    QTRY_COMPARE(finished.count(), 1);

    QTableView *view = table(window);
    // The last of three rows. It becomes row 1 when the valid row is hidden and row 2 again
    // afterwards, so the selection has to be carried over by line and not by number.
    view->setCurrentIndex(view->model()->index(2, 0));
    auto *filter = child<QCheckBox>(&window, "checkBoxProblemsOnly");
    filter->setChecked(true);
    // The model is asked for again after each switch, since the view may by then show another one.
    QCOMPARE(view->model()->rowCount(), 2);
    QCOMPARE(cell(window, 0, 3), QStringLiteral("Invalid"));
    QCOMPARE(cell(window, 1, 3), QStringLiteral("Missing"));
    // The current row stays current where it is shown.
    QCOMPARE(view->currentIndex().row(), 1);
    filter->setChecked(false);
    QCOMPARE(view->model()->rowCount(), 3);
    QCOMPARE(view->currentIndex().row(), 2);
}

void TestChecklistWindow::doubleClickOpensTheFolder_data()
{
    // Both columns hold bytes, since the last folder name is not valid UTF-8 and would not survive
    // being made into a string.
    QTest::addColumn<QByteArray>("folderName");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("plain") << QByteArray("deep/er") << QByteArray("deep/er");
    QTest::newRow("blank and non-ASCII") << QByteArray("a b/\xC3\xBC") << QByteArray("a%20b/%C3%BC");
    // Latin-1 from an old disk: the byte itself, not a character made of it.
    QTest::newRow("not UTF-8") << QByteArray("caf\xE9") << QByteArray("caf%E9");
}

void TestChecklistWindow::doubleClickOpensTheFolder()
{
    QFETCH(QByteArray, folderName);
    QFETCH(QByteArray, encoded);

    // By the bytes: QDir would make a name of UTF-8 from them.
    const QByteArray base = QFile::encodeName(dir.path());
    QByteArray made = base;
    // mkdir() makes one level at a time, so "deep/er" takes two calls.
    for (const QByteArray &part : folderName.split('/')) {
        made += '/' + part;
        QVERIFY(::mkdir(made.constData(), 0700) == 0);
    }
    // The listed file is never written. Its row ends as missing, and a double click still has to
    // open the folder it would be in.
    const QString list = writeList(md5Line("x", folderName + "/file"));
    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    QTRY_COMPARE(finished.count(), 1);

    // Catches file URLs as long as it lives, so no program is started and the address can be
    // compared.
    UrlRecorder opener({QStringLiteral("file")});
    QTableView *view = table(window);
    // Sending the signal directly needs neither a shown window nor the position of the cell.
    emit view->doubleClicked(view->model()->index(0, 0));
    QCOMPARE(opener.urls.size(), 1);
    QCOMPARE(opener.urls.first().toEncoded(),
             "file://" + base.toPercentEncoding("/") + '/' + encoded);
}

void TestChecklistWindow::noFolderOpener()
{
    const QString list = writeList(md5Line("x", "file"));
    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    QTRY_COMPARE(finished.count(), 1);

    // The offscreen platform has no opener of its own, as a bare window manager has none.
    QTableView *view = table(window);
    emit view->doubleClicked(view->model()->index(0, 0));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("No program is set to open folders"));
}

void TestChecklistWindow::streamsAreNotOpened()
{
    // Opening a FIFO waits for a writer, and a character device never ends: a worker held
    // by either would hold Close, Cancel and the end of the program.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("pipe")), dir.filePath(QStringLiteral("link"))));
    writeFile(QStringLiteral("plain"), "plain");
    // Three ways to a stream: directly, through a symbolic link, and by an absolute path outside
    // the folder. The ordinary file at the end shows that the run gets past them.
    const QString list = writeList(md5Line("", "pipe") + md5Line("", "link")
                                   + md5Line("", "/dev/zero") + md5Line("plain", "plain"));

    auto *window = ChecklistWindow::openList(list, nullptr);
    // Turns null when the window is deleted, which is how the end of the test sees that closing
    // was enough.
    QPointer<ChecklistWindow> guard(window);
    QSignalSpy finished(window, &ChecklistWindow::finished);
    QTRY_COMPARE(finished.count(), 1);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(window->verdict(row), ChecklistWindow::Verdict::NotRegular);
        QCOMPARE(cell(*window, row, 3), QStringLiteral("Not a regular file"));
    }
    QCOMPARE(window->verdict(3), ChecklistWindow::Verdict::Valid);
    // The summary has no count of its own for streams; the three rows go under unreadable,
    // although their cells say "Not a regular file".
    QCOMPARE(window->summary(), QStringLiteral("1 valid, 0 invalid, 0 missing, 3 unreadable"));
    window->close();
    QTRY_VERIFY(guard.isNull());
}

void TestChecklistWindow::staysLiveWithManyLines()
{
    constexpr int Lines = 20000;
    QByteArray list;
    // Enough for the longest line: 32 digits, two blanks, "f/19999" with 7 characters and the
    // newline make 42.
    list.reserve(Lines * 48);
    QVERIFY(dir.mkpath(QStringLiteral("f")));
    for (int i = 0; i < Lines; ++i) {
        const QByteArray name = "f/" + QByteArray::number(i);
        writeFile(QString::fromLatin1(name), name);
        list += md5Line(name, name);
    }
    const QString listPath = writeList(list);

    // A timer that keeps firing stands for the window's own painting and clicks.
    QElapsedTimer sinceTick;
    qint64 longestWait = 0;
    // Declared after the two variables its handler uses, so the timer is gone before they are,
    // even when a check returns early.
    QTimer ticker;
    ticker.setInterval(10);
    // restart() gives the time since the last tick and starts the next measurement. With a tick
    // due every 10 ms, a long gap means that something held the event loop for that time.
    connect(&ticker, &QTimer::timeout, this, [&] {
        longestWait = std::max(longestWait, sinceTick.restart());
    });
    sinceTick.start();
    ticker.start();

    auto *window = ChecklistWindow::openList(listPath, nullptr);
    QPointer<ChecklistWindow> guard(window);
    QSignalSpy finished(window, &ChecklistWindow::finished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    // Stopped before the checks, so that the gap measured covers only the run from opening the
    // list to finished().
    ticker.stop();
    QCOMPARE(window->rowCount(), Lines);
    // The number is written out here and has to follow Lines if that is changed.
    QCOMPARE(window->summary(), QStringLiteral("20000 valid, 0 invalid, 0 missing"));
    QVERIFY2(longestWait <= timeLimit(200), qPrintable(QString::number(longestWait)));
    window->close();
    QTRY_VERIFY(guard.isNull());
}

void TestChecklistWindow::cancelKeepsCheckedRows_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc") << true;
}

void TestChecklistWindow::cancelKeepsCheckedRows()
{
    QFETCH(bool, byKey);

    for (const char *name : {"a", "b", "c"})
        writeFile(QString::fromLatin1(name), name);
    // Three small files that are decided quickly, the last with a wrong digest, and then three
    // huge ones that keep the run going: six rows in all.
    const QString list = writeList(md5Line("a", "a") + md5Line("b", "b") + md5Line("x", "c")
                                   + slowList(3));
    auto *window = ChecklistWindow::openList(list, nullptr);
    QPointer<ChecklistWindow> guard(window);
    // Key presses go to the active window, so the test cannot begin before it is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QSignalSpy finished(window, &ChecklistWindow::finished);
    QTRY_COMPARE(window->rowCount(), 6);
    // Each of the three is waited for, because the order in which the results arrive is not fixed.
    // Only then is it certain that cancelling meets decided and undecided rows together.
    QTRY_COMPARE(window->verdict(2), ChecklistWindow::Verdict::Invalid);
    QTRY_COMPARE(window->verdict(1), ChecklistWindow::Verdict::Valid);
    QTRY_COMPARE(window->verdict(0), ChecklistWindow::Verdict::Valid);
    QVERIFY(window->isRunning());

    // Esc where the focus usually is: on the table.
    if (byKey)
        QTest::keyClick(table(*window), Qt::Key_Escape);
    else
        QTest::mouseClick(closeButton(*window), Qt::LeftButton);
    // Compared at once, without waiting: when the key press or click returns, the run has to be
    // over and the remaining rows decided.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!window->isRunning());
    // The first press only cancels; the window stays with the verdicts reached so far.
    QVERIFY(window->isVisible());
    for (int row = 3; row < 6; ++row) {
        QCOMPARE(window->verdict(row), ChecklistWindow::Verdict::NotChecked);
        QCOMPARE(cell(*window, row, 3), QStringLiteral("Not checked"));
    }
    QCOMPARE(window->summary(), QStringLiteral("2 valid, 1 invalid, 0 missing, 3 not checked"));
    QCOMPARE(closeButton(*window)->text(), QStringLiteral("Close"));

    if (byKey) {
        // The second Esc closes.
        QTest::keyClick(table(*window), Qt::Key_Escape);
    } else {
        // A second click at once was meant for Cancel too: the results stay on the screen.
        QTest::mouseClick(closeButton(*window), Qt::LeftButton);
        QVERIFY(!guard.isNull() && window->isVisible());
        // Waits until a click on the button no longer counts as meant for Cancel; the third click
        // then closes the window. Esc has no such pause.
        QTest::qWait(600);
        QTest::mouseClick(closeButton(*window), Qt::LeftButton);
    }
    QTRY_VERIFY(guard.isNull());
}

void TestChecklistWindow::closingDuringARunEndsPromptly()
{
    const QString list = writeList(slowList(4));
    auto *window = ChecklistWindow::openList(list, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isRunning());
    // Gives the workers time to get into the huge files, so that closing meets reads under way and
    // not a run that has hardly begun.
    QTest::qWait(100);
    QPointer<ChecklistWindow> guard(window);

    QElapsedTimer timer;
    timer.start();
    window->close();
    // This wait alone would accept several seconds, so the time is measured separately and held to
    // a much shorter limit.
    QTRY_VERIFY(guard.isNull());
    // The workers stop at their next read instead of finishing gigabytes.
    QVERIFY2(timer.elapsed() < timeLimit(200), qPrintable(QString::number(timer.elapsed())));
}

void TestChecklistWindow::unreadableList()
{
    ChecklistWindow window(dir.filePath(QStringLiteral("no such list.md5")));
    // Waits for the run to end instead of counting finished(), then expects no rows and a sentence
    // in place of the counts.
    QTRY_VERIFY(!window.isRunning());
    QCOMPARE(window.rowCount(), 0);
    QCOMPARE(window.summary(), QStringLiteral("The list could not be read."));
}

void TestChecklistWindow::tabLeavesTheTable()
{
    const QString list = writeList(md5Line("a", "a") + md5Line("b", "b") + md5Line("c", "c"));
    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    // The files do not exist, but the rows do, and that is all this test needs. With the run over,
    // the button and the rows no longer change while the focus moves.
    QTRY_COMPARE(finished.count(), 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTableView *rows = table(window);
    auto *filter = child<QCheckBox>(&window, "checkBoxProblemsOnly");
    QPushButton *close = closeButton(window);
    rows->setFocus();
    rows->setCurrentIndex(rows->model()->index(0, 0));
    // The arrows still walk the rows; Tab goes on to the next control, not the next cell.
    QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(rows->currentIndex().row(), 1);
    const QList<QWidget *> order{filter, close, rows};
    for (QWidget *expected : order) {
        // Sent to whichever widget has the focus, so each step starts where the last one ended.
        // The third Tab comes back to the table, which closes the circle.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    QTest::keyClick(rows, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), close);
    window.close();
}

void TestChecklistWindow::placement_data()
{
    QTest::addColumn<bool>("parentShown");
    QTest::addColumn<bool>("parentPlacedLate");
    QTest::newRow("over its parent") << true << false;
    // What the window manager does with a window just mapped: it moves it before it is
    // exposed, as with a list given at start-up.
    QTest::newRow("parent placed after being shown") << true << true;
    QTest::newRow("hidden parent") << false << false;
}

void TestChecklistWindow::placement()
{
    QFETCH(bool, parentShown);
    QFETCH(bool, parentPlacedLate);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    parent.resize(200, 100);
    // Off the screen's centre either way, so that a window centred on the screen is told
    // apart from one centred over the parent; near enough that neither has to be pulled
    // back onto the screen.
    const QPoint first = available.center() + QPoint(-30, -40);
    // The two centres lie 140 apart, counted across and down together, and each is 70 from the
    // middle of the screen. With the 4 allowed below, a window placed over the wrong one of the
    // three cannot pass.
    const QPoint placed = available.center() + QPoint(30, 40);
    // Half the parent's size is taken off, so that its centre and not its corner comes to lie on
    // the point.
    parent.move(first - QPoint(100, 50));
    if (parentShown) {
        parent.show();
        // In the late case there is no waiting: the parent has to be moved while it is shown but
        // perhaps not yet exposed.
        if (!parentPlacedLate)
            QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }

    const QString list = writeList(md5Line("a", "a"));
    ChecklistWindow *window = ChecklistWindow::openList(list, &parent);
    // The list window already exists at this point, so a place worked out from the parent's
    // position in openList() would be the old one.
    if (parentPlacedLate)
        parent.move(placed - QPoint(100, 50));
    QTRY_VERIFY(window->isVisible());
    QVERIFY(available.contains(window->frameGeometry()));
    // Read only now, after the parent may have moved, and from its real frame. A hidden parent has
    // no place to go by, so the middle of the screen is expected.
    const QPoint expected = parentShown ? parent.frameGeometry().center() : available.center();
    // Within the frame a window gets only once it is shown.
    const QPoint off = window->frameGeometry().center() - expected;
    QVERIFY2(off.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
    window->close();
}

QTEST_MAIN(TestChecklistWindow)
#include "tst_checklistwindow.moc"
