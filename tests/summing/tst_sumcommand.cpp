/*
 * Runs the ksv program as a child process and holds its output, messages and exit status against
 * the coreutils tools, or against fixed expectations where those have no counterpart.
 * initTestCase() builds one folder of files with plain, awkward and non-UTF-8 names, and run()
 * starts every program inside it with the same environment, so both sides see the same relative
 * names. The tests share that folder, so a file added by one of them can change what a later
 * recursive listing finds.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// `ksv --sum` against the coreutils tools on the same files, and `ksv --compare` against
// what cmp -s answers.
class TestSumCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameAsCoreutils_data();
    void sameAsCoreutils();
    void recursive_data();
    void recursive();
    void outputFileNeverListed();
    void listChecksBack_data();
    void listChecksBack();
    void closedStandardInput();
    void usageErrors_data();
    void usageErrors();
    void compare_data();
    void compare();
    void compareSizesWithoutReading();

private:
    struct Result
    {
        QByteArray out;
        QByteArray err;
        // Stays -1 when a program did not start, ran out of time or crashed, which no expected
        // status in the tables equals.
        int status = -1;
    };

    Result run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
               const QString &outputFile = {}) const;
    void writeFile(const QString &name, const QByteArray &content) const;

    QTemporaryDir dir;
    QString work;
};

namespace {

// A name as old disks and archives hold it: Latin-1, not UTF-8. QProcess cannot pass it as
// an argument, so it is reached through its folder.
const QByteArray Latin1Name = "latin/caf\xe9";

// The tool's messages with ksv's name where the tool names itself (as it was started).
QByteArray withOurName(const QByteArray &messages, const QString &tool)
{
    const QByteArray path = QFile::encodeName(QStandardPaths::findExecutable(tool));
    QByteArrayList lines = messages.split('\n');
    for (QByteArray &line : lines) {
        // Tries the full path first, then the bare name. Only the name is cut and the colon stays,
        // so "/usr/bin/sha256sum: missing: ..." becomes "ksv: missing: ...". Lines that begin
        // otherwise are kept as they are.
        for (const QByteArray &name : {path, tool.toLatin1()}) {
            if (line.startsWith(name + ": ")) {
                line = "ksv" + line.mid(name.size());
                break;
            }
        }
    }
    return lines.join('\n');
}

// Gives the name for ksv's -a option. Most tools just lose their ending, so "sha256sum" becomes
// "sha256"; the two BLAKE tools would be left with "b2" and "b3" and are spelled out.
QString algorithmOfTool(const QString &tool)
{
    if (tool == QLatin1String("b2sum"))
        return QStringLiteral("blake2b");
    if (tool == QLatin1String("b3sum"))
        return QStringLiteral("blake3");
    return tool.left(tool.size() - 3);
}

} // namespace

void TestSumCommand::initTestCase()
{
    QVERIFY(dir.isValid());
    work = dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/tree/sub/deeper")));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/tree/empty")));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/folder")));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/order/a")));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/latin")));
    writeFile(QStringLiteral("abc"), "abc");
    writeFile(QStringLiteral("empty"), {});
    QByteArray big;
    // The shifted term changes every 512 bytes. Without it the content would repeat every 256
    // bytes, and a block read twice or in the wrong order could go unnoticed. Byte 0 is 0, while
    // byte 512 is 3584 + 1, which as a char is 1.
    for (int i = 0; i < 300000; ++i)
        big.append(char(i * 7 + (i >> 9)));
    writeFile(QStringLiteral("big"), big);
    writeFile(QStringLiteral("with blank"), "x");
    // This name and the next two hold the characters that a line of a checksum list has to escape.
    writeFile(QStringLiteral("back\\slash"), "y");
    writeFile(QStringLiteral("line\nbreak"), "z");
    writeFile(QStringLiteral("carriage\rreturn"), "r");
    // Looks like an option, so it can only be passed after "--".
    writeFile(QStringLiteral("-dash"), "d");
    writeFile(QStringLiteral("tree/b"), "b");
    writeFile(QStringLiteral("tree/A"), "A");
    writeFile(QStringLiteral("tree/sub/c"), "c");
    writeFile(QStringLiteral("tree/sub/deeper/d"), "d");
    writeFile(QStringLiteral("tree/sub/Z"), big.left(70000));
    // These two show whether sorting goes by the names within a folder or by whole paths.
    writeFile(QStringLiteral("order/a/b"), "1");
    writeFile(QStringLiteral("order/a-c"), "2");
    // The target is relative to the link's own folder, so this points to tree/b.
    QVERIFY(QFile::link(QStringLiteral("b"), work + QStringLiteral("/tree/link")));
    // Opening a FIFO for reading blocks until somebody writes to it, so a recursive run that
    // failed to skip this one would hang until run() gives up.
    QCOMPARE(::mkfifo(QFile::encodeName(work + QStringLiteral("/tree/sub/fifo")).constData(), 0644),
             0);
    const int descriptor = ::open((QFile::encodeName(work) + '/' + Latin1Name).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(descriptor >= 0);
    QCOMPARE(::write(descriptor, "abc", 3), ssize_t(3));
    ::close(descriptor);
    // A skip here skips all test functions, since nearly every one of them needs a tool to compare
    // with.
    if (QStandardPaths::findExecutable(QStringLiteral("sha256sum")).isEmpty())
        QSKIP("coreutils are not installed");
}

// Runs while dir still exists. A file left behind would keep the temporary folder from being
// removed when dir is destroyed.
void TestSumCommand::cleanupTestCase()
{
    // QTemporaryDir removes by QString names, which cannot spell this one.
    ::unlink((QFile::encodeName(work) + '/' + Latin1Name).constData());
}

// A failed open marks the running test as failed, but returns only from this helper, not from its
// caller.
void TestSumCommand::writeFile(const QString &name, const QByteArray &content) const
{
    QFile file(work + QLatin1Char('/') + name);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.fileName()));
    file.write(content);
}

// Starts a program in the work folder, feeds it the input and collects both output streams. With
// an outputFile, standard output goes there and the result's out stays empty.
TestSumCommand::Result TestSumCommand::run(const QString &program, const QStringList &arguments,
                                           const QByteArray &input, const QString &outputFile) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without the display variables ksv has to do its work with no window system. LANGUAGE goes
    // too, because gettext can prefer it to LC_ALL and translate the messages that are compared.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(work);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    process.write(input);
    // Closes the pipe once the input has been written. A child that reads standard input would
    // otherwise never see its end and would wait until the time limit.
    process.closeWriteChannel();
    // Also false when the program could not be started, so both cases end in the default Result
    // with status -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // The exit code means nothing after a crash, so -1 takes its place.
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

void TestSumCommand::sameAsCoreutils_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("input");

    const QStringList plain = {QStringLiteral("abc"), QStringLiteral("empty"),
                               QStringLiteral("big"), QStringLiteral("with blank")};
    // The last name needs no escaping, which shows that escaping is decided line by line and not
    // for the whole list.
    const QStringList awkward = {QStringLiteral("back\\slash"), QStringLiteral("line\nbreak"),
                                 QStringLiteral("carriage\rreturn"), QStringLiteral("abc")};
    for (const char *toolName : {"md5sum", "sha1sum", "sha256sum", "sha512sum"}) {
        const QString tool = QString::fromLatin1(toolName);
        // Returns a pointer because a lambda without a stated return type would return the row by
        // value, and QTestData cannot be copied. newRow() keeps its own copy of the name, so the
        // temporary string may go.
        const auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(tool + QLatin1Char(' ') + QLatin1String(name)));
        };
        *row("plain") << tool << QStringList() << plain << QByteArray();
        *row("tag") << tool << QStringList{QStringLiteral("--tag")} << plain << QByteArray();
        *row("zero") << tool << QStringList{QStringLiteral("--zero")} << awkward << QByteArray();
        *row("escaped names") << tool << QStringList() << awkward << QByteArray();
        *row("escaped tag") << tool << QStringList{QStringLiteral("--tag")} << awkward
                            << QByteArray();
    }
    for (const char *toolName : {"sha224sum", "sha384sum", "b2sum", "b3sum"}) {
        const QString tool = QString::fromLatin1(toolName);
        // Not every system has these tools; their rows are left out instead of failing.
        if (QStandardPaths::findExecutable(tool).isEmpty())
            continue;
        const auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(tool + QLatin1Char(' ') + QLatin1String(name)));
        };
        *row("plain") << tool << QStringList() << plain << QByteArray();
        *row("escaped names") << tool << QStringList() << awkward << QByteArray();
        // b3sum writes no tag form.
        if (tool != QLatin1String("b3sum"))
            *row("tag") << tool << QStringList{QStringLiteral("--tag")} << plain << QByteArray();
    }
    const QString sha256 = QStringLiteral("sha256sum");
    // Without names, standard input is read, just as for the name "-".
    QTest::newRow("stdin, no name") << sha256 << QStringList() << QStringList() << QByteArray("hi");
    QTest::newRow("stdin as -") << sha256 << QStringList() << QStringList{QStringLiteral("-")}
                                << QByteArray("hi");
    QTest::newRow("stdin tagged") << sha256 << QStringList{QStringLiteral("--tag")}
                                  << QStringList{QStringLiteral("abc"), QStringLiteral("-")}
                                  << QByteArray("hi");
    // An unreadable name must not end the run: the files after it are still listed, and the error
    // shows in the messages and the exit status.
    QTest::newRow("missing file, rest listed")
        << sha256 << QStringList()
        << QStringList{QStringLiteral("abc"), QStringLiteral("missing"), QStringLiteral("empty")}
        << QByteArray();
    QTest::newRow("folder without recursive")
        << sha256 << QStringList() << QStringList{QStringLiteral("folder"), QStringLiteral("abc")}
        << QByteArray();
    QTest::newRow("name after --") << sha256 << QStringList{QStringLiteral("--")}
                                   << QStringList{QStringLiteral("-dash")} << QByteArray();
}

// Runs the tool and ksv with the same options, names and input, for example "sha256sum --tag abc"
// and "ksv --sum -a sha256 --tag abc". Output, messages and status must agree byte for byte, apart
// from the program's own name.
void TestSumCommand::sameAsCoreutils()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, options);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, input);

    const Result expected = run(tool, options + names, input);
    QStringList ours = {QStringLiteral("--sum"), QStringLiteral("-a"), algorithmOfTool(tool)};
    const Result actual = run(QStringLiteral(KSV_PATH), ours + options + names, input);
    QCOMPARE(actual.out, expected.out);
    QCOMPARE(actual.err, withOurName(expected.err, tool));
    QCOMPARE(actual.status, expected.status);
}

void TestSumCommand::recursive_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expectedOrder");
    QTest::addColumn<QByteArray>("expectedErr");

    // Depth first, each folder's names by their bytes: upper case before lower case; the
    // link inside the tree and the empty folder give nothing, the FIFO a warning.
    const QStringList tree = {QStringLiteral("tree/A"), QStringLiteral("tree/b"),
                              QStringLiteral("tree/sub/Z"), QStringLiteral("tree/sub/c"),
                              QStringLiteral("tree/sub/deeper/d")};
    // Goes to standard error only; recursive() still expects status 0 for these rows.
    const QByteArray fifoWarning = "ksv: tree/sub/fifo: not a regular file, skipped\n";
    QTest::newRow("tree") << QStringList{QStringLiteral("tree")} << tree << fifoWarning;
    // The slash must not be doubled in the listed names: tree/A, not tree//A.
    QTest::newRow("trailing slash") << QStringList{QStringLiteral("tree/")} << tree << fifoWarning;
    // The names of one folder are sorted, not the whole paths: "a" (and all below it)
    // comes before "a-c" although "a-c" < "a/b" as strings.
    QTest::newRow("folder before longer sibling")
        << QStringList{QStringLiteral("order")}
        << QStringList{QStringLiteral("order/a/b"), QStringLiteral("order/a-c")} << QByteArray();
    // A link named on the command line is read as the file it names.
    QTest::newRow("link as argument")
        << QStringList{QStringLiteral("tree/link"), QStringLiteral("tree/sub/deeper")}
        << QStringList{QStringLiteral("tree/link"), QStringLiteral("tree/sub/deeper/d")}
        << QByteArray();
    // The empty folder adds neither a line nor a message.
    QTest::newRow("file and empty folder")
        << QStringList{QStringLiteral("abc"), QStringLiteral("tree/empty")}
        << QStringList{QStringLiteral("abc")} << QByteArray();
}

// sha256sum cannot walk folders, so it is given the expected files one by one in the expected
// order. Comparing the two outputs then checks the digests, the names and the order at once.
void TestSumCommand::recursive()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expectedOrder);
    QFETCH(QByteArray, expectedErr);

    const Result expected = run(QStringLiteral("sha256sum"), expectedOrder);
    // Makes sure that the files named in the table exist before ksv is measured against them.
    QCOMPARE(expected.status, 0);
    // Sequential, and eight workers with the options in one cluster.
    for (const QStringList &options : {QStringList{QStringLiteral("-r"), QStringLiteral("--jobs=1")},
                                       QStringList{QStringLiteral("-rj8")}}) {
        // Workers may finish in any order, yet the output has to be the same for one job and for
        // eight. No algorithm is given, so this also fixes SHA-256 as the default.
        const Result actual = run(QStringLiteral(KSV_PATH),
                                  QStringList{QStringLiteral("--sum")} + options + arguments);
        QCOMPARE(actual.out, expected.out);
        QCOMPARE(actual.err, expectedErr);
        QCOMPARE(actual.status, 0);
    }
}

// Writes the list into the very folder that is being listed. The file exists before ksv starts
// walking, because QProcess opens it for the child's standard output, so ksv has to leave it out
// by itself.
void TestSumCommand::outputFileNeverListed()
{
    const QString list = work + QStringLiteral("/tree/SHA256SUMS");
    const Result first = run(
        QStringLiteral(KSV_PATH),
        {QStringLiteral("--sum"), QStringLiteral("--recursive"), QStringLiteral("tree")}, {}, list);
    QCOMPARE(first.status, 0);
    QFile written(list);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    QVERIFY(!content.isEmpty());
    QVERIFY2(!content.contains("SHA256SUMS"), content.constData());
    // listChecksBack() lists the same tree later and counts its lines; a file left here would add
    // one.
    QVERIFY(written.remove());
}

void TestSumCommand::listChecksBack_data()
{
    QTest::addColumn<QString>("checker");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("sha256sum -c") << QStringLiteral("sha256sum") << QStringList();
    QTest::newRow("sha256sum -c, tags")
        << QStringLiteral("sha256sum") << QStringList{QStringLiteral("--tag")};
    QTest::newRow("ksv --check") << QStringLiteral(KSV_PATH) << QStringList();
    QTest::newRow("ksv --check, tags")
        << QStringLiteral(KSV_PATH) << QStringList{QStringLiteral("--tag")};
}

// Makes a list with ksv and pipes it into a checker, which has to find every file again by the
// name in the list. This tests that escaped names and raw bytes survive the way out and back.
void TestSumCommand::listChecksBack()
{
    QFETCH(QString, checker);
    QFETCH(QStringList, options);

    // The Latin-1 name is reached through its folder, and its byte passes on to the checker
    // unchanged because the list is kept as a QByteArray.
    const QStringList names = {QStringLiteral("abc"),         QStringLiteral("back\\slash"),
                               QStringLiteral("line\nbreak"), QStringLiteral("carriage\rreturn"),
                               QStringLiteral("latin"),       QStringLiteral("tree")};
    QStringList arguments = {QStringLiteral("--sum"), QStringLiteral("-r")};
    arguments << options << QStringLiteral("--") << names;
    const Result list = run(QStringLiteral(KSV_PATH), arguments);
    QCOMPARE(list.status, 0);
    // Four files named directly, one in latin and five in tree (A, b, sub/Z, sub/c and
    // sub/deeper/d) make ten. The line break inside a name is escaped and so adds no line of its
    // own.
    QCOMPARE(list.out.count('\n'), 10);
    // With --quiet, files that match are not reported, so whatever is printed points to a problem.
    const Result checked = run(checker, {QStringLiteral("--check"), QStringLiteral("--quiet")},
                               list.out);
    QCOMPARE(checked.err, QByteArray());
    QCOMPARE(checked.out, QByteArray());
    QCOMPARE(checked.status, 0);
}

void TestSumCommand::closedStandardInput()
{
    // QProcess cannot start a child without standard input; the shell can.
    const QString script = QStringLiteral("\"$0\" \"$@\" <&-");
    // An opened file gets the lowest free descriptor, so with standard input closed a named file
    // may itself become descriptor 0. The first set asks for "-" after such a file; the second
    // shows that files alone still work.
    for (const QStringList &names : {QStringList{QStringLiteral("abc"), QStringLiteral("-")},
                                     QStringList{QStringLiteral("abc")}}) {
        // The shell takes the argument after the script as $0 and the rest as $@, so the script
        // runs that program with those names.
        const Result expected = run(
            QStringLiteral("sh"),
            QStringList{QStringLiteral("-c"), script, QStringLiteral("sha256sum")} + names);
        const Result actual = run(QStringLiteral("sh"),
                                  QStringList{QStringLiteral("-c"), script,
                                              QStringLiteral(KSV_PATH), QStringLiteral("--sum")}
                                      + names);
        QCOMPARE(actual.out, expected.out);
        QCOMPARE(actual.err, withOurName(expected.err, QStringLiteral("sha256sum")));
        QCOMPARE(actual.status, expected.status);
    }
}

void TestSumCommand::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The first line of the message; the algorithm list ends with whatever the engine has.
    QTest::addColumn<QByteArray>("message");

    // Only the beginning is compared, so algorithms listed after sha512 do not matter.
    QTest::newRow("unknown algorithm")
        << QStringList{QStringLiteral("--sum"), QStringLiteral("-a"), QStringLiteral("crc")}
        << QByteArray("ksv: invalid argument crc for '--algorithm'; valid are md5, sha1, sha256, "
                      "sha512");
    QTest::newRow("no algorithm") << QStringList{QStringLiteral("--sum"), QStringLiteral("-a")}
                                  << QByteArray("ksv: option requires an argument -- 'a'");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--sum"), QStringLiteral("-x")}
                                    << QByteArray("ksv: invalid option -- 'x'");
    // Zero lies just below the allowed range.
    QTest::newRow("bad jobs") << QStringList{QStringLiteral("--sum"), QStringLiteral("--jobs=0")}
                              << QByteArray("ksv: invalid number of jobs: 0 (from 1 to 1024)");
    QTest::newRow("zero takes no argument")
        << QStringList{QStringLiteral("--sum"), QStringLiteral("--zero=1")}
        << QByteArray("ksv: option '--zero' doesn't allow an argument");
}

// Expects exactly two lines on standard error, each ended by a line break: splitting then gives
// three parts, the last one empty. Nothing may reach standard output, where it could be taken for
// a list.
void TestSumCommand::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Result result = run(QStringLiteral(KSV_PATH), arguments);
    QCOMPARE(result.out, QByteArray());
    const QByteArrayList lines = result.err.split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).startsWith(message), lines.at(0).constData());
    QCOMPARE(lines.at(1), QByteArray("Try 'ksv --sum --help' for more information."));
    QCOMPARE(result.status, 1);
}

void TestSumCommand::compare_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");

    // The lambda is called on the spot and reads the file that initTestCase() wrote.
    writeFile(QStringLiteral("copy of big"), [this] {
        QFile big(work + QStringLiteral("/big"));
        return big.open(QIODevice::ReadOnly) ? big.readAll() : QByteArray();
    }());
    QByteArray changed;
    {
        QFile big(work + QStringLiteral("/big"));
        if (big.open(QIODevice::ReadOnly))
            changed = big.readAll();
        // Flips the lowest bit of the last byte, from 98 to 99, and keeps the size at 300000.
        // Sizes cannot settle this pair, and a comparison that stops short of the end would call
        // the files identical.
        changed[changed.size() - 1] = char(changed.at(changed.size() - 1) ^ 1);
    }
    writeFile(QStringLiteral("big, last byte changed"), changed);
    QTest::newRow("identical") << QStringLiteral("big") << QStringLiteral("copy of big") << 0
                               << QByteArray();
    QTest::newRow("same file") << QStringLiteral("abc") << QStringLiteral("abc") << 0
                               << QByteArray();
    QTest::newRow("both empty") << QStringLiteral("empty") << QStringLiteral("empty") << 0
                                << QByteArray();
    QTest::newRow("same size, last byte differs")
        << QStringLiteral("big") << QStringLiteral("big, last byte changed") << 1 << QByteArray();
    QTest::newRow("different sizes")
        << QStringLiteral("abc") << QStringLiteral("big") << 1 << QByteArray();
    // Standard input is a pipe here and has no size to compare, so its content has to be read;
    // compare() sends "abc", the same as the file holds.
    QTest::newRow("stdin against a file")
        << QStringLiteral("/dev/stdin") << QStringLiteral("abc") << 0 << QByteArray();
    // Status 2 stands for trouble and is kept apart from 1, which means that the files differ.
    QTest::newRow("one missing") << QStringLiteral("abc") << QStringLiteral("missing") << 2
                                 << QByteArray("ksv: missing: No such file or directory\n");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("abc") << 2
                              << QByteArray("ksv: folder: Is a directory\n");
}

// Each row gets "abc" on standard input, though only the /dev/stdin row reads it. Rows with status
// 2 are checked against the fixed message alone.
void TestSumCommand::compare()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, status);
    QFETCH(QByteArray, err);

    const Result result = run(QStringLiteral(KSV_PATH),
                              {QStringLiteral("--compare"), first, second}, "abc");
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, status);
    // cmp -s gives the same answer.
    if (status == 0 || status == 1) {
        // The input is sent again, because the first run had a pipe of its own.
        const Result cmp = run(QStringLiteral("cmp"), {QStringLiteral("-s"), first, second}, "abc");
        QCOMPARE(cmp.status, status);
    }
}

void TestSumCommand::compareSizesWithoutReading()
{
    // Two sparse files of zeros that differ only in their last byte's presence: read, they
    // would take minutes; their sizes tell at once.
    const QString huge = work + QStringLiteral("/huge");
    const QString longer = work + QStringLiteral("/huge+1");
    // The cast comes before the shift, since 1 << 40 does not fit an int. The sizes are
    // 1099511627776 bytes and one more.
    const qint64 size = qint64(1) << 40;
    for (const auto &[name, length] : {std::pair{huge, size}, std::pair{longer, size + 1}}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sets the length without writing data, so the files take up hardly any space on a file
        // system with sparse files.
        if (!file.resize(length))
            QSKIP("This file system has no sparse files of a terabyte");
    }
    // run() stops a program after a minute and then reports -1, so reading the files through would
    // fail the next check instead of merely being slow.
    const Result result = run(QStringLiteral(KSV_PATH), {QStringLiteral("--compare"), huge, longer});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, QByteArray());
    QFile::remove(huge);
    QFile::remove(longer);
}

// Needs no display for the test itself, in keeping with the environment that run() gives its
// children.
QTEST_GUILESS_MAIN(TestSumCommand)
#include "tst_sumcommand.moc"
