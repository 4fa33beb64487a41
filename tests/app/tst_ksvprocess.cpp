/*
 * Starts the built ksv program as a child process and judges it from outside, by exit code,
 * standard error, files left behind, loaded libraries and reaction to signals. Most command-line
 * tests go through run, which removes the display variables and points the home and configuration
 * folders into one temporary directory; initTestCase fills that directory first, and some data
 * functions add files to it later. Most windowed tests call startWindowed with a settings folder
 * of their own, wait for a log line on standard error, send a signal and look at the settings file
 * afterwards. Reference digests and verdicts come from the system's checksum tools, and several
 * tests look into /proc.
 */
#include "timelimit.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs the built program as a script would, without a display.
class TestKsvProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exitCodes_data();
    void exitCodes();
    void leavesNoSettingsBehind();
    void windowedWithoutDisplayFails();
    void portableWithoutWriteAccess();
    void terminationWritesSettings_data();
    void terminationWritesSettings();
    void terminationDuringStartupKeepsOpacity();
    void unreadableSettingsKept_data();
    void unreadableSettingsKept();
    void settingsNotRegularFile_data();
    void settingsNotRegularFile();
    void terminationDuringCalculation_data();
    void terminationDuringCalculation();
    void unreachableDisplay_data();
    void unreachableDisplay();
    void undecodableNames_data();
    void undecodableNames();
    void commandLineReadsPipes();
    void commandLineLoadsNoGui();
    void verdictsLoadNoQt_data();
    void verdictsLoadNoQt();
    void commandLineEndsOnSignal_data();
    void commandLineEndsOnSignal();
    void damagedLibrary_data();
    void damagedLibrary();

private:
    struct Result
    {
        // The status as the parent sees it, which is its low eight bits: the -1 that the usage
        // text gives for errors arrives as 255.
        int exitCode;
        QString standardError;
    };
    // QProcess passes arguments as UTF-8; the shell's printf passes bytes written as "\ooo".
    enum class Form { Text, PrintfBytes };
    Result run(const QStringList &arguments, const QProcessEnvironment &extra = {},
               Form form = Form::Text);
    QStringList entriesBelow(const QString &path) const;
    static int referenceVerdict(const QString &tool, const QString &checksum, const QString &path);

    // Around the blocks of SHA-2 and BLAKE2b, BLAKE3's chunks and its subtrees.
    static constexpr int blockSizes[] = {0,    1,    55,   56,   63,   64,   65,
                                         111,  112,  119,  120,  127,  128,  129,
                                         1000, 1023, 1024, 1025, 2048, 3073, 1024 * 1024 + 1};
    // Shared by all tests and removed with its contents when the test object is destroyed, so
    // files added by data functions need no cleanup.
    QTemporaryDir dir;
    QString home;
    // Must stay empty: leavesNoSettingsBehind, windowedWithoutDisplayFails and unreachableDisplay
    // compare its contents with an empty list, so a test that stored settings here would make
    // later ones fail.
    QString config;
    // A zero-byte file, so its digests are the well-known ones of empty input. The space in its
    // name also tests how names are passed and quoted.
    QString empty;
};

void TestKsvProcess::initTestCase()
{
    QVERIFY(dir.isValid());
    home = dir.filePath(QStringLiteral("home"));
    config = dir.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(config));
    empty = dir.filePath(QStringLiteral("data/empty file.txt"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));

    // Files of the sizes around the 64- and 128-byte blocks of SHA-256 and SHA-512.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("blocks"))));
    for (int size : blockSizes) {
        QFile sized(dir.filePath(QStringLiteral("blocks/%1.bin").arg(size)));
        QByteArray content(size, Qt::Uninitialized);
        // The bytes depend on index and size, so the files differ in content as well as in length:
        // the file of 55 bytes starts with 55, 84, 113.
        for (int i = 0; i < size; ++i)
            content[i] = char(i * 29 + size);
        QVERIFY(sized.open(QIODevice::WriteOnly));
        QCOMPARE(sized.write(content), qint64(size));
    }
}

// The exit status of `TOOL -c` for one checksum line: 0 when the file matches, 1 when not.
int TestKsvProcess::referenceVerdict(const QString &tool, const QString &checksum,
                                     const QString &path)
{
    QProcess process;
    // b3sum has no --status, and reads lower-case digits only, where the others take either.
    const bool b3sum = tool == QLatin1String("b3sum");
    process.start(tool, {QStringLiteral("-c"),
                         b3sum ? QStringLiteral("--quiet") : QStringLiteral("--status")});
    // A check line is the digest, two spaces and the name. For b3sum the digest is lowered first,
    // so the upper-case row gets the verdict of the same digest in lower case.
    process.write(((b3sum ? checksum.toLower() : checksum) + QStringLiteral("  ") + path
                   + QLatin1Char('\n'))
                      .toLocal8Bit());
    // The tool reads its list until the end of input. With the channel left open it would wait for
    // more lines, and the call below would run into its 30 seconds.
    process.closeWriteChannel();
    // A QVERIFY would contain a plain return, which does not fit a function with a result, so a
    // tool that cannot run ends the whole test program.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("%s did not run", qPrintable(tool));
    return process.exitCode();
}

