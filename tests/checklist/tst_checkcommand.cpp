/*
 * Starts the ksv program and the installed checksum tools as child processes inside a temporary
 * folder of awkwardly named files, then compares what both print and how they exit. Most tests
 * turn a short notation for list lines into a real list by having the tool itself write them,
 * store that list in the folder or pipe it in, run both programs, and compare after swapping the
 * tool's name for ksv's. Where no tool can serve as the model, the expected text stands in the
 * test. The fixture folder is shared by the tests and built once before them, and lists are
 * rewritten under fixed names, so a list has to be written before the run that reads it.
 */
#include "buildconfig.h"
#include "filechecksum.h"
#include "hashalgorithm.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// How a program is started besides its arguments and input.
struct Launch
{
    // Becomes LC_ALL of the child. It decides how a tool quotes bytes above 127 in its messages,
    // so both programs of a comparison must get the same value.
    QString locale = QStringLiteral("C.UTF-8");
    // The child then has no descriptor 0 at all, which differs from empty input: a read fails with
    // an error instead of reporting the end of the data.
    bool stdinClosed = false;
    // As an unprivileged user when the test runs as root, so that permission bits bind.
    bool unprivileged = false;
};

// `ksv --check` against the coreutils tools on the same lists: standard output, standard
// error (with the program's name swapped) and exit status must be the same.
class TestCheckCommand : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except initTestCase and cleanupTestCase, which
    // frame the whole run, and the slots ending in _data, which fill the table for the slot they
    // are named after. Helpers therefore belong in the plain private section below, or they would
    // be taken for tests.
    void initTestCase();
    void cleanupTestCase();
    void sameAsCoreutils_data();
    void sameAsCoreutils();
    void outputFollowsListOrder_data();
    void outputFollowsListOrder();
    void mixedAlgorithms();
    void tooLongLines();
    void garbageNeverPasses();
    void usageErrors_data();
    void usageErrors();
    void ambiguousLengths_data();
    void ambiguousLengths();
    void firstArgumentForms_data();
    void firstArgumentForms();
    void writeErrorFails();
    void leavesNoSettingsBehind();
    void lastGapsToCoreutils_data();
    void lastGapsToCoreutils();
    void wholeLinesPerWrite_data();
    void wholeLinesPerWrite();
    void optionsAsCoreutils_data();
    void optionsAsCoreutils();
    void helpAndVersionEndTheOptions_data();
    void helpAndVersionEndTheOptions();

private:
    struct Result
    {
        QByteArray out;
        QByteArray err;
        // Exit codes lie between 0 and 255, so -1 cannot be mistaken for one. It remains when the
        // program did not start, crashed or ran out of time.
        int status = -1;
    };

    Result run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
               const Launch &launch = Launch()) const;
    // A list line for a fixture file, written by the tool: "@NAME" the plain form,
    // "@tag:NAME" the BSD form; other lines stay as they are.
    QByteArray expandLines(const QString &tool, const QByteArrayList &lines) const;
    // A failed check inside this helper marks the current test as failed but returns only from the
    // helper. Folders in the name must exist already, because opening a file does not create them.
    void writeFile(const QString &name, const QByteArray &content) const;

    // Deleted with its contents when the test object goes. The work folder is a subfolder of it,
    // so that a fixture reached through ".." still lies inside the temporary tree.
    QTemporaryDir dir;
    QString work;
};

namespace {

// The MD5 checksum of no bytes at all. It is also the right value for standard input that an
// earlier list line has already read to its end.
const char Md5Hex[] = "d41d8cd98f00b204e9800998ecf8427e";
// Has the 32 digits of a proper MD5 checksum, so a line with it parses and its file gets opened,
// but the result is a mismatch. The tests use it wherever opening the file or wording its name is
// the point.
const char ZeroMd5[] = "00000000000000000000000000000000";

// Since 7 is odd, i * 7 runs through all 256 byte values before it repeats; adding i >> 9 shifts
// that pattern by one every 512 bytes. Byte 0 is 0, while byte 512 is 3584 + 1, which is 1 modulo
// 256. Neighbouring blocks thus differ, and a block read twice or left out changes the checksum.
QByteArray bigContent()
{
    QByteArray data;
    for (int i = 0; i < 300000; ++i)
        data.append(char(i * 7 + (i >> 9)));
    return data;
}

// The tool's messages with ksv's name where the tool names itself (as it was started).
QByteArray withOurName(const QByteArray &messages, const QString &tool)
{
    const QByteArray path = QFile::encodeName(QStandardPaths::findExecutable(tool));
    // Splitting and joining at the same character keeps the text whole: a final newline gives an
    // empty last element, which join turns back into that newline.
    QByteArrayList lines = messages.split('\n');
    for (QByteArray &line : lines) {
        // A tool may name itself by its full path or by the bare word, depending on how it was
        // started, so both are tried. Only a name at the start of a line and followed by a colon
        // and a blank counts: "md5sum: gone: ..." becomes "ksv: gone: ...", while the same word
        // inside a file name stays.
        for (const QByteArray &name : {path, tool.toLatin1()}) {
            if (line.startsWith(name + ": ")) {
                line = "ksv" + line.mid(name.size());
                break;
            }
        }
    }
    return lines.join('\n');
}

// Cuts "sum" off the tool's name and looks up the rest: "sha256sum" gives "sha256". The two BLAKE
// tools are mapped by hand, since cutting would leave "b2" and "b3" and not the words blake2b and
// blake3. A word whose lookup gives a negative number counts as MD5.
int algorithmOfTool(const QString &tool)
{
    if (tool == QLatin1String("b2sum"))
        return HashAlgorithm::Blake2b;
    if (tool == QLatin1String("b3sum"))
        return HashAlgorithm::Blake3;
    const std::string word = tool.chopped(3).toStdString();
    const int algorithm = algorithmForWord(word);
    return algorithm < 0 ? int(HashAlgorithm::Md5) : algorithm;
}

} // namespace

void TestCheckCommand::initTestCase()
{
    QVERIFY(dir.isValid());
    // Has to be set before the first writeFile call, which builds its paths from it.
    work = dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/folder")));
    // A sibling of the work folder, so that the name ../outside/file leads out of the folder the
    // programs run in and still finds a file.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("outside"))));
    writeFile(QStringLiteral("abc"), "abc");
    writeFile(QStringLiteral("empty"), {});
    writeFile(QStringLiteral("big"), bigContent());
    writeFile(QStringLiteral("with blank"), "x");
    // This name and the next ones each touch a rule of the list format. A backslash, line feed or
    // carriage return makes the tool escape the name, "paren) name" holds the bracket that closes
    // the name in a tagged line, and "*star" begins with the character that marks binary mode.
    writeFile(QStringLiteral("back\\slash"), "y");
    writeFile(QStringLiteral("line\nbreak"), "z");
    writeFile(QStringLiteral("carriage\rreturn"), "r");
    writeFile(QStringLiteral("paren) name"), "p");
    writeFile(QStringLiteral("it's"), "q");
    writeFile(QStringLiteral("colon:name"), "c");
    writeFile(QStringLiteral("tab\tname"), "t");
    writeFile(QStringLiteral("ünïcode"), "u");
    writeFile(QStringLiteral("*star"), "s");
    writeFile(QStringLiteral("../outside/file"), "o");
    writeFile(QStringLiteral("line\nand\rreturn"), "lr");
    // The two links point at each other, so opening either fails with "too many levels of symbolic
    // links". That is a different failure from a file that does not exist, and the tests need to
    // tell the two apart.
    QVERIFY(QFile::link(QStringLiteral("loop2"), work + QStringLiteral("/loop1")));
    QVERIFY(QFile::link(QStringLiteral("loop1"), work + QStringLiteral("/loop2")));
    // Filled now because lastGapsToCoreutils takes all permissions from the locked folder while it
    // runs.
    QVERIFY(QDir(work).mkpath(QStringLiteral("locked/sub")));
    writeFile(QStringLiteral("locked/sub/f"), "abc");
    // A name as old disks and archives hold it: Latin-1, not UTF-8.
    const QByteArray latin1 = QFile::encodeName(work) + "/caf\xe9";
    // Created through the system call with raw bytes, since the byte 0xE9 followed by nothing is
    // not valid UTF-8 and would not survive the way through a QString.
    const int descriptor = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(descriptor >= 0);
    // QCOMPARE wants the same type on both sides, hence the cast of the literal to what write
    // returns.
    QCOMPARE(::write(descriptor, "abc", 3), ssize_t(3));
    ::close(descriptor);
    // A skip in initTestCase skips the whole test run. Nearly every comparison needs a tool to act
    // as the model, and md5sum is the one looked for.
    if (QStandardPaths::findExecutable(QStringLiteral("md5sum")).isEmpty())
        QSKIP("coreutils are not installed");
}

