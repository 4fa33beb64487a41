/*
 * Drives CreateListWindow through its own buttons and fields and then reads the checksum list it
 * wrote, or makes sure that none was written. init() gives each test or row an empty temporary
 * folder, and cleanup() destroys the window before that folder. Within a test, open() has to come
 * before create(), because it makes the window and waits until the files are collected. The run
 * goes on after the click on Create, so its end is awaited through the finished() signal. A
 * question box blocks the click that raises it, which is why its answer is queued beforehand.
 */
#include "checklistwindow.h"
#include "createlistwindow.h"
#include "resources.h"
#include "timelimit.h"
#include "widgethelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

class TestCreateListWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listOfAFolderChecksBack();
    void namesRelativeToTheCommonFolder();
    void algorithmProposesTheName();
    void neverReplacesWithoutAsking_data();
    void neverReplacesWithoutAsking();
    void replacedListNamesEveryOtherFile();
    void cancelLeavesNoFile();

private:
    void writeFile(const QString &name, const QByteArray &content);
    // Opens the window on the paths and waits until their files are collected.
    [[nodiscard]] bool open(const QStringList &paths);
    // Creates the list and waits for the end of the run; its result as finished() said it.
    [[nodiscard]] bool create(bool &saved);
    // Answers the next question box with the button, from a timer.
    void answerNextQuestion(QMessageBox::StandardButton button);

    // Held by pointer so that init() can replace it for every test and row. It is declared before
    // the window, so the window is destroyed first even without cleanup().
    std::unique_ptr<QTemporaryDir> folder;
    QDir dir;
    std::unique_ptr<CreateListWindow> window;
};

void TestCreateListWindow::initTestCase()
{
    resources::registerImages();
}

void TestCreateListWindow::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    dir.setPath(folder->path());
}

void TestCreateListWindow::cleanup()
{
    // The window of the test goes first, so that closeLeftOverWindows() finds only what was left
    // open besides it. An empty list is expected, so a forgotten box fails the test that opened
    // it.
    window.reset();
    QCOMPARE(closeLeftOverWindows(), QStringList());
    folder.reset();
}

// Creates the folders on the way as well: "sub/deeper/b.bin" makes both levels, and mkpath() also
// succeeds where the folder exists. A failed QVERIFY returns from this helper only, so the calling
// test is marked as failed but continues.
void TestCreateListWindow::writeFile(const QString &name, const QByteArray &content)
{
    QVERIFY(dir.mkpath(QFileInfo(dir.filePath(name)).path()));
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Replaces any earlier window. The result is false if the window is not exposed or the collecting
// does not end in time, and callers wrap it in QVERIFY so that they stop there.
bool TestCreateListWindow::open(const QStringList &paths)
{
    window = std::make_unique<CreateListWindow>(paths);
    window->show();
    return QTest::qWaitForWindowExposed(window.get())
        && QTest::qWaitFor([this] { return !window->isCollecting(); }, timeLimit(10000));
}

// Needs the window that open() made. On a timeout it returns false and leaves saved untouched, so
// saved means something only after a true result.
bool TestCreateListWindow::create(bool &saved)
{
    // The spy has to exist before the click, or a finished() emitted during the click would be
    // missed.
    QSignalSpy finished(window.get(), &CreateListWindow::finished);
    child<QPushButton>(window.get(), "pushButtonCreate")->click();
    if (!QTest::qWaitFor([&finished] { return finished.size() == 1; }, timeLimit(20000)))
        return false;
    saved = finished.first().first().toBool();
    return true;
}

// Call this directly before the click that raises the question. The timer fires in the next event
// loop that runs, which is then the box's own loop inside the click. If the loop ran earlier, the
// timer would find no box and be used up.
void TestCreateListWindow::answerNextQuestion(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, this, [button] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(button)->click();
    });
}