// Runs the program to its end and returns its status and standard error. Without the display
// variables the outcome does not depend on the desktop the tests are started from. The entries of
// extra go in last and win over the prepared ones: unreachableDisplay uses this to put a display
// back, and verdictsLoadNoQt to turn on the loader's log.
TestKsvProcess::Result TestKsvProcess::run(const QStringList &arguments,
                                           const QProcessEnvironment &extra, Form form)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(extra);
    process.setProcessEnvironment(env);
    // Relative names in the rows, such as "empty file.txt" or "gone", are resolved against this
    // folder.
    process.setWorkingDirectory(dir.filePath(QStringLiteral("data")));
    if (form == Form::PrintfBytes) {
        // The shell replaces itself with the program, whose path it gets as $0, so the exit code
        // is the program's own. The argument caf\351.bin becomes "$(printf 'caf\351.bin')", and
        // printf turns the octal 351 into the single byte 0xE9. An argument for this form must
        // hold no single quote and no percent sign, since the shell or printf would interpret
        // them.
        QString script = QStringLiteral("exec \"$0\"");
        for (const QString &argument : arguments)
            script += QStringLiteral(" \"$(printf '%1')\"").arg(argument);
        process.start(QStringLiteral("sh"),
                      {QStringLiteral("-c"), script, QStringLiteral(KSV_PATH)});
    } else {
        process.start(QStringLiteral(KSV_PATH), arguments);
    }
    if (!process.waitForFinished(30000))
        qFatal("ksv did not finish");
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

// Returns the paths at every depth, hidden entries included, so a stray dot file or a nested
// settings folder also breaks a comparison with an empty list.
QStringList TestKsvProcess::entriesBelow(const QString &path) const
{
    QStringList entries;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    return entries;
}

void TestKsvProcess::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardError");

    // The MD5 of empty input, which fits the zero-byte file.
    const QString md5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("valid") << QStringList{"/a", "md5", "/c", md5, "/f", empty} << 0 << QString();
    // No shell is involved here, so the quotation marks are part of the argument. The program has
    // to strip them and look for the rest in its working directory.
    QTest::newRow("valid, relative quoted name")
        << QStringList{"/a", "sha1",
                       "/c", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
                       "/f", "\"empty file.txt\""}
        << 0 << QString();
    // Still 32 hexadecimal digits, but no longer the right ones: D41D8CD9 at the start becomes
    // E41E8CE9. The expected answer is therefore a verdict, not an argument error.
    QTest::newRow("invalid") << QStringList{"/a", "md5", "/c", md5.toUpper().replace('D', 'E'),
                                            "/f", empty}
                             << 1 << QString();
    // An algorithm the program does not know is an argument error. The message repeats the
    // arguments joined by single spaces, followed by the usage text.
    QTest::newRow("argument error")
        << QStringList{"/a", "whirlpool", "/c", md5, "/f", empty} << 255
        << QStringLiteral(
               "Error in arguments: '/a whirlpool /c %1 /f %2'\nUsage:\nstart /wait ksv.exe "
               "/a ALGORITHM /c CHECKSUM /f FILE\nError Level: Valid=0 | Invalid=1 | Error=-1\n")
               .arg(md5, empty);
    QTest::newRow("not found") << QStringList{"/a", "md5", "/c", md5, "/f", "/nonexistent/x"} << 255
                               << QStringLiteral("File '/nonexistent/x' not found.\n");
    // The folder exists, so the "not found" message would be untrue; the status alone reports the
    // error.
    QTest::newRow("folder") << QStringList{"/a", "md5", "/c", md5, "/f", dir.path()} << 255
                            << QString();
    // Opens, but the first read fails (EIO): an error, not an empty file.
    QTest::newRow("read error") << QStringList{"/a", "md5", "/c", md5, "/f", "/proc/self/mem"}
                                << 255 << QString();

    // The verdict of the tool's -c, for the right checksum in either case and for one with
    // its last digit changed.
    const std::pair<const char *, const char *> tools[] = {
        {"sha256", "sha256sum"}, {"sha512", "sha512sum"}, {"sha224", "sha224sum"},
        {"sha384", "sha384sum"}, {"blake2b", "b2sum"},    {"blake3", "b3sum"}};
    // The expected status is asked from the tool while the rows are built, not written down here.
    // Six algorithms, 21 sizes and three forms of the checksum give 378 rows, so each of these
    // tools must be installed.
    for (const auto &[algorithmName, toolName] : tools) {
        const QString algorithm = QString::fromLatin1(algorithmName);
        const QString tool = QString::fromLatin1(toolName);
        for (int size : blockSizes) {
            const QString path = dir.filePath(QStringLiteral("blocks/%1.bin").arg(size));
            QProcess sum;
            sum.start(tool, {path});
            if (!sum.waitForFinished(30000) || sum.exitCode() != 0)
                qFatal("%s failed", qPrintable(tool));
            // The tool prints the digest, then a space and the name, so the part before the first
            // space is the digest.
            const QString right
                = QString::fromLatin1(sum.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
            QString wrong = right;
            // Changes exactly one digit: a final 0 becomes 1 and any other digit becomes 0, so the
            // result always differs from the right checksum and keeps its length.
            wrong.back() = wrong.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
            for (const QString &checksum : {right, right.toUpper(), wrong}) {
                const char *kind = checksum == right ? "right" : checksum == wrong ? "wrong"
                                                                                   : "upper case";
                QTest::addRow("%s, %d bytes, %s", qPrintable(algorithm), size, kind)
                    << QStringList{"/a", algorithm, "/c", checksum, "/f", path}
                    << referenceVerdict(tool, checksum, path) << QString();
            }
        }
    }
}