void TestCheckCommand::cleanupTestCase()
{
    // QTemporaryDir removes by QString names, which cannot spell this one.
    ::unlink((QFile::encodeName(work) + "/caf\xe9").constData());
}

// Opening with WriteOnly empties an existing file, so a list from an earlier row leaves nothing
// behind. The data is flushed when the QFile goes out of scope at the end of the function, so a
// program started afterwards reads all of it.
void TestCheckCommand::writeFile(const QString &name, const QByteArray &content) const
{
    QFile file(work + QLatin1Char('/') + name);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
    file.write(content);
}

// Starts the program in the work folder, hands it the whole input, closes the pipe so that a
// reader sees the end, and collects both output channels. QProcess moves data in both directions
// while it waits, so a large list and a large output do not block each other. A Launch wraps the
// command in sh or setpriv, and both of these replace themselves with the program, so the exit
// status is still the program's own.
TestCheckCommand::Result TestCheckCommand::run(const QString &program, const QStringList &arguments,
                                               const QByteArray &input, const Launch &launch) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without the display variables the program has to work with no screen to reach. LANGUAGE goes
    // because gettext can prefer it to LC_ALL when it picks a translation, and the messages are
    // compared byte for byte.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    // The tools' messages and quoting follow the locale; ksv's are the C ones in UTF-8.
    env.insert(QStringLiteral("LC_ALL"), launch.locale);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(work);
    QString command = program;
    QStringList commandArguments = arguments;
    // QProcess connects a pipe to standard input, so a shell closes it. The result reads: sh -c
    // SCRIPT COMMAND ARGUMENTS. The shell takes the first word after the script as $0 and the
    // others as $@, which carries names with blanks or quotes through unchanged. The prepends run
    // from last to first for that order.
    if (launch.stdinClosed) {
        commandArguments.prepend(command);
        commandArguments.prepend(QStringLiteral("exec \"$0\" \"$@\" <&-"));
        commandArguments.prepend(QStringLiteral("-c"));
        command = QStringLiteral("sh");
    }
    // Root passes permission checks, so the program runs as nobody instead. Any other user is
    // bound by permission bits already and needs no setpriv.
    if (launch.unprivileged && ::geteuid() == 0) {
        commandArguments = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                       QStringLiteral("--clear-groups"), command}
            + commandArguments;
        command = QStringLiteral("setpriv");
    }
    process.start(command, commandArguments);
    process.write(input);
    process.closeWriteChannel();
    // On a timeout the child is killed and waited for once more, so that it is gone before the
    // QProcess object is. The empty Result that goes back has status -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

// Runs the tool once for each marked line and appends what it prints. With md5sum, "@abc" becomes
// "900150983cd24fb0d6963f7d28e17f72  abc" and "@tag:abc" becomes "MD5 (abc) =
// 900150983cd24fb0d6963f7d28e17f72". Escaping of odd names is thus the tool's own. Names are
// relative to the work folder, where run starts the tool.
QByteArray TestCheckCommand::expandLines(const QString &tool, const QByteArrayList &lines) const
{
    QByteArray list;
    for (const QByteArray &line : lines) {
        // The line feed is added here, so an entry must not bring its own. An entry ending in a
        // carriage return comes out as a CR LF line.
        if (!line.startsWith('@')) {
            list += line + '\n';
            continue;
        }
        const bool tag = line.startsWith("@tag:");
        const QString name = QString::fromUtf8(line.mid(tag ? 5 : 1));
        QStringList arguments;
        if (tag)
            arguments << QStringLiteral("--tag");
        // After "--" a name that begins with a dash is not taken for an option.
        arguments << QStringLiteral("--") << name;
        const Result written = run(tool, arguments);
        // Stops the whole test program. With a line silently absent from the list, both programs
        // could still agree and the test would pass without testing that line.
        if (written.status != 0)
            qFatal("%s could not read %s", qPrintable(tool), qPrintable(name));
        list += written.out;
    }
    return list;
}