void TestCreateListWindow::listOfAFolderChecksBack()
{
    writeFile(QStringLiteral("a.txt"), "abc");
    writeFile(QStringLiteral("with blank.txt"), "x");
    // The name holds a single backslash, an ordinary character in a Linux file name. sha256sum
    // writes such a name escaped and marks the line with a leading backslash, so the check below
    // covers that form too.
    writeFile(QStringLiteral("back\\slash"), "y");
    writeFile(QStringLiteral("sub/deeper/b.bin"), QByteArray(300000, 'b'));
    writeFile(QStringLiteral("sub/empty"), {});
    QVERIFY(open({dir.path()}));
    // Three files at the top and two below "sub": the folder is searched at every depth, and the
    // empty file counts.
    QCOMPARE(window->fileCount(), 5);
    QCOMPARE(window->targetPath(), dir.filePath(QStringLiteral("SHA256SUMS")));

    bool saved = false;
    QVERIFY(create(saved));
    QVERIFY(saved);
    QVERIFY(!window->isRunning());

    // What the window wrote is what sha256sum reads back, and ksv's list window too.
    if (!QStandardPaths::findExecutable(QStringLiteral("sha256sum")).isEmpty()) {
        QProcess check;
        // The names in the list are relative to this folder, so sha256sum finds the files only
        // from here.
        check.setWorkingDirectory(dir.path());
        check.start(
            QStringLiteral("sha256sum"),
            {QStringLiteral("--check"), QStringLiteral("--strict"), QStringLiteral("SHA256SUMS")});
        QVERIFY(check.waitForFinished());
        // sha256sum reports badly formatted lines on standard error, and --strict turns them into
        // a failing exit code.
        QCOMPARE(check.readAllStandardError(), QByteArray());
        QCOMPARE(check.exitCode(), 0);
    }
    ChecklistWindow list(dir.filePath(QStringLiteral("SHA256SUMS")));
    // Both conditions are needed: a window that has not loaded its rows yet could also report that
    // it is not running.
    QTRY_VERIFY_WITH_TIMEOUT(list.rowCount() == 5 && !list.isRunning(), timeLimit(10000));
    QCOMPARE(list.summary(), QStringLiteral("5 valid, 0 invalid, 0 missing"));
}

void TestCreateListWindow::namesRelativeToTheCommonFolder()
{
    writeFile(QStringLiteral("one/x"), "1");
    writeFile(QStringLiteral("two/deep/y"), "2");
    writeFile(QStringLiteral("two/z"), "3");
    QVERIFY(open({dir.filePath(QStringLiteral("two/z")), dir.filePath(QStringLiteral("one")),
                  dir.filePath(QStringLiteral("two/deep"))}));
    // One file from each argument: two/z itself, x from the folder one, and y from two/deep.
    QCOMPARE(window->fileCount(), 3);
    // Another algorithm, another proposed name, in the folder that holds them all.
    auto *algorithms = child<QComboBox>(window.get(), "comboBoxAlgorithm");
    // The item data holds the algorithm number, here 0 for MD5. Looking it up keeps the test
    // independent of the order in the box.
    algorithms->setCurrentIndex(algorithms->findData(0));
    QCOMPARE(window->targetPath(), dir.filePath(QStringLiteral("MD5SUMS")));
    bool saved = false;
    QVERIFY(create(saved));
    QVERIFY(saved);
    QFile list(dir.filePath(QStringLiteral("MD5SUMS")));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // In the order given, each name as seen from the common folder.
    QCOMPARE(list.readAll(),
             QByteArray("eccbc87e4b5ce2fe28308fd9f2a7baf3  two/z\n"
                        "c4ca4238a0b923820dcc509a6f75849b  one/x\n"
                        "c81e728d9d4c2f636f067f89cc14862c  two/deep/y\n"));
}

void TestCreateListWindow::algorithmProposesTheName()
{
    writeFile(QStringLiteral("a"), "a");
    QVERIFY(open({dir.path()}));
    auto *algorithms = child<QComboBox>(window.get(), "comboBoxAlgorithm");
    auto *target = child<QLineEdit>(window.get(), "lineEditTarget");
    // The window starts with SHA-256, whose number is 2.
    QCOMPARE(algorithms->currentData().toInt(), 2);
    // The target still holds a proposed name, so the new algorithm replaces it.
    algorithms->setCurrentIndex(algorithms->findData(3));
    QCOMPARE(QFileInfo(window->targetPath()).fileName(), QStringLiteral("SHA512SUMS"));
    // A name of one's own stays whatever the algorithm.
    target->setText(dir.filePath(QStringLiteral("release.sums")));
    algorithms->setCurrentIndex(algorithms->findData(1));
    QCOMPARE(window->targetPath(), dir.filePath(QStringLiteral("release.sums")));
}

