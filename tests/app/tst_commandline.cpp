/*
 * Tests the command line verdict, its message boxes and the choice of an entry to open, on real
 * files in a temporary folder. initTestCase makes that folder the current one, so the rows can use
 * relative names and the data functions can build absolute ones. Most checks pass recordBox as the
 * presenter, which appends to the shared list boxes instead of showing anything; init empties that
 * list before each row, so a test sees only its own boxes.
 */
#include "commandline.h"
#include "nativetext.h"
#include "verdict.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using commandline::Grammar;

namespace {

// The arguments of one recordBox call, with the texts and the format turned into Qt types for
// QCOMPARE.
struct Box
{
    commandline::BoxIcon icon;
    QString title;
    QString text;
    Qt::TextFormat format;
};

// Which box a row of verify expects; stored as int in the data table.
enum Expected { NoBox, ArgumentBox, NotFoundBox };

// Filled by recordBox, a plain function without access to the test object, hence a global.
QList<Box> boxes;

// The boxes the verdict would show, kept for the test to look at.
void recordBox(commandline::BoxIcon icon, const std::string &title, const std::string &text,
               commandline::BoxFormat format)
{
    boxes << Box{icon, QString::fromStdString(title), QString::fromStdString(text),
                 format == commandline::BoxFormat::Rich ? Qt::RichText : Qt::PlainText};
}

int runVerdict(const QString &tail, Grammar grammar)
{
    return commandline::runVerdict(nativetext::toNative(tail), grammar, recordBox);
}

} // namespace

// Lets Grammar be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Grammar)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void verify_data();
    void verify();
    void entryToOpen_data();
    void entryToOpen();
    void argumentBoxQuotesTailEscaped();
    void notFoundBoxKeepsQuotes();
    void defaultPresenterWritesToStderrWhenHeadless();

private:
    QTemporaryDir dir;
    // Where the process was before the tests, restored by cleanupTestCase.
    QString previousDir;
};