void TestKsvProcess::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardError);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // Both verdicts, valid and invalid, expect an empty text, so even a stray warning on standard
    // error fails the row.
    QCOMPARE(result.standardError, standardError);
}

void TestKsvProcess::leavesNoSettingsBehind()
{
    // The statuses do not matter here. The first call names an existing file and the second stops
    // at its incomplete arguments; neither may create an entry in any of the three folders.
    run({"/a", "md5", "/c", "x", "/f", empty});
    run({"/a", "md5"});
    QCOMPARE(entriesBelow(home), QStringList());
    QCOMPARE(entriesBelow(config), QStringList());
    // Holds only while this test runs before undecodableNames and verdictsLoadNoQt, whose data
    // functions add files to the same folder. Qt Test runs the slots in the order of their
    // declaration.
    QCOMPARE(entriesBelow(dir.filePath(QStringLiteral("data"))), QStringList{empty});
}

void TestKsvProcess::windowedWithoutDisplayFails()
{
    // A call without arguments asks for the window, and run has removed the variables that could
    // lead to a display.
    const Result result = run({});
    QCOMPARE(result.exitCode, 255);
    QVERIFY2(result.standardError.contains(QStringLiteral("no display")),
             qPrintable(result.standardError));
    QCOMPARE(entriesBelow(config), QStringList());
}

void TestKsvProcess::portableWithoutWriteAccess()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // The application folder lies one level down, so it can lose its write permission while the
    // folder above, which also serves as home and configuration folder, keeps the owner's.
    const QString appDir = base.filePath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(appDir));
    const QString ksv = appDir + QStringLiteral("/ksv");
    QVERIFY(QFile::copy(QStringLiteral(KSV_PATH), ksv));
    // A portable copy is the whole folder: the program and its window library.
    const QString library = QFileInfo(QStringLiteral(GUI_LIBRARY_PATH)).fileName();
    QVERIFY(QFile::copy(QStringLiteral(GUI_LIBRARY_PATH), appDir + QLatin1Char('/') + library));
    QVERIFY(QFile(appDir + QStringLiteral("/portable")).open(QIODevice::WriteOnly));
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir gives access to the owner alone. The added read and search bits let the
    // unprivileged user reach the program inside, and the owner keeps the write bit needed to
    // remove the folder later.
    QVERIFY(QFile::setPermissions(base.path(), readOnly | QFile::WriteOwner));
    // Comes after the copies and the marker, which an ordinary user could no longer create in a
    // read-only folder.
    QVERIFY(QFile::setPermissions(appDir, readOnly));

    // Permission bits do not bind root: run as an unprivileged user then.
    QString program = ksv;
    QStringList arguments;
    if (::geteuid() == 0) {
        // setpriv changes the user and then executes ksv in its own place, so the exit code and
        // the output read below are still those of ksv.
        program = QStringLiteral("setpriv");
        arguments = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", ksv};
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), base.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), base.path());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString standardError = QString::fromLocal8Bit(process.readAllStandardError());
    // Restored before the comparisons, any of which may leave the function: an ordinary user
    // cannot delete entries from a read-only folder, and the temporary directory has to be removed
    // at the end.
    QFile::setPermissions(appDir, readOnly | QFile::WriteOwner);

    QCOMPARE(process.exitCode(), 255);
    QVERIFY2(standardError.contains(QStringLiteral(
                 "We are sorry, but an error has occurred\n"
                 "Error Type: You must have write permission to the application directory for "
                 "portable use.\n\nIf you need help, please contact us at: ")),
             qPrintable(standardError));
    // The entries come sorted by name, hence this order. A fourth one, such as a leftover of a
    // write attempt, fails the comparison.
    QCOMPARE(QDir(appDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"ksv", library, "portable"}));
}

namespace {

// Starts the windowed program on the offscreen platform with its own settings folder.
void startWindowed(QProcess &process, const QString &configHome, const QStringList &arguments = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // Points update requests at the local machine, so the tests do not depend on a network.
    env.insert(QStringLiteral("KESTRUNE_UPDATE_URL"), QStringLiteral("http://127.0.0.1:9"));
    // A system language without a translation, which the first-start dialog would replace
    // by English.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("da_DK.UTF-8"));
    process.setProcessEnvironment(env);
    // Standard error stays apart from standard output, since waitForLine reads the log from
    // standard error alone.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral(KSV_PATH), arguments);
}

// Collects standard error in output until the text appears in it or the time is up. The search
// covers everything collected so far, so a line that arrives in two pieces is still found. The
// caller keeps the whole text for further checks and for failure messages.
bool waitForLine(QProcess &process, QString &output, const QString &line, int timeout = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!output.contains(line) && timer.elapsed() < timeout) {
        process.waitForReadyRead(100);
        output += QString::fromLocal8Bit(process.readAllStandardError());
    }
    return output.contains(line);
}