void TestCreateListWindow::neverReplacesWithoutAsking_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
}

void TestCreateListWindow::neverReplacesWithoutAsking()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    writeFile(QStringLiteral("a"), "a");
    writeFile(QStringLiteral("SHA256SUMS"), "kept\n");
    // Only the file "a" is handed over. The existing SHA256SUMS is therefore the target alone and
    // not one of the files to be listed.
    QVERIFY(open({dir.filePath(QStringLiteral("a"))}));
    QSignalSpy finished(window.get(), &CreateListWindow::finished);
    // The answer is queued before the click, because click() returns only after the box is closed.
    answerNextQuestion(QMessageBox::StandardButton(answer));
    child<QPushButton>(window.get(), "pushButtonCreate")->click();
    // After Yes the run continues in the background and has to be awaited. After No nothing was
    // started, so the count can be checked at once.
    if (replaced)
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, timeLimit(10000));
    else
        QCOMPARE(finished.size(), 0);
    QFile list(dir.filePath(QStringLiteral("SHA256SUMS")));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(),
             replaced
                 ? QByteArray("ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb"
                              "  a\n")
                 : QByteArray("kept\n"));
}

void TestCreateListWindow::replacedListNamesEveryOtherFile()
{
    // The old list in the folder sorts between the files, which are still being read when
    // it is passed over.
    const QStringList names = {QStringLiteral("A.txt"), QStringLiteral("B.txt"),
                               QStringLiteral("README"), QStringLiteral("c.txt"),
                               QStringLiteral("d.txt")};
    for (const QString &name : names)
        writeFile(name, name.toUtf8().repeated(1000));
    // In the order of character codes this name comes after README and before c.txt, as 'R' < 'S'
    // < 'c'.
    writeFile(QStringLiteral("SHA256SUMS"), "old\n");
    QVERIFY(open({dir.path()}));
    // The old list is still counted here, five files and itself, but it must be absent from the
    // five lines that are written.
    QCOMPARE(window->fileCount(), 6);
    answerNextQuestion(QMessageBox::Yes);
    bool saved = false;
    QVERIFY(create(saved));
    QVERIFY(saved);
    QByteArray expected;
    // One line per file: the digest in hex, two blanks, the name and a line feed. The names are
    // declared in the order in which the window is expected to list them.
    for (const QString &name : names) {
        expected += QCryptographicHash::hash(name.toUtf8().repeated(1000),
                                             QCryptographicHash::Sha256)
                        .toHex()
                    + "  " + name.toUtf8() + '\n';
    }
    QFile list(dir.filePath(QStringLiteral("SHA256SUMS")));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(list.readAll(), expected);
}

void TestCreateListWindow::cancelLeavesNoFile()
{
    // Sparse files that take seconds to read: the run is still going when it is cancelled.
    for (const char *name : {"big1.img", "big2.img"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 16 GiB each. The cast comes before the shift because 16 << 30 does not fit an int.
        QVERIFY(file.resize(qint64(16) << 30));
    }
    // Hidden entries are included, so that a temporary file whose name starts with a dot would be
    // noticed as well.
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY(open({dir.path()}));
    // create() cannot be used here, because it waits for the end of the run.
    QSignalSpy finished(window.get(), &CreateListWindow::finished);
    child<QPushButton>(window.get(), "pushButtonCreate")->click();
    QVERIFY(window->isRunning());
    QCOMPARE(child<QPushButton>(window.get(), "pushButtonCancel")->text(), QStringLiteral("Cancel"));
    // The same button cancels during a run and closes the window otherwise, so its text is checked
    // before and after.
    child<QPushButton>(window.get(), "pushButtonCancel")->click();
    // The short limit shows that the run stops in the middle of a file and does not read it to its
    // end.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, timeLimit(2000));
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(window->isVisible());
    QCOMPARE(child<QPushButton>(window.get(), "pushButtonCancel")->text(), QStringLiteral("Close"));
    // Neither the list nor a file on its way to it is left behind.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// Widgets need a QApplication, which QTEST_MAIN creates when QtWidgets is in use.
QTEST_MAIN(TestCreateListWindow)
#include "tst_createlistwindow.moc"