// The lines are in the notation of expandLines. Options go to both programs, except --jobs and its
// value, which only ksv gets. Expected results are not in the table, because they come from
// running the tool, so a row stays right whatever the installed version prints.
void TestCheckCommand::sameAsCoreutils_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("fromStdin");

    // Being a QByteArray, it can be joined to a literal with +; two plain character arrays could
    // not.
    const QByteArray zero = ZeroMd5;
    const QByteArrayList common = {"@abc", "@empty", "@big", "@with blank"};
    for (const char *toolName :
         {"md5sum", "sha1sum", "sha256sum", "sha512sum", "sha224sum", "sha384sum", "b2sum"}) {
        const QString tool = QString::fromLatin1(toolName);
        // newRow returns a reference to an object that cannot be copied, and a lambda without a
        // declared return type would try to return a copy. The address avoids that, which is why
        // the rows below start with a star.
        const auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(tool + QLatin1Char(' ') + QLatin1String(name)));
        };
        *row("all match") << tool << common << QStringList() << false;
        *row("binary and text marks")
            << tool << QByteArrayList{"@abc", "@*star"} << QStringList() << false;
        *row("tagged") << tool << QByteArrayList{"@tag:abc", "@tag:paren) name", "@tag:empty"}
                       << QStringList() << false;
        *row("escaped names") << tool
                              << QByteArrayList{"@back\\slash", "@line\nbreak", "@carriage\rreturn",
                                                "@tag:line\nbreak"}
                              << QStringList() << false;
        // As many zeros as the algorithm has hexadecimal digits, 32 for md5sum and 40 for sha1sum.
        // With another count the line would be improper, and the missing file would never be
        // looked for.
        const QByteArray zeros(int(algorithmInfo(algorithmOfTool(tool))->hexDigits()), '0');
        *row("missing file and folder")
            << tool << QByteArrayList{"@abc", zeros + "  gone", zeros + "  folder"} << QStringList()
            << false;
        *row("standard input") << tool << common << QStringList{QStringLiteral("-")} << true;
    }

    // b3sum words its failures its own way, and writes no tags: its lists that all match.
    const QString b3sum = QStringLiteral("b3sum");
    QTest::newRow("b3sum all match") << b3sum << common << QStringList() << false;
    QTest::newRow("b3sum names with stars and blanks")
        << b3sum << QByteArrayList{"@*star", "@with blank", "@big"} << QStringList() << false;
    QTest::newRow("b3sum standard input") << b3sum << common << QStringList{QStringLiteral("-")}
                                          << true;

    const QString md5 = QStringLiteral("md5sum");
    const QString sha1 = QStringLiteral("sha1sum");
    // One digit away from the right value, which ends in 72. The SHA-1 value below is likewise
    // wrong in its last digit only and in upper case, so its line must be read as proper and then
    // fail.
    const QByteArray wrongMd5 = "900150983cd24fb0d6963f7d28e17f73  abc";
    const QByteArray wrongSha1 = "A9993E364706816ABA3E25717850C26C9CD0D89E  abc";
    // Good lines at both ends show that reading goes on past the bad ones. Among those between are
    // one with far too few digits, one of plain words, an MD5 tag with 31 digits, a SHA1 tag with
    // only 32, and a line whose leading backslash announces escapes but whose name holds \\e,
    // which is not one of them.
    const QByteArrayList improper = {"@abc",
                                     "0123 short",
                                     "just some words",
                                     "MD5 (abc) = 900150983cd24fb0d6963f7d28e17f7",
                                     "SHA1 (abc) = 900150983cd24fb0d6963f7d28e17f72",
                                     "\\900150983cd24fb0d6963f7d28e17f72  bad\\escape",
                                     "900150983cd24fb0d6963f7d28e17f72\tabc",
                                     "@empty"};
    // One match, one mismatch, one missing file and one improper line, so that each option that
    // hides or adds output or changes the status has something to act on.
    const QByteArrayList withMissing = {"@abc", wrongMd5, zero + "  gone", "no checksum here"};

    QTest::newRow("md5 mismatch") << md5 << QByteArrayList{"@abc", wrongMd5, "@empty"}
                                  << QStringList() << false;
    QTest::newRow("sha1 mismatch, lower-case digits")
        << sha1 << QByteArrayList{wrongSha1, "a9993e364706816aba3e25717850c26c9cd0d89d  abc"}
        << QStringList() << false;
    QTest::newRow("sha1 improper lines, warn")
        << sha1
        << QByteArrayList{"@abc", "0123 short", "SHA1 (abc) = 900150983cd24fb0d6963f7d28e17f72"}
        << QStringList{QStringLiteral("--warn")} << false;
    QTest::newRow("upper-case md5 digits")
        << md5 << QByteArrayList{"900150983CD24FB0D6963F7D28E17F72  abc"} << QStringList() << false;
    QTest::newRow("improper lines") << md5 << improper << QStringList() << false;
    QTest::newRow("improper lines, warn")
        << md5 << improper << QStringList{QStringLiteral("--warn")} << false;
    QTest::newRow("improper lines, strict")
        << md5 << improper << QStringList{QStringLiteral("--strict")} << false;
    QTest::newRow("strict, all proper")
        << md5 << common << QStringList{QStringLiteral("--strict")} << false;
    QTest::newRow("no proper line")
        << md5 << QByteArrayList{"nothing", "at all"} << QStringList() << false;
    QTest::newRow("no proper line, status")
        << md5 << QByteArrayList{"nothing"} << QStringList{QStringLiteral("--status")} << false;
    QTest::newRow("comments, blank lines, CR LF")
        << md5 << QByteArrayList{"# a comment", "", "@abc", "   ", "@empty", zero + "  abc\r"}
        << QStringList() << false;
    QTest::newRow("leading blanks")
        << md5 << QByteArrayList{"  900150983cd24fb0d6963f7d28e17f72  abc"} << QStringList()
        << false;
    // The order matters: the line with one blank comes first, so the line in the usual form is
    // read by a program that has already met the other form.
    QTest::newRow("one-blank form") << md5
                                    << QByteArrayList{"900150983cd24fb0d6963f7d28e17f72 abc",
                                                      "900150983cd24fb0d6963f7d28e17f72  abc"}
                                    << QStringList() << false;
    for (const char *option : {"--quiet", "--status", "--warn", "--strict", "--ignore-missing"}) {
        QTest::newRow(qPrintable(QStringLiteral("option ") + QLatin1String(option)))
            << md5 << withMissing << QStringList{QString::fromLatin1(option)} << false;
    }
    // Each is a prefix of just one option: --ignore-missing, --strict and --warn. Two letters
    // fewer would not do for --stri, since --st also begins --status.
    QTest::newRow("abbreviated options")
        << md5 << withMissing
        << QStringList{QStringLiteral("--ignore"), QStringLiteral("--stri"), QStringLiteral("--w")}
        << false;
    QTest::newRow("short cluster")
        << md5 << improper << QStringList{QStringLiteral("-cw")} << false;
    QTest::newRow("quiet, all match")
        << md5 << common << QStringList{QStringLiteral("--quiet")} << false;
    QTest::newRow("ignore missing, nothing verified")
        << md5 << QByteArrayList{zero + "  gone"} << QStringList{QStringLiteral("--ignore-missing")}
        << false;
    QTest::newRow("ignore missing, nothing verified, status")
        << md5 << QByteArrayList{zero + "  gone"}
        << QStringList{QStringLiteral("--ignore-missing"), QStringLiteral("--status")} << false;
    QTest::newRow("status then warn: the last wins")
        << md5 << withMissing << QStringList{QStringLiteral("--status"), QStringLiteral("--warn")}
        << false;
    QTest::newRow("warn then quiet")
        << md5 << withMissing << QStringList{QStringLiteral("--warn"), QStringLiteral("--quiet")}
        << false;
    // The first four names exist and give a mismatch on standard output; the others do not exist
    // and give an open error on standard error. Quoting can differ between the two places, and
    // characters special to a shell can bring it about.
    QTest::newRow("quoted names in messages")
        << md5
        << QByteArrayList{zero + "  it's",    zero + "  colon:name",      zero + "  tab\tname",
                          zero + "  ünïcode", zero + "  gone with blank", zero + "  a\"b",
                          zero + "  #hash",   zero + "  ~tilde",          zero + "  a$b",
                          zero + "  q?"}
        << QStringList() << false;
    // The first two lines name the existing file, once with its right checksum and once with a
    // wrong one; the third file does not exist. In a C++ literal a \\x escape takes in every
    // hexadecimal digit that follows: the x after \\xe9 ends it, but a letter from a to f would
    // become part of it.
    QTest::newRow("names that are not UTF-8")
        << md5
        << QByteArrayList{QByteArray("900150983cd24fb0d6963f7d28e17f72  caf\xe9"), zero + "  caf\xe9", zero + "  caf\xe9x"}
        << QStringList() << false;
    // self.md5 is the name sameAsCoreutils gives the list for md5sum, so the program opens the
    // file it is reading the list from. Changing the name there would turn this row into one about
    // a missing file.
    QTest::newRow("list names itself")
        << md5 << QByteArrayList{zero + "  self.md5", "@abc"} << QStringList() << false;
    QTest::newRow("names with .. and absolute names")
        << md5 << QByteArrayList{"@../outside/file", "@" + QFile::encodeName(work) + "/abc"}
        << QStringList() << false;
    // The NUL is added as a single character, because a literal with a NUL inside would be cut
    // there when converted to a QByteArray.
    QTest::newRow("NUL byte in a list on standard input")
        << md5
        << QByteArrayList{QByteArray("MD5 (abc") + '\0' + "x) = 900150983cd24fb0d6963f7d28e17f72",
                          "@empty"}
        << QStringList() << true;
    // List and named file would be the same stream here, and the program must decide what such a
    // line means.
    QTest::newRow("- named in a list on standard input")
        << md5 << QByteArrayList{"@abc", zero + "  -"} << QStringList() << true;
    // A list named in the options keeps the test from adding its own, so self.md5 has to be
    // spelled out after the missing one. It shows that a list that cannot be opened does not stop
    // the next.
    QTest::newRow("missing list among others")
        << md5 << common << QStringList{QStringLiteral("nolist.md5"), QStringLiteral("self.md5")}
        << false;
    QTest::newRow("folder as list")
        << md5 << common << QStringList{QStringLiteral("folder")} << false;
    QTest::newRow("sequential, mixed results")
        << md5 << withMissing << QStringList{QStringLiteral("--jobs"), QStringLiteral("1")}
        << false;
}