// Flattens the settings file into a map: an Opacity of 0.5 inside Window becomes "Window/Opacity"
// with the value "0.5", and an element without children is stored under its own name. The version
// attribute of the root gets the key "@version", which no XML element can have as its name. A file
// that cannot be opened or parsed gives an empty map, so callers see empty strings for every key.
QMap<QString, QString> readSettings(const QString &configHome)
{
    QFile file(configHome + QStringLiteral("/Tarnwick/Kestrune/config/global.xml"));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(file.readAll()))
        return {};
    QMap<QString, QString> values;
    const QDomElement root = document.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // An element without child elements is a value of its own. Otherwise its children are the
        // values, and the walk goes no deeper than that.
        if (e.firstChildElement().isNull()) {
            values.insert(e.tagName(), e.text());
            continue;
        }
        for (QDomElement inner = e.firstChildElement(); !inner.isNull();
             inner = inner.nextSiblingElement())
            values.insert(e.tagName() + QLatin1Char('/') + inner.tagName(), inner.text());
    }
    values.insert(QStringLiteral("@version"), root.attribute(QStringLiteral("version")));
    return values;
}

} // namespace

void TestKsvProcess::terminationWritesSettings_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestKsvProcess::terminationWritesSettings()
{
    QFETCH(int, signal);
    QTemporaryDir configHome;
    QProcess process;
    startWindowed(process, configHome.path());
    QString output;
    // A first start: the first-start dialog holds the start-up until the signal ends it.
    QVERIFY2(waitForLine(process, output, QStringLiteral("languages loaded")), qPrintable(output));
    // Gives the start-up time to get from the log line to the dialog, so the signal arrives while
    // the dialog is open.
    QTest::qWait(500);
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(20000));
    // The default action of these signals would show up as CrashExit. A normal exit with status 0
    // means the program caught the signal and shut down by itself.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    // The dialog comes back at the next start, and none of its choices are stored.
    const QMap<QString, QString> values = readSettings(configHome.path());
    QCOMPARE(values.value(QStringLiteral("@version")), QStringLiteral("1.1.6.2"));
    QCOMPARE(values.value(QStringLiteral("IsFirstStart")), QStringLiteral("true"));
    // The system language that startWindowed set. English here would mean that the dialog's choice
    // had been stored.
    QCOMPARE(values.value(QStringLiteral("Language")), QStringLiteral("da_DK"));
    QCOMPARE(values.value(QStringLiteral("Window/StayOnTop")), QStringLiteral("false"));
    QCOMPARE(values.value(QStringLiteral("DisableSplashScreen")), QStringLiteral("false"));
    QCOMPARE(values.value(QStringLiteral("Window/RestoreLayout")), QStringLiteral("false"));
    QCOMPARE(values.value(QStringLiteral("Window/RestoreGeometry")), QStringLiteral("false"));
    QCOMPARE(values.value(QStringLiteral("VersionCheck/Auto")), QStringLiteral("true"));
    // The main window has not been shown at this point, so there is no geometry or state to store.
    QVERIFY(!values.contains(QStringLiteral("Window/WndGeometry")));
    QVERIFY(!values.contains(QStringLiteral("Window/WndState")));
}

void TestKsvProcess::terminationDuringStartupKeepsOpacity()
{
    QTemporaryDir configHome;
    const QString configDir = configHome.filePath(QStringLiteral("Tarnwick/Kestrune/config"));
    QVERIFY(QDir().mkpath(configDir));
    QFile file(configDir + QStringLiteral("/global.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // No "IsFirstStart": the first-start dialog runs, and the window is not yet shown.
    file.write("<Settings><Window><Opacity>0.5</Opacity></Window></Settings>");
    // Closing writes out the buffered text; the program started next must find the complete file.
    file.close();

    QProcess process;
    startWindowed(process, configHome.path());
    QString output;
    QVERIFY2(waitForLine(process, output, QStringLiteral("languages loaded")), qPrintable(output));
    QTest::qWait(300);
    // Sends SIGTERM on Unix, the same signal as the first row of terminationWritesSettings.
    process.terminate();
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    // The value read at the start has to be written back as it was, although the window it applies
    // to was never shown. A default written in its place would lose the user's setting.
    QCOMPARE(readSettings(configHome.path()).value(QStringLiteral("Window/Opacity")),
             QStringLiteral("0.5"));
}

void TestKsvProcess::unreadableSettingsKept_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray open = QByteArray("<a>");
    const QByteArray close = QByteArray("</a>");
    // With the root element the 4,999 nested ones make 5,000 levels, and the next row has ten
    // times as many. Both texts are well-formed XML, so it is their depth that the program has to
    // refuse.
    QTest::newRow("5,000 levels") << "<Settings>" + open.repeated(4999) + close.repeated(4999)
            + "</Settings>";
    QTest::newRow("50,000 levels")
        << "<Settings>" + open.repeated(49999) + close.repeated(49999) + "</Settings>";
    // The byte 0xFF occurs nowhere in valid UTF-8, the encoding declared in the first line. The
    // literal is split after it because a hexadecimal escape takes in all hexadecimal digits that
    // follow, and D and E are such digits.
    QTest::newRow("one bad byte") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings>\n"
        "  <Language>de_\xff"
        "DE</Language>\n  <IsFirstStart>false</IsFirstStart>\n"
        "</Settings>\n");
}