// Runs once before all tests and data functions. The files are created empty, so their checksums
// are those of no bytes; "sub" serves both as a folder that cannot be hashed and as a path with a
// slash in it.
void TestCommandLine::initTestCase()
{
    QVERIFY(dir.isValid());
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QFile(QStringLiteral("empty.txt")).open(QIODevice::WriteOnly);
    QFile(QStringLiteral("my file.txt")).open(QIODevice::WriteOnly);
    QDir().mkpath(QStringLiteral("sub"));
    QFile(QStringLiteral("sub/empty.txt")).open(QIODevice::WriteOnly);
    // Named by bytes that are not UTF-8, which QFile would not keep.
    const int fd = ::open("caf\xe9.bin", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
}

void TestCommandLine::cleanupTestCase()
{
    // QTemporaryDir cannot remove it.
    ::unlink("caf\xe9.bin");
    // Leaves the temporary folder before dir is destroyed and removes it.
    QDir::setCurrent(previousDir);
}

void TestCommandLine::init()
{
    boxes.clear();
}

void TestCommandLine::verify_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<Grammar>("grammar");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("box");

    // The checksums of empty input, one in lower and one in upper case, so that the rows can turn
    // each into the other case.
    const QString md5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    const QString sha1 = QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");

    // exitCode is 0 for a match, 1 for a mismatch and -1 for an error. An error does not always
    // bring a box: the folder row expects -1 with NoBox.
    struct Row
    {
        const char *name;
        QString tail;
        int exitCode;
        int box;
    };
    // Cases that behave alike in both grammars.
    const QList<Row> common = {
        {"md5 valid", "/a md5 /c " + md5 + " /f empty.txt", 0, NoBox},
        {"md5 upper case is valid", "/a md5 /c " + md5.toUpper() + " /f empty.txt", 0, NoBox},
        {"sha1 valid", "/a sha1 /c " + sha1 + " /f empty.txt", 0, NoBox},
        {"sha1 lower case is valid", "/a sha1 /c " + sha1.toLower() + " /f empty.txt", 0, NoBox},
        {"md5 wrong digit", "/a md5 /c " + md5.left(31) + "f /f empty.txt", 1, NoBox},
        {"sha1 against md5", "/a sha1 /c " + md5 + " /f empty.txt", 1, NoBox},
        {"empty expected never matches", "/a md5 /c /f empty.txt", 1, NoBox},
        {"switch letters ignore case", "/A md5 /C " + md5 + " /F empty.txt", 0, NoBox},
        {"no blanks", "/amd5/c" + md5 + "/fempty.txt", 0, NoBox},
        {"blanks inside algorithm and checksum",
         "/a m d 5 /c " + md5.left(8) + " " + md5.mid(8) + " /f empty.txt", 0, NoBox},
        {"doubled slashes", "//a md5 //c " + md5 + " //f empty.txt", 0, NoBox},
        {"leading blanks of the file", "/a md5 /c " + md5 + " /f    empty.txt", 0, NoBox},
        {"quoted file with a blank", "/a md5 /c " + md5 + " /f \"my file.txt\"", 0, NoBox},
        {"quotes anywhere", "/a md5 /c " + md5 + " /f \"my \"file.txt", 0, NoBox},
        {"folder cannot be read", "/a md5 /c " + md5 + " /f sub", -1, NoBox},
        {"trailing blank stays in the file", "/a md5 /c " + md5 + " /f empty.txt ", -1, NotFoundBox},
        {"missing file", "/a md5 /c " + md5 + " /f missing.txt", -1, NotFoundBox},
        {"missing quoted file", "/a md5 /c " + md5 + " /f \"no such.txt\"", -1, NotFoundBox},
        {"algorithm names are case-sensitive", "/a MD5 /c " + md5 + " /f empty.txt", -1,
         ArgumentBox},
        {"unknown algorithm", "/a whirlpool /c " + md5 + " /f empty.txt", -1, ArgumentBox},
        {"only the first letter is the switch", "/algorithm md5 /c " + md5 + " /f empty.txt", -1,
         ArgumentBox},
        {"switches out of order", "/c " + md5 + " /a md5 /f empty.txt", -1, ArgumentBox},
        {"two parts", "/a md5 /c " + md5, -1, ArgumentBox},
        {"quoted existing path is a command line", "\"empty.txt\"", -1, ArgumentBox},
        {"no slash at all", "hello", -1, ArgumentBox},
        {"wrong third switch", "/a md5 /c " + md5 + " /x empty.txt", -1, ArgumentBox},
    };
    // Every common row runs under both grammars; the prefix keeps the row names apart and shows
    // which grammar failed.
    for (const Row &row : common) {
        QTest::addRow("cut: %s", row.name)
            << row.tail << Grammar::CutAtEverySlash << row.exitCode << row.box;
        QTest::addRow("to end: %s", row.name)
            << row.tail << Grammar::FileRunsToEnd << row.exitCode << row.box;
    }

    // Where the grammars differ: a "/" inside the file switch.
    const QString nested = "/a md5 /c " + md5 + " /f sub/empty.txt";
    // Cut at the slash, the file is "sub", which exists but is a folder, so the result is -1
    // without a box, as in the folder row above.
    QTest::newRow("cut: path is cut at its slash")
        << nested << Grammar::CutAtEverySlash << -1 << int(NoBox);
    QTest::newRow("to end: relative path with slash")
        << nested << Grammar::FileRunsToEnd << 0 << int(NoBox);
    const QString absolute = "/a md5 /c " + md5 + " /f " + QDir::currentPath() + "/sub/empty.txt";
    QTest::newRow("to end: absolute path") << absolute << Grammar::FileRunsToEnd << 0 << int(NoBox);
    const QString fourth = "/a md5 /c " + md5 + " /f empty.txt/x extra";
    // The file part ends at the next slash and names empty.txt, so the checksum still matches.
    QTest::newRow("cut: a fourth part is ignored")
        << fourth << Grammar::CutAtEverySlash << 0 << int(NoBox);
    // Here the file is "empty.txt/x extra", which does not exist.
    QTest::newRow("to end: a fourth part belongs to the file")
        << fourth << Grammar::FileRunsToEnd << -1 << int(NotFoundBox);
}

void TestCommandLine::verify()
{
    QFETCH(QString, tail);
    QFETCH(Grammar, grammar);
    QFETCH(int, exitCode);
    QFETCH(int, box);

    QCOMPARE(runVerdict(tail, grammar), exitCode);
    // A row without a box must leave the list empty, so an unexpected box fails too.
    if (box == NoBox) {
        QCOMPARE(boxes.size(), 0);
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Command Line Interface"));
    if (box == ArgumentBox) {
        QCOMPARE(boxes[0].icon, commandline::BoxIcon::Information);
        QCOMPARE(boxes[0].format, Qt::RichText);
        // Only the start is compared, because the rest depends on the row's tail;
        // argumentBoxQuotesTailEscaped compares a whole text.
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("<p>Error in arguments</b>: '")));
    } else {
        QCOMPARE(boxes[0].icon, commandline::BoxIcon::Warning);
        QCOMPARE(boxes[0].format, Qt::PlainText);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("File '")));
    }
}