// Builds the list, hands it over as a file or through standard input, and runs both programs on it
// with the same options. The tool's messages get ksv's name before the comparison; standard output
// and status are compared as they are.
void TestCheckCommand::sameAsCoreutils()
{
    QFETCH(QString, tool);
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, options);
    QFETCH(bool, fromStdin);

    const int algorithm = algorithmOfTool(tool);
    // The file abc exists by now, so an empty result says something about the algorithm and not
    // about the file.
    if (fileChecksum(algorithm, work + QStringLiteral("/abc")).isEmpty())
        QSKIP("this build's checksum engine has no digest for this algorithm yet");

    const QByteArray list = expandLines(tool, lines);
    QStringList toolOptions;
    QStringList ksvOptions;
    bool listsGiven = false;
    for (int i = 0; i < options.size(); ++i) {
        const QString &option = options.at(i);
        // The tools know no such option, so it and the value after it are kept from them. The
        // value must be the next entry, since ++i steps onto it without a check.
        if (option == QLatin1String("--jobs")) {
            ksvOptions << option << options.at(++i);
            continue;
        }
        listsGiven = listsGiven || !option.startsWith(QLatin1String("--"));
        toolOptions << option;
        ksvOptions << option;
    }
    if (!fromStdin) {
        // Named for its algorithm, as lists are: the messages about improper lines name
        // the algorithm the tool checks, which ksv takes from the list's name.
        const QString name = QStringLiteral("self.") + QString(tool).remove(QStringLiteral("sum"));
        writeFile(name, list);
        if (!listsGiven) {
            toolOptions << name;
            ksvOptions << name;
        }
    }
    const QByteArray input = fromStdin ? list : QByteArray();
    // Standard input has no name to tell BLAKE2b or BLAKE3 from the SHA of as many digits.
    const AlgorithmInfo *info = algorithmInfo(algorithm);
    // Compares the algorithm with the one its digit count alone would lead to. For md5sum, 32
    // digits lead back to MD5 and nothing is added; the 64 digits of b3sum lead to SHA-256, so "-a
    // blake3" goes in front. The word is built from pointer and length, without relying on a
    // terminating NUL.
    if (fromStdin && algorithmForHexLength(info->hexDigits()) != algorithm)
        ksvOptions = QStringList{QStringLiteral("-a"),
                                 QString::fromLatin1(info->word.data(), qsizetype(info->word.size()))}
            + ksvOptions;

    const Result expected = run(tool, QStringList{QStringLiteral("-c")} + toolOptions, input);
    const Result actual = run(QStringLiteral(KSV_PATH),
                              QStringList{QStringLiteral("--check")} + ksvOptions, input);
    const QByteArray expectedErr = withOurName(expected.err, tool);
    QCOMPARE(actual.out, expected.out);
    QCOMPARE(actual.err, expectedErr);
    QCOMPARE(actual.status, expected.status);
}

void TestCheckCommand::outputFollowsListOrder_data()
{
    QTest::addColumn<QString>("jobs");
    // Two and three workers hold fewer files at a time than the list has: the window turns.
    QTest::newRow("one worker") << QStringLiteral("1");
    QTest::newRow("two workers") << QStringLiteral("2");
    QTest::newRow("three workers") << QStringLiteral("3");
    QTest::newRow("eight workers") << QStringLiteral("8");
    // An empty value makes the test leave the option out, so the program picks its own number of
    // workers.
    QTest::newRow("default") << QString();
}

void TestCheckCommand::outputFollowsListOrder()
{
    QFETCH(QString, jobs);
    // Large files first and small ones after, so that later lines finish earlier; every
    // seventh checksum is wrong and every eleventh file missing.
    QByteArray list;
    QByteArray large(2 * 1024 * 1024, 'L');
    // File 5 is the first missing one and file 3 the first with a wrong checksum. File 38 is both,
    // since 38 is 5 modulo 11 and 3 modulo 7. The missing ones still get a list line.
    for (int i = 0; i < 240; ++i) {
        const QString name = QStringLiteral("order/%1").arg(i, 3, 10, QLatin1Char('0'));
        QByteArray content = i < 8 ? large : QByteArray::number(i);
        // The index as first byte makes all the contents differ, the eight large ones included, so
        // a result credited to the wrong file shows up as a mismatch.
        content[0] = char(i);
        if (i % 11 != 5) {
            QVERIFY(QDir(work).mkpath(QStringLiteral("order")));
            writeFile(name, content);
        }
        QByteArray hex = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
        // Replaces the first digit by one that surely differs and is still hexadecimal: 0 becomes
        // 1, and anything else becomes 0. The line stays proper and fails only in the comparison.
        if (i % 7 == 3)
            hex[0] = hex[0] == '0' ? '1' : '0';
        list += hex + "  " + name.toUtf8() + '\n';
    }
    writeFile(QStringLiteral("order.md5"), list);

    const Result expected = run(QStringLiteral("md5sum"),
                                {QStringLiteral("-c"), QStringLiteral("order.md5")});
    QStringList arguments{QStringLiteral("-c"), QStringLiteral("order.md5")};
    if (!jobs.isEmpty())
        arguments << QStringLiteral("--jobs=") + jobs;
    const Result actual = run(QStringLiteral(KSV_PATH), arguments);
    QCOMPARE(actual.out, expected.out);
    QCOMPARE(actual.err, withOurName(expected.err, QStringLiteral("md5sum")));
    // Set down as 1 and not taken from the tool, since the list is known to hold wrong checksums
    // and missing files.
    QCOMPARE(actual.status, 1);
}

void TestCheckCommand::mixedAlgorithms()
{
    // One list may mix algorithms: each line is read as the tool of its own algorithm would.
    const QByteArrayList md5Lines = {"@abc", "@tag:empty"};
    const QByteArrayList sha1Lines = {"@big", "@tag:abc"};
    const QByteArray md5Part = expandLines(QStringLiteral("md5sum"), md5Lines);
    const QByteArray sha1Part = expandLines(QStringLiteral("sha1sum"), sha1Lines);
    // The same lines are stored joined for ksv and apart for each tool. As the MD5 part comes
    // first, the two tools' outputs put together in that order must equal ksv's.
    writeFile(QStringLiteral("mixed.sums"), md5Part + sha1Part);
    writeFile(QStringLiteral("md5.part"), md5Part);
    writeFile(QStringLiteral("sha1.part"), sha1Part);

    const Result md5 = run(QStringLiteral("md5sum"),
                           {QStringLiteral("-c"), QStringLiteral("md5.part")});
    const Result sha1 = run(QStringLiteral("sha1sum"),
                            {QStringLiteral("-c"), QStringLiteral("sha1.part")});
    const Result mixed = run(QStringLiteral(KSV_PATH),
                             {QStringLiteral("-c"), QStringLiteral("mixed.sums")});
    QCOMPARE(mixed.out, md5.out + sha1.out);
    // Equal outputs could also both be empty or both report failures, so the four matches are
    // counted as well.
    QCOMPARE(mixed.out.count("OK"), 4);
    QCOMPARE(mixed.err, QByteArray());
    QCOMPARE(mixed.status, 0);
}