void TestKsvProcess::unreadableSettingsKept()
{
    QFETCH(QByteArray, file);
    QTemporaryDir configHome;
    const QString configDir = configHome.filePath(QStringLiteral("Tarnwick/Kestrune/config"));
    QVERIFY(QDir().mkpath(configDir));
    QFile settings(configDir + QStringLiteral("/global.xml"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(file);
    settings.close();

    // The file is refused at once: the start-up reaches the first-start dialog, which a
    // signal ends.
    QProcess process;
    startWindowed(process, configHome.path());
    QString output;
    QVERIFY2(waitForLine(process, output, QStringLiteral("languages loaded"), 10000),
             qPrintable(output));
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    output += QString::fromLocal8Bit(process.readAllStandardError());

    // The refused file is kept byte for byte under a second name, and a new global.xml takes its
    // place. In the last row the old file said false for IsFirstStart, so the true read below can
    // only come from the new one.
    QFile kept(configDir + QStringLiteral("/global.xml.bad"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), file);
    const QMap<QString, QString> values = readSettings(configHome.path());
    QCOMPARE(values.value(QStringLiteral("IsFirstStart")), QStringLiteral("true"));
    // A key that is absent reads as an empty string: no opacity came from the refused file, and
    // none may be made up for it.
    QCOMPARE(values.value(QStringLiteral("Window/Opacity")), QString());
}

void TestKsvProcess::settingsNotRegularFile_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("FIFO") << true;
    QTest::newRow("link to a file of the user's") << false;
}

// Neither waits for a FIFO's writer nor writes through a link: the session runs on its
// defaults and a signal ends it as usual.
void TestKsvProcess::settingsNotRegularFile()
{
    QFETCH(bool, fifo);
    QTemporaryDir configHome;
    const QString configDir = configHome.filePath(QStringLiteral("Tarnwick/Kestrune/config"));
    QVERIFY(QDir().mkpath(configDir));
    const QString path = configDir + QStringLiteral("/global.xml");
    const QString target = configHome.filePath(QStringLiteral("notes.txt"));
    const QByteArray notes = "private notes\n";
    if (fifo) {
        // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody
        // does so here, so a program that simply opened the path would hang and miss the log line.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(notes);
        file.close();
        // Saving to global.xml in the ordinary way would follow this link and overwrite the notes.
        QVERIFY(QFile::link(target, path));
    }

    QProcess process;
    startWindowed(process, configHome.path());
    QString output;
    QVERIFY2(waitForLine(process, output, QStringLiteral("languages loaded"), 10000),
             qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("settings file is not a regular file: ") + path),
             qPrintable(output));
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    const QFileInfo entry(path);
    if (fifo) {
        // The entry must still be the FIFO itself, neither removed nor replaced by a regular file.
        QVERIFY(!entry.isSymLink() && !entry.isFile() && entry.exists());
    } else {
        QCOMPARE(entry.symLinkTarget(), target);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), notes);
    }
    // A FIFO is listed only with QDir::System; without it the first row would get an empty list.
    // The single name also rules out a .bad copy or a temporary file beside it.
    QCOMPARE(QDir(configDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("global.xml")});
}

void TestKsvProcess::terminationDuringCalculation_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("file");
    // Sparse: the file takes no room, and reading it takes seconds.
    const QString large = dir.filePath(QStringLiteral("six.img"));
    QFile file(large);
    // The size is 6 times 2^30, or 6,442,450,944 bytes, which does not fit into a 32-bit int;
    // hence the long long operand. Extending the file by resize leaves a hole instead of writing
    // data.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(6ll << 30));
    QTest::newRow("SIGTERM, 6 GiB file") << int(SIGTERM) << large;
    QTest::newRow("SIGINT, 6 GiB file") << int(SIGINT) << large;
    QTest::newRow("SIGHUP, 6 GiB file") << int(SIGHUP) << large;
    // This input has no end, so a program that finishes its calculation before it reacts to the
    // signal can never pass this row.
    QTest::newRow("SIGTERM, endless device") << int(SIGTERM) << QStringLiteral("/dev/zero");
}