// An empty entry means that the tail names nothing to open. Existing files and folders are
// expected as absolute paths, even when given relative to the current folder.
void TestCommandLine::entryToOpen_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("entry");
    const QString here = QDir::currentPath();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("relative file") << "empty.txt" << here + "/empty.txt";
    QTest::newRow("relative with blank") << "my file.txt" << here + "/my file.txt";
    QTest::newRow("folder") << "sub" << here + "/sub";
    QTest::newRow("absolute") << here + "/sub/empty.txt" << here + "/sub/empty.txt";
    // Quotes are not stripped here, so a quoted name finds no file, unlike the file switch of a
    // verdict.
    QTest::newRow("quoted") << "\"empty.txt\"" << QString();
    QTest::newRow("trailing blank") << "empty.txt " << QString();
    QTest::newRow("switches") << "/a md5 /c x /f empty.txt" << QString();
    // fromNative gives a string from which toNative can restore the byte E9, which is not valid
    // UTF-8 on its own.
    const QString latin1 = nativetext::fromNative("caf\xe9.bin");
    QTest::newRow("relative, not UTF-8") << latin1 << here + '/' + latin1;
    // The expected path has the "./sub/../" part resolved away.
    QTest::newRow("relative through folders, not UTF-8")
        << "./sub/../" + latin1 << here + '/' + latin1;
    QTest::newRow("absolute, not UTF-8") << here + '/' + latin1 << here + '/' + latin1;
    // The replacement character stands for the byte only on screen; a name containing it is a
    // different one and matches no file.
    QTest::newRow("shown form, not UTF-8") << QStringLiteral("caf\ufffd.bin") << QString();
}

void TestCommandLine::entryToOpen()
{
    QFETCH(QString, tail);
    QFETCH(QString, entry);
    const QString opened = commandline::entryToOpen(tail);
    QCOMPARE(opened, entry);
    // Compares the native bytes as well, since these are what reach the file system.
    QCOMPARE(nativetext::toNative(opened), nativetext::toNative(entry));
}

void TestCommandLine::argumentBoxQuotesTailEscaped()
{
    // The tail holds markup and an ampersand, which must arrive as entities because this box is
    // rich text.
    const QString tail = QStringLiteral("/a <b>md5</b> & /c x");
    QCOMPARE(commandline::reportArgumentError(tail.toStdString(), recordBox), -1);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text,
             QStringLiteral(
                 "<p>Error in arguments</b>: '/a &lt;b&gt;md5&lt;/b&gt; &amp; /c x'</p>"
                 "<b>Usage:</b><br/><em>start /wait ksv.exe /a ALGORITHM /c CHECKSUM /f FILE</em>"
                 "<br/>Error Level: Valid=0 | Invalid=1 | Error=-1"));
}

void TestCommandLine::notFoundBoxKeepsQuotes()
{
    // The slash of "</i>" ends the file part, leaving an opening quote without its partner. The
    // message keeps that quote and the markup as they are, since this box is plain text.
    QCOMPARE(runVerdict(QStringLiteral("/a md5 /c x /f \"<i>gone</i>.txt\""),
                        Grammar::CutAtEverySlash),
             -1);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("File '\"<i>gone<' not found."));
}

void TestCommandLine::defaultPresenterWritesToStderrWhenHeadless()
{
    // Without a display no box may block: the call returns at once, with no GUI.
    const char *names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QByteArrayList saved;
    for (const char *name : names) {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing, so the loop below can tell them apart and leaves unset ones unset.
        saved << qgetenv(name);
        qunsetenv(name);
    }
    // No presenter is passed, so the default one runs; a single switch is enough for an argument
    // error.
    QCOMPARE(commandline::runVerdict("/a md5", Grammar::CutAtEverySlash), -1);
    for (int i = 0; i < 3; ++i) {
        if (!saved[i].isNull())
            qputenv(names[i], saved[i]);
    }
}

// Starts a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