void TestCheckCommand::tooLongLines()
{
    // A line far longer than any path is skipped with a warning of its own, without
    // holding it in memory; the lines around it still count.
    QByteArray list = expandLines(QStringLiteral("md5sum"), {"@abc"});
    // Three MiB of name in the second of three lines, which is the number the warning has to give.
    list += QByteArray(ZeroMd5) + "  " + QByteArray(3 * 1024 * 1024, 'n') + '\n';
    list += expandLines(QStringLiteral("md5sum"), {"@empty"});
    writeFile(QStringLiteral("long.md5"), list);

    const Result result = run(QStringLiteral(KSV_PATH),
                              {QStringLiteral("-c"), QStringLiteral("long.md5")});
    QCOMPARE(result.out, QByteArray("abc: OK\nempty: OK\n"));
    // Written out here because the wording is ksv's own. The overlong line counts as improper, and
    // without --strict an improper line leaves the status at 0.
    QCOMPARE(result.err,
             QByteArray("ksv: long.md5: 2: line too long\n"
                        "ksv: WARNING: 1 line is improperly formatted\n"));
    QCOMPARE(result.status, 0);

    // --status silences even the warning, while --strict still turns the improper line into a
    // failure, so the exit status is all that tells of it.
    const Result strict = run(QStringLiteral(KSV_PATH),
                              {QStringLiteral("-c"), QStringLiteral("--strict"),
                               QStringLiteral("--status"), QStringLiteral("long.md5")});
    QCOMPARE(strict.out, QByteArray());
    QCOMPARE(strict.err, QByteArray());
    QCOMPARE(strict.status, 1);
}

void TestCheckCommand::garbageNeverPasses()
{
    // Bytes of every value, NUL included, in lines of random length: the same verdicts as
    // md5sum, and never an OK.
    QByteArray garbage;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // type wraps around at 32 bits by definition, and the bytes are taken from bit 16 upwards
    // because the lowest bits of such a generator repeat after few steps.
    quint32 state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        garbage.append(char(state >> 16));
    }
    garbage += "\n" + QByteArray(Md5Hex) + "  \0abc\n";
    writeFile(QStringLiteral("garbage.md5"), garbage);

    const Result expected = run(
        QStringLiteral("md5sum"),
        {QStringLiteral("-c"), QStringLiteral("-w"), QStringLiteral("garbage.md5")});
    const Result actual = run(
        QStringLiteral(KSV_PATH),
        {QStringLiteral("-c"), QStringLiteral("-w"), QStringLiteral("garbage.md5")});
    // Checked apart from the comparison, so that it holds whatever the installed md5sum makes of
    // the bytes.
    QVERIFY(!actual.out.contains(": OK"));
    QCOMPARE(actual.out, expected.out);
    QCOMPARE(actual.err, withOurName(expected.err, QStringLiteral("md5sum")));
    QCOMPARE(actual.status, 1);
}

// The message column leaves out the hint that follows every one of these messages; usageErrors
// appends it.
void TestCheckCommand::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    // The first four as md5sum words them (its option parser's messages).
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")}
                                    << QByteArray("ksv: unrecognized option '--frobnicate'\n");
    QTest::newRow("ambiguous abbreviation")
        << QStringList{QStringLiteral("--st")}
        << QByteArray("ksv: option '--st' is ambiguous; possibilities: '--status' '--strict'\n");
    QTest::newRow("argument to a switch")
        << QStringList{QStringLiteral("--quiet=yes")}
        << QByteArray("ksv: option '--quiet' doesn't allow an argument\n");
    // The c is accepted as the first letter of the cluster, and only the x after it is complained
    // about.
    QTest::newRow("unknown short option")
        << QStringList{QStringLiteral("-cx")} << QByteArray("ksv: invalid option -- 'x'\n");
    QTest::newRow("jobs without number")
        << QStringList{QStringLiteral("--jobs")}
        << QByteArray("ksv: option '--jobs' requires an argument\n");
    // No file x exists in the work folder, yet the message is about the number alone: options are
    // judged before a list is opened.
    QTest::newRow("jobs zero") << QStringList{QStringLiteral("--jobs=0"), QStringLiteral("x")}
                               << QByteArray("ksv: invalid number of jobs: 0 (from 1 to 1024)\n");
    QTest::newRow("jobs not a number")
        << QStringList{QStringLiteral("--jobs"), QStringLiteral("many")}
        << QByteArray("ksv: invalid number of jobs: many (from 1 to 1024)\n");
    QTest::newRow("unknown algorithm")
        << QStringList{QStringLiteral("-a"), QStringLiteral("whirlpool")}
        << QByteArray("ksv: invalid argument whirlpool for '--algorithm'; valid are md5, sha1, "
                      "sha256, sha512, sha224, sha384, blake2b, blake3\n");
    QTest::newRow("algorithm without word")
        << QStringList{QStringLiteral("--algorithm")}
        << QByteArray("ksv: option '--algorithm' requires an argument\n");
}