void TestKsvProcess::terminationDuringCalculation()
{
    QFETCH(int, signal);
    QFETCH(QString, file);
    QTemporaryDir configHome;
    const QString configDir = configHome.filePath(QStringLiteral("Tarnwick/Kestrune/config"));
    QVERIFY(QDir().mkpath(configDir));
    QFile settings(configDir + QStringLiteral("/global.xml"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // With the first-start dialog and the splash screen turned off, the start-up runs through to
    // the main window without anyone answering a dialog.
    settings.write("<Settings><IsFirstStart>false</IsFirstStart>"
                   "<DisableSplashScreen>true</DisableSplashScreen></Settings>");
    settings.close();

    QProcess process;
    startWindowed(process, configHome.path(), {file});
    QString output;
    QVERIFY2(waitForLine(process, output, QStringLiteral("*success*initialization complete")),
             qPrintable(output));
    // The file named on the command line is being read now.
    QTest::qWait(300);
    // Guards the measurement: if the program had already ended, the time taken below would say
    // nothing about interrupting a calculation.
    QCOMPARE(process.state(), QProcess::Running);
    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(20000));
    const qint64 elapsed = clock.elapsed();
    // The 20 seconds above merely bound a hang. This limit also catches a program that reads the
    // large file to its end before it leaves.
    QVERIFY2(elapsed < timeLimit(1000), qPrintable(QString::number(elapsed)));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    // The window's teardown ran: it stores what the file did not hold before.
    const QMap<QString, QString> values = readSettings(configHome.path());
    QCOMPARE(values.value(QStringLiteral("IsFirstStart")), QStringLiteral("false"));
    QCOMPARE(values.value(QStringLiteral("Window/StayOnTop")), QStringLiteral("false"));
    QCOMPARE(values.value(QStringLiteral("Window/Opacity")), QStringLiteral("1"));
    QCOMPARE(values.value(QStringLiteral("VersionCheck/Auto")), QStringLiteral("true"));
}

void TestKsvProcess::unreachableDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("standardError");

    // The folder exists but stays empty, so the Wayland socket named in the rows cannot be found
    // in it.
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    const QStringList missing{"/a", "md5", "/c", "x", "/f", "/nonexistent/x"};
    const QString notFound = QStringLiteral("File '/nonexistent/x' not found.\n");
    const QStringList wrong{"/a", "md5"};
    const QString argumentError = QStringLiteral(
        "Error in arguments: '/a md5'\nUsage:\nstart /wait ksv.exe /a ALGORITHM /c CHECKSUM "
        "/f FILE\nError Level: Valid=0 | Invalid=1 | Error=-1\n");
    const QString noDisplay = QStringLiteral(
        "ksv: no display available; the window cannot be shown. Use the command line: ksv /a "
        "ALGORITHM /c CHECKSUM /f FILE\n");

    // Each entry looks like the environment of a desktop session, but no server is expected behind
    // display 97 or wayland-97. The variants cover the different ways of naming a display and of
    // choosing the platform plugin.
    const QList<QPair<const char *, QStringList>> displays = {
        {"X11 socket", {"DISPLAY=:97"}},
        {"X11 screen", {"DISPLAY=unix:97.0"}},
        {"X11 chosen", {"DISPLAY=:97", "QT_QPA_PLATFORM=xcb"}},
        {"Wayland", {"WAYLAND_DISPLAY=wayland-97", "XDG_RUNTIME_DIR=" + runtime}},
        {"both",
         {"DISPLAY=:97", "WAYLAND_DISPLAY=wayland-97", "XDG_RUNTIME_DIR=" + runtime,
          "QT_QPA_PLATFORM=wayland;xcb"}},
    };
    // Five environments with three calls each give 15 rows. The first two calls must answer as if
    // no display variable were set, and only the windowed one may mention the display.
    for (const auto &[name, environment] : displays) {
        QTest::addRow("%s, missing file", name) << environment << missing << notFound;
        QTest::addRow("%s, argument error", name) << environment << wrong << argumentError;
        QTest::addRow("%s, windowed", name) << environment << QStringList() << noDisplay;
    }
}

void TestKsvProcess::unreachableDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, standardError);
    QProcessEnvironment extra;
    // The name ends at the first equals sign and the value is everything after it:
    // "QT_QPA_PLATFORM=wayland;xcb" gives the value "wayland;xcb". A further equals sign would
    // stay in the value.
    for (const QString &entry : environment)
        extra.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    const Result result = run(arguments, extra);
    QCOMPARE(result.exitCode, 255);
    // The whole text is compared, so a message from a Qt platform plugin ahead of the program's
    // own would fail the row.
    QCOMPARE(result.standardError, standardError);
    QCOMPARE(entriesBelow(config), QStringList());
}

void TestKsvProcess::undecodableNames_data()
{
    // "abc" in a file whose name is Latin-1, not UTF-8: "caf\xe9.bin".
    const std::string name = dir.filePath(QStringLiteral("data")).toStdString() + "/caf\xe9.bin";
    // Uses the system call with a plain byte string. A QFile name is encoded from a QString, and
    // on a UTF-8 system the accented letter would become two bytes instead of the single 0xE9.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "abc", 3), ssize_t(3));
    ::close(fd);

    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardError");
    // The MD5 of the three bytes "abc" written above.
    const QString md5 = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString absolute = data + QStringLiteral("/caf\\351.bin");
    QTest::newRow("relative") << QStringList{"/a", "md5", "/c", md5, "/f", "caf\\351.bin"} << 0
                              << QString();
    QTest::newRow("relative, quoted")
        << QStringList{"/a", "md5", "/c", md5, "/f", "\"caf\\351.bin\""} << 0 << QString();
    QTest::newRow("absolute") << QStringList{"/a", "md5", "/c", md5, "/f", absolute} << 0
                              << QString();
    // The 32 digits of an MD5 can never equal the 40 of a SHA-1, yet the expected answer is the
    // verdict "invalid" and not an argument error.
    QTest::newRow("absolute, invalid")
        << QStringList{"/a", "sha1", "/c", md5, "/f", absolute} << 1 << QString();
    // The additional s makes this the name of a file that does not exist. The byte 0xE9 cannot be
    // shown as UTF-8, so the message has U+FFFD in its place.
    QTest::newRow("missing, shown with a replacement character")
        << QStringList{"/a", "md5", "/c", md5, "/f", "caf\\351s.bin"} << 255
        << QStringLiteral("File 'caf\uFFFDs.bin' not found.\n");
    QTest::newRow("argument error, shown with a replacement character")
        << QStringList{"/a", "md4", "/c", md5, "/f", "caf\\351.bin"} << 255
        << QStringLiteral("Error in arguments: '/a md4 /c %1 /f caf\uFFFD.bin'\nUsage:\nstart "
                          "/wait ksv.exe /a ALGORITHM /c CHECKSUM /f FILE\nError Level: "
                          "Valid=0 | Invalid=1 | Error=-1\n")
               .arg(md5);
}