// Lines here carry the tool that writes them: "@b2sum:abc" is the plain form, "@b2sum:tag:abc" the
// tagged one, and "@tag3:abc" a BLAKE3 tag. Output and status are fixed in the table, because one
// list may need several tools. Standard error is not compared.
void TestCheckCommand::ambiguousLengths_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("status");
    const QByteArray b2 = "@b2sum:abc";
    const QByteArray b3 = "@b3sum:abc";
    const QByteArray sha256 = "@sha256sum:abc";
    const QByteArray sha512 = "@sha512sum:big";
    const QByteArray ok = "abc: OK\n";
    const QByteArray failed = "abc: FAILED\n";
    const QStringList none;
    // The list's name decides: b2sums*, B2SUMS, *.b2, b3sums*, *.b3; else the SHA.
    QTest::newRow("b2sums.txt") << "b2sums.txt" << QByteArrayList{b2} << none << ok << 0;
    QTest::newRow("B2SUMS") << "B2SUMS" << QByteArrayList{b2} << none << ok << 0;
    QTest::newRow("x.b2") << "release.b2" << QByteArrayList{b2} << none << ok << 0;
    QTest::newRow("b3sums") << "b3sums" << QByteArrayList{b3} << none << ok << 0;
    QTest::newRow("x.b3") << "release.b3" << QByteArrayList{b3} << none << ok << 0;
    // The 64 digits fit SHA-256 as well as BLAKE3, and the name speaks for the first, so a correct
    // BLAKE3 line is a proper line with a mismatch, not an improper one.
    QTest::newRow("BLAKE3 in a SHA-256 list's name") << "SHA256SUMS" << QByteArrayList{b3} << none
                                                      << failed << 1;
    QTest::newRow("BLAKE2b under no name") << "CHECKSUMS" << QByteArrayList{b2} << none << failed
                                           << 1;
    QTest::newRow("SHA-256 in a BLAKE3 list") << "b3sums.txt" << QByteArrayList{sha256} << none
                                              << failed << 1;
    // A name's algorithm holds for its own digit count only.
    QTest::newRow("SHA-512 beside BLAKE3 in b3sums")
        << "b3sums.txt" << QByteArrayList{b3, sha512} << none << ok + "big: OK\n" << 0;
    // Tags and Gentoo's section lines decide over the name.
    QTest::newRow("tags") << "SHA256SUMS"
                          << QByteArrayList{"@b2sum:tag:abc", "@tag3:abc", "@sha256sum:tag:abc"}
                          << none
                          << ok + ok + ok << 0;
    // Both algorithms have 128 digits, so only the last section line tells them apart. Each
    // section changes the algorithm for the lines after it.
    QTest::newRow("Gentoo sections")
        << "stage3.DIGESTS"
        << QByteArrayList{"# BLAKE2B HASH", b2, "@b2sum:big", "# SHA512 HASH", "@sha512sum:abc",
                          sha512}
        << none << ok + "big: OK\n" + ok + "big: OK\n" << 0;
    QTest::newRow("section in lower case")
        << "x.DIGESTS" << QByteArrayList{"# blake2b HASH", b2} << none << ok << 0;
    // The line under the unknown heading leaves no trace in the output and does not fail the run;
    // the next known heading switches checking on again.
    QTest::newRow("section of an unknown algorithm")
        << "x.DIGESTS"
        << QByteArrayList{"# WHIRLPOOL HASH", "@b2sum:abc", "# SHA512 HASH", sha512} << none
        << QByteArray("big: OK\n") << 0;
    QTest::newRow("section over the name")
        << "b2sums.txt" << QByteArrayList{"# SHA512 HASH", "@sha512sum:abc"} << none << ok << 0;
    // A comment that does not end in the word HASH is no section line, so here the algorithm still
    // comes from the list's name.
    QTest::newRow("a mere comment") << "b2sums.txt" << QByteArrayList{"# BLAKE2B hashes", b2}
                                    << none << ok << 0;
    // --algorithm (-a) forces one, as cksum -a does; lines of another are improper.
    QTest::newRow("-a blake3") << "SHA256SUMS" << QByteArrayList{b3} << QStringList{"-a", "blake3"}
                               << ok << 0;
    QTest::newRow("--algorithm=blake2b") << "SHA512SUMS" << QByteArrayList{b2}
                                         << QStringList{"--algorithm=blake2b"} << ok << 0;
    QTest::newRow("--algorithm sha256 over the name")
        << "b3sums" << QByteArrayList{sha256} << QStringList{"--algorithm", "sha256"} << ok << 0;
    // With BLAKE3 forced, 64 digits are expected. The lines with 32 and 128 digits are improper,
    // so they give no result line and, without --strict, no failure.
    QTest::newRow("forced, other lengths improper")
        << "SUMS" << QByteArrayList{b3, "@md5sum:abc", "@sha512sum:big"}
        << QStringList{"-a", "blake3", "--warn"} << ok << 0;
    QTest::newRow("forced, other tags improper")
        << "SUMS" << QByteArrayList{"@tag3:abc", "@b2sum:tag:abc"} << QStringList{"-a", "blake3"}
        << ok << 0;
}

// Lists whose digit counts two algorithms share; each line written by its tool.
void TestCheckCommand::ambiguousLengths()
{
    QFETCH(QString, listName);
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, out);
    QFETCH(int, status);
    QByteArray list;
    for (const QByteArray &line : lines) {
        if (line.startsWith("@tag3:")) {
            // b3sum writes no tags: the BSD form of its checksum.
            const QByteArray name = line.mid(6);
            // The output of b3sum starts with the 64 digits of the checksum, and left(64) drops
            // the name after them.
            const Result sum = run(QStringLiteral("b3sum"), {QString::fromUtf8(name)});
            list += "BLAKE3 (" + name + ") = " + sum.out.left(64) + '\n';
        } else if (line.startsWith('@')) {
            // Splits at the first colon only. In "@b2sum:tag:abc" it is at index 6, so the tool is
            // "b2sum" and "@tag:abc" goes on to expandLines. The check for "@tag3:" has to come
            // first, or "tag3" would be started as a tool.
            const int colon = line.indexOf(':');
            list += expandLines(QString::fromLatin1(line.mid(1, colon - 1)),
                                {'@' + line.mid(colon + 1)});
        } else {
            list += line + '\n';
        }
    }
    writeFile(listName, list);
    const Result result = run(QStringLiteral(KSV_PATH),
                              QStringList{QStringLiteral("--check")} + options + QStringList{listName});
    QCOMPARE(result.out, out);
    QCOMPARE(result.status, status);
}

void TestCheckCommand::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Result result = run(QStringLiteral(KSV_PATH),
                              QStringList{QStringLiteral("--check")} + arguments);
    QCOMPARE(result.out, QByteArray());
    // Compared in full, so a second complaint or a message about a list would fail the test.
    QCOMPARE(result.err, message + "Try 'ksv --check --help' for more information.\n");
    QCOMPARE(result.status, 1);
}

void TestCheckCommand::firstArgumentForms_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("-cw") << QStringLiteral("-cw");
    QTest::newRow("-wc") << QStringLiteral("-wc");
    QTest::newRow("--che") << QStringLiteral("--che");
}

void TestCheckCommand::firstArgumentForms()
{
    // GNU tools take option clusters and abbreviations; so does the switch that chooses the
    // list mode.
    QFETCH(QString, first);
    writeFile(QStringLiteral("forms.md5"),
              expandLines(QStringLiteral("md5sum"), {"@abc", "not a line"}));
    // The form under test is the very first argument here, whereas the other tests open with a
    // spelled-out -c or --check. The improper line in the list makes a difference between the
    // forms visible, because only those with a w report it by its number.
    const Result expected = run(QStringLiteral("md5sum"), {first, QStringLiteral("forms.md5")});
    const Result actual = run(QStringLiteral(KSV_PATH), {first, QStringLiteral("forms.md5")});
    QCOMPARE(actual.out, expected.out);
    QCOMPARE(actual.err, withOurName(expected.err, QStringLiteral("md5sum")));
    QCOMPARE(actual.status, expected.status);
}

void TestCheckCommand::writeErrorFails()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    writeFile(QStringLiteral("full.md5"), expandLines(QStringLiteral("md5sum"), {"@abc"}));
    // Every write to /dev/full fails as on a full disk. Both programs are held to the same
    // message; withOurName leaves ksv's lines alone, as they begin with neither the path nor the
    // name of md5sum.
    for (const QString &program : {QStringLiteral("md5sum"), QStringLiteral(KSV_PATH)}) {
        QProcess process;
        process.setWorkingDirectory(work);
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(program, {QStringLiteral("-c"), QStringLiteral("full.md5")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(withOurName(process.readAllStandardError(), QStringLiteral("md5sum")),
                 QByteArray("ksv: write error\n"));
        QCOMPARE(process.exitCode(), 1);
    }
}

void TestCheckCommand::leavesNoSettingsBehind()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    // A path below the empty home that does not exist yet, so merely creating the settings folder
    // would already leave an entry to find.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // A display that does not exist: the list mode must not try to reach it.
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    // A platform set by the surroundings of the test, such as one without a screen, would hide an
    // attempt to reach the display.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(work);
    writeFile(QStringLiteral("one.md5"), expandLines(QStringLiteral("md5sum"), {"@abc"}));
    process.start(QStringLiteral(KSV_PATH), {QStringLiteral("-c"), QStringLiteral("one.md5")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardOutput(), QByteArray("abc: OK\n"));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestCheckCommand::lastGapsToCoreutils_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("options");
    // The list's file name; empty for a list on standard input.
    QTest::addColumn<QString>("listName");
    // Standard input besides a list in a file.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("stdinClosed");
    QTest::addColumn<bool>("unprivileged");

    const QByteArray zero = ZeroMd5;
    const QByteArray abcMd5 = "900150983cd24fb0d6963f7d28e17f72";
    // Built from a count and a character, because a literal holding only a NUL would convert to an
    // empty array.
    const QByteArray nul(1, '\0');
    const QString list = QStringLiteral("gaps.md5");
    const QString utf8 = QStringLiteral("C.UTF-8");
    const QString plainC = QStringLiteral("C");
    const QStringList none;
    const QStringList ignoreMissing{QStringLiteral("--ignore-missing")};

    // A NUL byte ends neither the list nor a line, from a pipe as from a file.
    const QByteArrayList withNul = {"@abc", nul, zero + "  gone", abcMd5 + "  ab" + nul + "c", "@empty"};
    QTest::newRow("NUL in a piped list") << withNul << none << QString() << QByteArray() << utf8
                                         << false << false;
    QTest::newRow("NUL in a list file") << withNul << none << list << QByteArray() << utf8 << false
                                        << false;

    // Only a name that does not exist is missing; the other reasons are reported as such.
    const QByteArrayList openErrors = {"@abc", zero + "  abc/x", zero + "  loop1",
                                       zero + "  " + QByteArray(300, 'n'), zero + "  gone"};
    // Four failures and a truly missing file: abc is a plain file and cannot have x below it,
    // loop1 is a link that leads back to itself, 300 characters exceed the 255 that common file
    // systems allow for a name, and gone does not exist.
    QTest::newRow("open errors") << openErrors << none << list << QByteArray() << utf8 << false
                                 << false;
    QTest::newRow("open errors, ignore missing")
        << openErrors << ignoreMissing << list << QByteArray() << utf8 << false << false;
    const QByteArrayList locked = {"@abc", zero + "  locked/sub/f"};
    QTest::newRow("folder without search permission")
        << locked << none << list << QByteArray() << utf8 << false << true;
    QTest::newRow("folder without search permission, ignore missing")
        << locked << ignoreMissing << list << QByteArray() << utf8 << false << true;

    // A line naming - reads standard input, once; a later one finds it at its end.
    QTest::newRow("- reads standard input")
        << QByteArrayList{"@abc", abcMd5 + "  -"} << none << list << QByteArray("abc") << utf8
        << false << false;
    QTest::newRow("- reads standard input, mismatch")
        << QByteArrayList{zero + "  -"} << none << list << QByteArray("abc") << utf8 << false << false;
    // The first line takes the three bytes of the input. The second finds none left, and so
    // matches the checksum of empty content.
    QTest::newRow("- twice")
        << QByteArrayList{abcMd5 + "  -", QByteArray(Md5Hex) + "  -"} << none << list
        << QByteArray("abc") << utf8 << false << false;
    QTest::newRow("- with standard input closed, ignore missing")
        << QByteArrayList{"@abc", abcMd5 + "  -"} << ignoreMissing << list << QByteArray() << utf8
        << true << false;

    // Quoting and escaping.
    QTest::newRow("carriage return in an escaped name")
        << QByteArrayList{"@line\nand\rreturn", "@tag:line\nand\rreturn", zero + "  gone\rcr"}
        << none << list << QByteArray() << utf8 << false << false;
    // The first and third names exist, the second and fourth do not, and each pair has one name in
    // UTF-8 and one in Latin-1. The improper line makes --warn print the name of the list, which
    // itself has a byte above 127, so quoting is tested there too.
    const QByteArrayList eightBit = {zero + "  ünïcode", zero + "  gü", zero + "  caf\xe9",
                                     zero + "  caf\xe9x", "not a line"};
    QTest::newRow("bytes above 127 under LC_ALL=C")
        << eightBit << QStringList{QStringLiteral("--warn")} << QStringLiteral("lïst.md5")
        << QByteArray() << plainC << false << false;
    QTest::newRow("bytes above 127 under LC_ALL=C.UTF-8")
        << eightBit << QStringList{QStringLiteral("--warn")} << QStringLiteral("lïst.md5")
        << QByteArray() << utf8 << false << false;
    QTest::newRow("bytes above 127 under LC_ALL=C, piped")
        << eightBit << none << QString() << QByteArray() << plainC << false << false;
    QTest::newRow("standard input closed, named")
        << QByteArrayList() << QStringList{QStringLiteral("-")} << QString() << QByteArray() << utf8
        << true << false;
    // Neither lines nor a list name: with no operand the program turns to standard input by itself
    // and must report the closed descriptor as in the row above.
    QTest::newRow("standard input closed, no list")
        << QByteArrayList() << none << QString() << QByteArray() << utf8 << true << false;
}

// What coreutils' own tests and a differential fuzz found: the same output, messages and
// status as md5sum -c, byte for byte.
void TestCheckCommand::lastGapsToCoreutils()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, options);
    QFETCH(QString, listName);
    QFETCH(QByteArray, input);
    QFETCH(QString, locale);
    QFETCH(bool, stdinClosed);
    QFETCH(bool, unprivileged);

    const QByteArray lockedPath = QFile::encodeName(work + QStringLiteral("/locked"));
    QCOMPARE(::chmod(lockedPath.constData(), 0), 0);
    // QCOMPARE leaves the function when it fails, so the permissions are put back by a guard. A
    // folder left without permissions could not be emptied when the temporary folder is removed.
    const auto restore = qScopeGuard([&] { ::chmod(lockedPath.constData(), 0755); });
    if (unprivileged) {
        // The unprivileged user must reach the work folder itself.
        for (const QString &folder : {dir.path(), work})
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }

    const QByteArray content = expandLines(QStringLiteral("md5sum"), lines);
    QStringList arguments = options;
    QByteArray standardInput = input;
    // With no list name the lines themselves go to standard input. A row without lines as well
    // keeps its own input, which matters for the rows that close the channel.
    if (listName.isEmpty()) {
        if (!lines.isEmpty())
            standardInput = content;
    } else {
        QFile file(work + QLatin1Char('/') + listName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        arguments << listName;
    }
    Launch launch;
    launch.locale = locale;
    launch.stdinClosed = stdinClosed;
    launch.unprivileged = unprivileged;

    const Result expected
        = run(QStringLiteral("md5sum"), QStringList{QStringLiteral("-c")} + arguments,
              standardInput, launch);
    const Result actual = run(QStringLiteral(KSV_PATH),
                              QStringList{QStringLiteral("--check")} + arguments, standardInput,
                              launch);
    QCOMPARE(actual.out, expected.out);
    QCOMPARE(actual.err, withOurName(expected.err, QStringLiteral("md5sum")));
    QCOMPARE(actual.status, expected.status);
}

// The column holds bytes and not a QString, because its data goes straight into the argument array
// of the child.
void TestCheckCommand::wholeLinesPerWrite_data()
{
    QTest::addColumn<QByteArray>("jobs");
    QTest::newRow("four workers") << QByteArray("--jobs=4");
    QTest::newRow("one worker") << QByteArray("--jobs=1");
}