void TestKsvProcess::undecodableNames()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardError);
    // In the plain form the backslash and the three digits would reach the program as written, and
    // no file has that name.
    const Result result = run(arguments, QProcessEnvironment(), Form::PrintfBytes);
    QCOMPARE(result.standardError, standardError);
    QCOMPARE(result.exitCode, exitCode);
}

namespace {

// Starts a verification that never ends, and waits until it reads.
bool startEndless(QProcess &process)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    // The checksum x is never compared, because the input has no end and so no verdict is reached.
    // The process runs until the caller ends it.
    process.start(QStringLiteral(KSV_PATH), {"/a", "md5", "/c", "x", "/f", "/dev/zero"});
    if (!process.waitForStarted())
        return false;
    // This folder holds a link for each open descriptor of the process, pointing to the file
    // behind it. A link to /dev/zero shows that the program has opened its input, although it
    // prints nothing about it.
    const QString fds = QStringLiteral("/proc/%1/fd").arg(process.processId());
    const auto reading = [&] {
        // QDir::System is needed because the link sought leads to a device, which the filter for
        // regular files would leave out.
        const QStringList entries = QDir(fds).entryList(QDir::Files | QDir::System);
        return std::any_of(entries.begin(), entries.end(), [&](const QString &entry) {
            return QFile::symLinkTarget(fds + QLatin1Char('/') + entry)
                == QLatin1String("/dev/zero");
        });
    };
    QElapsedTimer timer;
    timer.start();
    // Looks every 10 ms for up to 10 seconds. The result comes from one more look afterwards, so a
    // program that has ended in the meantime gives false.
    while (!reading() && timer.elapsed() < 10000)
        QTest::qWait(10);
    return reading();
}

} // namespace

void TestKsvProcess::commandLineReadsPipes()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    // Here /dev/stdin is a pipe, which has no size known in advance and cannot be rewound, so the
    // program has to read it in one pass. The checksum is the MD5 of "abc".
    process.start(QStringLiteral(KSV_PATH),
                  {"/a", "md5", "/c", "900150983cd24fb0d6963f7d28e17f72", "/f", "/dev/stdin"});
    QVERIFY(process.waitForStarted());
    process.write("abc");
    // Until the writing end is closed, the program's read would wait for more data instead of
    // seeing the end of the input.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

void TestKsvProcess::commandLineLoadsNoGui()
{
    QProcess process;
    QVERIFY(startEndless(process));
    // Lists each file mapped into the process, shared libraries included. It is read during the
    // calculation, when the libraries needed for a verification are already loaded.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    // The verification never ends by itself, so it is stopped as soon as the list is read and
    // before the checks, which may leave the function.
    process.kill();
    process.waitForFinished();
    // Shows that the list was really read and names libraries. An empty text would pass all the
    // checks below.
    QVERIFY(mapped.contains(QStringLiteral("/libc.so")));
    for (const char *library : {"libkestrune", "libQt6Core", "libQt6Gui", "libQt6Widgets"})
        QVERIFY2(!mapped.contains(QLatin1String(library)), library);
}