// Where standard output is not a file (a pipe shared by processes that xargs -P runs, a
// terminal) every write carries whole lines, so that lines of two writers never mix, and
// at most PIPE_BUF bytes, the most a pipe keeps whole; several lines may share one, and
// do when the program never waits for a worker. A packet socket keeps the boundaries of
// the writes for the test to see.
void TestCheckCommand::wholeLinesPerWrite()
{
    QFETCH(QByteArray, jobs);
    QVERIFY(QDir(work).mkpath(QStringLiteral("many")));
    QByteArray list;
    // Each result line has at least 40 bytes, 34 for the fixed part of the name, one digit, ": OK"
    // and the line feed, and the folder's path on top. That makes more than 16,000 bytes in all,
    // above the 4096 of PIPE_BUF on Linux, so the output cannot fit in one write.
    for (int i = 0; i < 400; ++i) {
        const QString name = QStringLiteral("many/file with a long name number %1").arg(i);
        const QByteArray content = QByteArray::number(i);
        writeFile(name, content);
        QByteArray hex = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
        if (i % 3 == 0)
            hex[0] = hex[0] == '0' ? '1' : '0';
        // Absolute: the program runs in the test's own folder.
        list += hex + "  " + QFile::encodeName(work) + '/' + name.toUtf8() + '\n';
    }
    writeFile(QStringLiteral("many.md5"), list);

    // SOCK_CLOEXEC closes both ends in the child when the program starts. The copy that dup2 makes
    // as its standard output does not inherit the flag and stays open.
    int sockets[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray program = KSV_PATH;
    const QByteArray listPath = QFile::encodeName(work + QStringLiteral("/many.md5"));
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>("--check"),
                    const_cast<char *>(jobs.constData()), const_cast<char *>(listPath.constData()),
                    nullptr};
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program.constData(), &actions, nullptr, argv, environ);
    // The parent's copy of the child's end is closed right after this. As long as it stayed open,
    // recv would see no end after the child has exited and would wait forever.
    posix_spawn_file_actions_destroy(&actions);
    ::close(sockets[1]);
    // posix_spawn returns the error number itself and 0 on success. The check waits until the
    // clean-up is done, because a failure leaves the function at once.
    QCOMPARE(spawned, 0);

    QByteArray output;
    QByteArrayList cut;
    int writes = 0;
    qsizetype largest = 0;
    // Much larger than PIPE_BUF, because recv drops whatever part of a packet does not fit: a
    // write over the limit must be measured at its real size, not at the buffer's.
    char packet[65536];
    for (;;) {
        const ssize_t n = ::recv(sockets[0], packet, sizeof packet, 0);
        if (n <= 0)
            break;
        const QByteArray written(packet, n);
        // A write that begins in the middle of a line can only follow one that ended there, so
        // looking at the ends is enough.
        if (!written.endsWith('\n'))
            cut << written;
        output += written;
        ++writes;
        largest = qMax(largest, written.size());
    }
    ::close(sockets[0]);
    int status = 0;
    // Waited for only after all output has been read, since a child blocked on a full socket would
    // not exit.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(cut.isEmpty(), cut.value(0).right(80).constData());
    QVERIFY2(largest <= PIPE_BUF, QByteArray::number(largest).constData());
    // 400 lines in fewer than 40 writes means more than ten lines to a write on average. It is
    // asked only of the single worker.
    if (jobs == "--jobs=1")
        QVERIFY2(writes < 40, QByteArray::number(writes).constData());
    QCOMPARE(output.count('\n'), 400);
    // Every name in the list is absolute, so md5sum prints the same text although it runs in
    // another folder.
    const Result expected = run(QStringLiteral("md5sum"), {QStringLiteral("-c"), QStringLiteral("many.md5")});
    QCOMPARE(output, expected.out);
}

// Each string is both the row's name and, split at its blanks, the arguments, so an option
// containing a blank cannot be written this way. "--t" could mean --tag or --text and "--s" could
// mean --status or --strict, while "--b" and "--te" lead to one option each.
void TestCheckCommand::optionsAsCoreutils_data()
{
    QTest::addColumn<QStringList>("options");
    // The options that make no sense when checking, alone and in the order md5sum judges
    // them; abbreviations among the same names as md5sum's.
    for (const char *options :
         {"-b", "-t", "--binary", "--text", "--tag", "-z", "--zero", "--tag -t", "-t --tag",
          "-z --tag", "--tag -t -z", "-b --tag", "-t -z", "--ignore-missing -b", "-b --bogus",
          "--bogus -b", "--t", "--s", "--b", "--te", "-cb", "--tag=x"})
        QTest::newRow(options) << QString::fromLatin1(options).split(QLatin1Char(' '));
}

// Standard error and status as md5sum's, but for the hint, which names ksv's own help.
void TestCheckCommand::optionsAsCoreutils()
{
    QFETCH(QStringList, options);
    // The list is good and its file matches, so any complaint or failure comes from the options.
    writeFile(QStringLiteral("options.md5"), expandLines(QStringLiteral("md5sum"), {"@abc"}));
    const QStringList arguments = options + QStringList{QStringLiteral("options.md5")};
    const Result expected = run(QStringLiteral("md5sum"), QStringList{QStringLiteral("-c")} + arguments);
    const Result actual = run(QStringLiteral(KSV_PATH), QStringList{QStringLiteral("--check")} + arguments);
    QCOMPARE(actual.out, expected.out);
    // The hint quotes the tool's name in the middle of a line, where withOurName does not look.
    // Since that name may be the path or the bare word, both spellings are replaced.
    const QByteArray path = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("md5sum")));
    QCOMPARE(actual.err, withOurName(expected.err, QStringLiteral("md5sum"))
                             .replace("Try '" + path + " --help'", "Try 'ksv --check --help'")
                             .replace("Try 'md5sum --help'", "Try 'ksv --check --help'"));
    QCOMPARE(actual.status, expected.status);
}

void TestCheckCommand::helpAndVersionEndTheOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("first");
    const QByteArray usage = "Usage: ksv --check [OPTION]... [LIST]...\n";
    // Put together from the build's own version, so a new release needs no change here.
    const QByteArray version = "ksv (Kestrune) " + QByteArray(buildconfig::applicationVersion) + '\n';
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << usage;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
    QTest::newRow("--v") << QStringList{QStringLiteral("--v")} << version;
    QTest::newRow("--help, then an unknown option")
        << QStringList{QStringLiteral("--help"), QStringLiteral("--bogus")} << usage;
    QTest::newRow("--version, then --help")
        << QStringList{QStringLiteral("--version"), QStringLiteral("--help")} << version;
    // Checking rejects -b, but only once all options are read, and --help answers before that.
    QTest::newRow("--binary, then --help")
        << QStringList{QStringLiteral("-b"), QStringLiteral("--help")} << usage;
}

// As with GNU tools, --help and --version answer at once: what follows them is not read,
// and nothing is checked.
void TestCheckCommand::helpAndVersionEndTheOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, first);
    // The list does not exist, so a program that went on to open it would have to complain. The
    // empty standard error below shows that it did not.
    const QStringList arguments = options + QStringList{QStringLiteral("no-such-list.md5")};
    const Result expected = run(QStringLiteral("md5sum"), QStringList{QStringLiteral("-c")} + arguments);
    const Result actual = run(QStringLiteral(KSV_PATH), QStringList{QStringLiteral("--check")} + arguments);
    // Only the beginning is compared, as the text that follows is ksv's own and differs from
    // md5sum's.
    QVERIFY2(actual.out.startsWith(first), actual.out.constData());
    QCOMPARE(actual.err, QByteArray());
    QCOMPARE(expected.err, QByteArray());
    QCOMPARE(actual.status, expected.status);
}

// Creates a QCoreApplication, so the test itself runs without a display. The include below is
// needed because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCheckCommand)
#include "tst_checkcommand.moc"