void TestKsvProcess::verdictsLoadNoQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    const QString md5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("valid") << QStringList{"/a", "md5", "/c", md5, "/f", empty} << 0;
    QTest::newRow("invalid") << QStringList{"/a", "sha1", "/c", md5, "/f", empty} << 1;
    QTest::newRow("argument error") << QStringList{"/a", "md5", "/c", md5} << 255;
    QTest::newRow("not found") << QStringList{"/a", "md5", "/c", md5, "/f", "gone"} << 255;
    QTest::newRow("folder") << QStringList{"/a", "md5", "/c", md5, "/f", dir.path()} << 255;
    // The list mode is plain C++ as well.
    const QString list = dir.filePath(QStringLiteral("data/empty.md5"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first line names the zero-byte file beside the list, and the second a file that does not
    // exist. The same list therefore gives 0 when missing files are ignored and 1 when they count.
    file.write(md5.toLatin1() + "  empty file.txt\n" + md5.toLatin1() + "  gone\n");
    file.close();
    QTest::newRow("list") << QStringList{"--check", "--ignore-missing", list} << 0;
    QTest::newRow("list with a missing file") << QStringList{"-c", list} << 1;
    // So is the list beside a file: empty.md5 names it.
    QTest::newRow("list beside the file")
        << QStringList{"--verify", dir.filePath(QStringLiteral("data/empty file.txt"))} << 0;
}

// Every library the loader brings in, at start-up or later, as its own log names them.
void TestKsvProcess::verdictsLoadNoQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QTemporaryDir logs;
    QVERIFY(logs.isValid());
    QProcessEnvironment env;
    // Makes the glibc loader report each object it loads. The second variable sends the report to
    // files that start with "ld" in the temporary folder, so standard error stays free of it.
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), logs.filePath(QStringLiteral("ld")));
    QCOMPARE(run(arguments, env).exitCode, exitCode);
    QString loaded;
    // The loader adds the process number to the file name, so a further process would leave a log
    // of its own; all of them are searched.
    for (const QString &name : QDir(logs.path()).entryList(QDir::Files)) {
        QFile log(logs.filePath(name));
        QVERIFY(log.open(QIODevice::ReadOnly));
        loaded += QString::fromLocal8Bit(log.readAll());
    }
    // Without this check an empty log, for example from a loader that ignores the variables, would
    // pass the test.
    QVERIFY2(loaded.contains(QStringLiteral("libc.so")), qPrintable(loaded));
    // The short prefix matches each Qt 6 library, not just the three that commandLineLoadsNoGui
    // names.
    for (const char *library : {"libkestrune", "libQt6"})
        QVERIFY2(!loaded.contains(QLatin1String(library)), library);
}

void TestKsvProcess::commandLineEndsOnSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestKsvProcess::commandLineEndsOnSignal()
{
    QFETCH(int, signal);
    QProcess process;
    QVERIFY(startEndless(process));
    QElapsedTimer timer;
    timer.start();
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(10000));
    // The time runs from just before the signal. The 10 seconds above merely keep a program that
    // does not react from holding up the test.
    QVERIFY2(timer.elapsed() < timeLimit(500), qPrintable(QString::number(timer.elapsed())));
    // QProcess reports CrashExit when a signal ended the child. That is wanted here: the command
    // line leaves the signal its default effect, whereas the windowed program catches it and exits
    // with 0.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
}

void TestKsvProcess::damagedLibrary_data()
{
    QTest::addColumn<QString>("damage");
    // Counts only for the damage "cut"; the rows with another damage pass a 0 that is not used.
    QTest::addColumn<int>("percent");
    for (int percent : {1, 10, 25, 50, 75, 99})
        QTest::addRow("cut to %d %%", percent) << "cut" << percent;
    QTest::newRow("one byte short") << "one byte short" << 0;
    QTest::newRow("only the ELF header") << "header" << 0;
    // Cutting to 0 percent leaves a file of zero bytes.
    QTest::newRow("empty") << "cut" << 0;
    QTest::newRow("a FIFO") << "FIFO" << 0;
    QTest::newRow("a folder") << "folder" << 0;
}

// A portable copy whose library was cut short by a full stick or a broken copy: the loader
// would fault on the missing pages; the program says what is wrong instead.
void TestKsvProcess::damagedLibrary()
{
    QFETCH(QString, damage);
    QFETCH(int, percent);
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    QVERIFY(QFile::copy(QStringLiteral(KSV_PATH), copy.filePath(QStringLiteral("ksv"))));
    const QString original = QStringLiteral(GUI_LIBRARY_PATH);
    // The damaged entry has the name of the real library and lies beside the copied program. The
    // message checked at the end must contain this path.
    const QString path = copy.filePath(QFileInfo(original).fileName());
    if (damage == QLatin1String("FIFO")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile source(original);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray whole = source.readAll();
        // Number of bytes kept. An ELF header for 64-bit files is 64 bytes long, so "header" keeps
        // nothing beyond it. For "cut" the percentage applies: 25 percent of 1,000,000 bytes
        // leaves 250,000.
        const qsizetype size = damage == QLatin1String("header") ? 64
            : damage == QLatin1String("one byte short")          ? whole.size() - 1
                                                                 : whole.size() * percent / 100;
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        QCOMPARE(cut.write(whole.left(size)), qint64(size));
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A window on the offscreen platform needs the window library.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    process.setProcessEnvironment(env);
    process.start(copy.filePath(QStringLiteral("ksv")), QStringList());
    // Also the check for the FIFO row, where a program that opened the path and waited for a
    // writer would not end in time.
    QVERIFY(process.waitForFinished(10000));
    const QString standardError = QString::fromLocal8Bit(process.readAllStandardError());
    // A fault in the loader would end the process by a signal and be reported as CrashExit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 255);
    const QString expected = QStringLiteral("ksv: cannot load the window library: %1: ").arg(path);
    // Compares the beginning only. The reason that follows the path may differ from one kind of
    // damage to another.
    QVERIFY2(standardError.startsWith(expected), qPrintable(standardError));
}

// Creates a QCoreApplication and no GUI application, so the test program itself runs without a
// display as well.
QTEST_GUILESS_MAIN(TestKsvProcess)
#include "tst_ksvprocess.moc"
