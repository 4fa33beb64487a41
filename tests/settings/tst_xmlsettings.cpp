/*
 * Exercises the XML settings store on real files: what load accepts, what valueAt and setValueAt
 * do in memory, and what save leaves on disk. Each test gets a temporary folder of its own from
 * init, with the settings at config/test.xml below it, and cleanup removes it. Tests of damaged
 * files, permissions, ownership, short writes and links also look at the folder's listing, so that
 * leftovers or unwanted copies show up. Expected debug messages are announced before the call that
 * prints them, since QtTest fails a test whose announced message does not come.
 */
#include "configstore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A settings file whose Language element sits inside the root, with further elements
// nested so that the deepest lies the given number of levels down.
QByteArray nestedFile(int levels)
{
    // The root is level one, so 16 levels means 15 nested elements inside it. Language sits
    // directly in the root and stays readable at any depth.
    return "<Settings><Language>de_DE</Language>" + QByteArray("<a>").repeated(levels - 1)
        + QByteArray("</a>").repeated(levels - 1) + "</Settings>";
}

// A readable settings file of exactly the given size.
QByteArray fileOfSize(int size)
{
    // The padding goes into an XML comment, so only the size changes and not the settings. The
    // size asked for must be at least that of the fixed parts, or the result comes out longer.
    QByteArray file = "<Settings><Language>de_DE</Language><!--";
    const QByteArray end = "--></Settings>";
    file += QByteArray(size - file.size() - end.size(), 'x');
    return file + end;
}

// Serves as user id and as group id.
constexpr uid_t nobody = 65534;

// Runs work in a child process, as an unprivileged user when the test runs as root, so
// that permission bits bind; true when work returned true.
bool runUnprivileged(const std::function<bool()> &work)
{
    // The child works on a copy of the memory, so nothing it changes in objects reaches the test.
    // Only files and the exit status do.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. _exit skips the exit handlers and static destructors that the child shares with the
        // test.
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    // A failed fork gives -1 and counts as false, as does a child ended by a signal.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

} // namespace

class TestXmlSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newStoreSavedAtOnce();
    void firstRunFile();
    void loadedOrderAndInnerCommentsKept();
    void missingValuesReturnTheDefault_data();
    void missingValuesReturnTheDefault();
    void storedValuesAreText();
    void idAttributeHidesTheValue();
    void writingTwiceKeepsOneText();
    void emptyTextUntilReload();
    void loadingReplacesTheRoot();
    void badFiles_data();
    void badFiles();
    void keptCopyReplacesAnOlderOneOnce();
    void failedOpenReportsAndKeepsMemory();
    void readOnlyFolderWritableFile_data();
    void readOnlyFolderWritableFile();
    void savingKeepsTheOwner();
    void shortWriteKeepsPreviousFile();
    void notRegularFileLeftAlone_data();
    void notRegularFileLeftAlone();
    void swappedForLinkAfterLoad_data();
    void swappedForLinkAfterLoad();

private:
    QString settingsPath() const { return dir->filePath(QStringLiteral("config/test.xml")); }
    QByteArray readSettingsFile() const;
    void writeSettingsFile(const QByteArray &content) const;

    // The working folder before the first test, to which cleanup returns.
    QString previousDir;
    // Owned by the test object; lives from init to cleanup and is null in between.
    QTemporaryDir *dir = nullptr;
};

void TestXmlSettings::initTestCase()
{
    // save writes this version into the root element, so the expected files below depend on it.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.6.2"));
    previousDir = QDir::currentPath();
}

void TestXmlSettings::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    // A relative path that slips into the store then ends in the temporary folder and not where
    // the test was started.
    QDir::setCurrent(dir->path());
}

void TestXmlSettings::cleanup()
{
    // Leaves the folder before it is deleted, so that the process is not left in a working folder
    // that no longer exists.
    QDir::setCurrent(previousDir);
    delete dir;
    dir = nullptr;
}

QByteArray TestXmlSettings::readSettingsFile() const
{
    QFile file(dir->filePath(QStringLiteral("config/test.xml")));
    // The marker tells a file that cannot be opened from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestXmlSettings::writeSettingsFile(const QByteArray &content) const
{
    QDir(dir->path()).mkpath(QStringLiteral("config"));
    QFile file(dir->filePath(QStringLiteral("config/test.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The destructor of file flushes and closes it, so the content is complete when the caller
    // loads it.
    file.write(content);
}

void TestXmlSettings::newStoreSavedAtOnce()
{
    XmlSettings settings(settingsPath());
    QCOMPARE(settings.fileName(), dir->path() + QStringLiteral("/config/test.xml"));
    // The folder comes with the first save, not with the store.
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("config"))));
    // Nothing was loaded or set, so the file holds just the root with its version.
    settings.save();
    QCOMPARE(readSettingsFile(),
             QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        "<Settings version=\"1.1.6.2\"/>\n"));
}

void TestXmlSettings::firstRunFile()
{
    // This is the shared store of the program, not a local one as in the other tests, so it needs
    // its file name set before load.
    ConfigStore &store = ConfigStore::instance();
    store.setFileName(settingsPath());
    store.load();
    // The order in which a first windowed run writes its keys.
    store.setValue(ConfigKey::Language, QStringLiteral("de_DE"));
    // The first key below VersionCheck creates that element. TimeStamp, written three keys later,
    // joins it there, which is why it stands ahead of DisableSplashScreen in the file.
    store.setValue(ConfigKey::VersionCheckAuto, true);
    store.setValue(ConfigKey::DisableSplashScreen, false);
    store.setValue(ConfigKey::RestoreLayout, false);
    store.setValue(ConfigKey::RestoreGeometry, false);
    store.setValue(ConfigKey::VersionCheckTimeStamp, QStringLiteral("17.12.2011"));
    store.setValue(ConfigKey::WindowStayOnTop, false);
    // Comes out as 1 in the file, without a decimal part.
    store.setValue(ConfigKey::WindowOpacity, 1.0);
    store.setValue(ConfigKey::IsFirstStart, false);
    store.save();
    QCOMPARE(readSettingsFile(),
             QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        "<Settings version=\"1.1.6.2\">\n"
                        "  <Language>de_DE</Language>\n"
                        "  <VersionCheck>\n"
                        "    <Auto>true</Auto>\n"
                        "    <TimeStamp>17.12.2011</TimeStamp>\n"
                        "  </VersionCheck>\n"
                        "  <DisableSplashScreen>false</DisableSplashScreen>\n"
                        "  <Window>\n"
                        "    <RestoreLayout>false</RestoreLayout>\n"
                        "    <RestoreGeometry>false</RestoreGeometry>\n"
                        "    <StayOnTop>false</StayOnTop>\n"
                        "    <Opacity>1</Opacity>\n"
                        "  </Window>\n"
                        "  <IsFirstStart>false</IsFirstStart>\n"
                        "</Settings>\n"));
}

void TestXmlSettings::loadedOrderAndInnerCommentsKept()
{
    writeSettingsFile("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<!-- written by hand -->\n"
                      "<Settings version=\"0.9\">\n"
                      "  <Window>\n"
                      "    <Opacity>0.75</Opacity>\n"
                      "  </Window>\n"
                      "  <!-- keep me -->\n"
                      "  <Language>fr_FR</Language>\n"
                      "</Settings>\n");
    XmlSettings settings(settingsPath());
    settings.load();
    // 0.75 has an exact binary form, so comparing the floats is exact.
    QCOMPARE(settings.valueAt(QStringLiteral("Window/Opacity"), 1).toFloat(), 0.75f);
    // A new key goes behind the existing children of its container: StayOnTop behind Opacity,
    // IsFirstStart behind Language at the end of the root.
    settings.setValueAt(QStringLiteral("Window/StayOnTop"), true);
    settings.setValueAt(QStringLiteral("IsFirstStart"), false);
    settings.save();
    // The comment inside the root stays in its place, while the one ahead of the root is gone. The
    // version 0.9 is replaced by that of the running program.
    QCOMPARE(readSettingsFile(),
             QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                        "<Settings version=\"1.1.6.2\">\n"
                        "  <Window>\n"
                        "    <Opacity>0.75</Opacity>\n"
                        "    <StayOnTop>true</StayOnTop>\n"
                        "  </Window>\n"
                        "  <!-- keep me -->\n"
                        "  <Language>fr_FR</Language>\n"
                        "  <IsFirstStart>false</IsFirstStart>\n"
                        "</Settings>\n"));
}

void TestXmlSettings::missingValuesReturnTheDefault_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("defaultValue");
    // One file for all rows: two elements without text, and one whose text lies only in a child.
    const QByteArray file = "<Settings><Window><Opacity/><Empty></Empty></Window>"
                            "<Nested><Inner>x</Inner></Nested></Settings>";
    QTest::newRow("missing element") << file << "Language" << QVariant(1);
    QTest::newRow("missing container") << file << "VersionCheck/Auto" << QVariant(true);
    QTest::newRow("element without text") << file << "Window/Opacity" << QVariant(1);
    QTest::newRow("empty element") << file << "Window/Empty" << QVariant(2.5);
    // The x belongs to Inner and must not be taken for text of Nested.
    QTest::newRow("container holds only elements")
        << file << "Nested" << QVariant(QStringLiteral("d"));
    // The empty part is not skipped: read as Nested/Inner the key would return x.
    QTest::newRow("empty part") << file << "Nested//Inner" << QVariant(7);
    QTest::newRow("names are case-sensitive") << file << "nested/inner" << QVariant(8);
    // An invalid default comes back invalid, which lets a caller notice that a value is absent.
    QTest::newRow("invalid default") << file << "Window/WndGeometry" << QVariant();
}

void TestXmlSettings::missingValuesReturnTheDefault()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QVariant, defaultValue);
    writeSettingsFile(file);
    XmlSettings settings(settingsPath());
    settings.load();
    const QVariant value = settings.valueAt(key, defaultValue);
    // QVariant can convert between number types when comparing, so 1 and 1.0 would pass as equal
    // without this check of the type.
    QCOMPARE(value.metaType(), defaultValue.metaType());
    QCOMPARE(value, defaultValue);
}

void TestXmlSettings::storedValuesAreText()
{
    XmlSettings settings(settingsPath());
    settings.setValueAt(QStringLiteral("Window/StayOnTop"), true);
    settings.setValueAt(QStringLiteral("Window/Opacity"), 0.75);
    // No save lies in between: the value is text in memory already, and the caller converts it.
    // The bool default does not change that.
    const QVariant flag = settings.valueAt(QStringLiteral("Window/StayOnTop"), false);
    QCOMPARE(flag.metaType(), QMetaType::fromType<QString>());
    QCOMPARE(flag.toString(), QStringLiteral("true"));
    QVERIFY(flag.toBool());
    QCOMPARE(settings.valueAt(QStringLiteral("Window/Opacity"), 1).toString(),
             QStringLiteral("0.75"));
}

void TestXmlSettings::idAttributeHidesTheValue()
{
    // With an id attribute the element counts as having no value, so the default is returned
    // although the text is there.
    writeSettingsFile("<Settings><Language id=\"1\">de_DE</Language></Settings>");
    XmlSettings settings(settingsPath());
    settings.load();
    QCOMPARE(settings.valueAt(QStringLiteral("Language"), QStringLiteral("none")),
             QVariant(QStringLiteral("none")));
    // Writing still reaches the element: the new text is saved and the attribute stays, but
    // reading goes on returning the default.
    settings.setValueAt(QStringLiteral("Language"), QStringLiteral("fr_FR"));
    QCOMPARE(settings.valueAt(QStringLiteral("Language"), QStringLiteral("none")),
             QVariant(QStringLiteral("none")));
    settings.save();
    QVERIFY(readSettingsFile().contains("<Language id=\"1\">fr_FR</Language>"));
}

void TestXmlSettings::writingTwiceKeepsOneText()
{
    XmlSettings settings(settingsPath());
    settings.setValueAt(QStringLiteral("Window/Opacity"), 0.5);
    // The second write must replace the text. A second text node would give 0.50.25, and a second
    // element would raise the counts below.
    settings.setValueAt(QStringLiteral("Window/Opacity"), 0.25);
    settings.save();
    const QByteArray file = readSettingsFile();
    QCOMPARE(file.count("<Opacity>"), 1);
    QVERIFY(file.contains("<Opacity>0.25</Opacity>"));
    QCOMPARE(file.count("<Window>"), 1);
}

void TestXmlSettings::emptyTextUntilReload()
{
    XmlSettings settings(settingsPath());
    // An empty text that was set counts as a value for as long as it stays in memory, so the
    // default 5 is not used.
    settings.setValueAt(QStringLiteral("Language"), QString());
    const QVariant before = settings.valueAt(QStringLiteral("Language"), 5);
    QCOMPARE(before.metaType(), QMetaType::fromType<QString>());
    QCOMPARE(before.toString(), QString());
    settings.save();
    // After the round trip the element has no text any more and is treated like an empty one in a
    // file, so the default applies.
    settings.load();
    QCOMPARE(settings.valueAt(QStringLiteral("Language"), 5), QVariant(5));
}

void TestXmlSettings::loadingReplacesTheRoot()
{
    writeSettingsFile("<Settings><Language>de_DE</Language></Settings>");
    XmlSettings settings(settingsPath());
    settings.load();
    settings.setValueAt(QStringLiteral("Language"), QStringLiteral("fr_FR"));
    settings.setValueAt(QStringLiteral("DisableSplashScreen"), true);
    // load starts again from the file: the changed Language falls back to de_DE, and the key that
    // was only in memory is gone.
    settings.load();
    QCOMPARE(settings.valueAt(QStringLiteral("Language"), QString()).toString(),
             QStringLiteral("de_DE"));
    QCOMPARE(settings.valueAt(QStringLiteral("DisableSplashScreen"), false), QVariant(false));
}

void TestXmlSettings::badFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("language");
    // Whether save must put the old file aside under the name .bad.
    QTest::addColumn<bool>("kept");
    const QString none;
    const QString german = QStringLiteral("de_DE");
    // A null array means that no file is written at all; the next row writes one of zero bytes.
    // badFiles tells them apart with isNull.
    QTest::newRow("missing") << QByteArray() << none << false;
    QTest::newRow("empty") << QByteArray("") << none << true;
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("not xml") << QByteArray("\x00\xff garbage <<<", 14) << none << true;
    QTest::newRow("foreign root") << QByteArray(
        "<Preferences><Language>de</Language></Preferences>")
                                  << none << true;
    // Only a declaration and a comment come ahead of the root here, and they do not keep the file
    // from being read.
    QTest::newRow("second root after foreign") << QByteArray(
        "<?xml version=\"1.0\"?><!-- c --><Settings><Language>it_IT</Language></Settings>")
                                               << QStringLiteral("it_IT") << false;
    QTest::newRow("cut off") << QByteArray("<Settings><Language>de_DE</Language><Window><Opa")
                             << none << true;
    // The literal is split after \xff, because the D and E that follow are hex digits and would be
    // read as part of the escape. The lone byte 0xff is not valid UTF-8.
    QTest::newRow("one bad byte") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings><Language>de_\xff"
        "DE</Language></Settings>\n")
                                  << none << true;
    // The limit is inclusive: 16 levels load, and one more makes the whole file unreadable,
    // including the Language near the top.
    QTest::newRow("16 levels") << nestedFile(16) << german << false;
    QTest::newRow("17 levels") << nestedFile(17) << none << true;
    // At these depths, code that calls itself once per level could run out of stack.
    QTest::newRow("5,000 levels") << nestedFile(5000) << none << true;
    QTest::newRow("50,000 levels") << nestedFile(50000) << none << true;
    // Exactly 1024 * 1024 bytes still load; a single byte more is refused.
    QTest::newRow("1 MiB") << fileOfSize(1024 * 1024) << german << false;
    QTest::newRow("1 MiB and a byte") << fileOfSize(1024 * 1024 + 1) << none << true;
}

void TestXmlSettings::badFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, language);
    QFETCH(bool, kept);
    if (!file.isNull())
        writeSettingsFile(file);
    XmlSettings settings(settingsPath());
    settings.load();
    // An unreadable file gives nothing at all, not even the part ahead of the damage: the row that
    // is cut off has a whole Language element, yet none is expected.
    QCOMPARE(settings.valueAt(QStringLiteral("Language"), QString()).toString(), language);

    settings.setValueAt(QStringLiteral("IsFirstStart"), false);
    // Announced only where a copy is due, because a message that fails to come is an error too.
    if (kept)
        QTest::ignoreMessage(QtDebugMsg, "kept unreadable settings as test.xml.bad");
    settings.save();
    QDomDocument saved;
    // Whatever lay there before, the save must leave well-formed XML with the right root and the
    // new value.
    QVERIFY(saved.setContent(readSettingsFile()));
    QCOMPARE(saved.documentElement().tagName(), QStringLiteral("Settings"));
    QCOMPARE(saved.documentElement().firstChildElement(QStringLiteral("IsFirstStart")).text(),
             QStringLiteral("false"));

    QFile copy(settings.fileName() + QStringLiteral(".bad"));
    QCOMPARE(copy.exists(), kept);
    if (kept) {
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The copy has to hold the old bytes unchanged, including those that are not XML.
        QCOMPARE(copy.readAll(), file);
    }
}

void TestXmlSettings::keptCopyReplacesAnOlderOneOnce()
{
    // Neither element is closed, so load finds the file unreadable and the first save has to keep
    // it.
    writeSettingsFile("<Settings><Language>");
    QFile older(dir->filePath(QStringLiteral("config/test.xml.bad")));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("an older copy");
    older.close();

    XmlSettings settings(settingsPath());
    settings.load();
    // Announced once for the two saves: only the first has an unreadable file to put aside.
    QTest::ignoreMessage(QtDebugMsg, "kept unreadable settings as test.xml.bad");
    settings.save();
    // Later saves replace a readable file of their own: the copy stays as it is.
    settings.setValueAt(QStringLiteral("Language"), QStringLiteral("fi_FI"));
    settings.save();
    QVERIFY(readSettingsFile().contains("fi_FI"));
    QVERIFY(older.open(QIODevice::ReadOnly));
    // The older copy was replaced by the first save, and the second did not write its own file
    // over it.
    QCOMPARE(older.readAll(), QByteArray("<Settings><Language>"));
}

void TestXmlSettings::failedOpenReportsAndKeepsMemory()
{
    XmlSettings settings(settingsPath());
    // Also succeeds when the folder does not exist, as here, where the store has not been saved
    // yet.
    QVERIFY(QDir(dir->filePath(QStringLiteral("config"))).removeRecursively());
    // A regular file where the folder should be stops everyone. Permission bits would not stop a
    // test that runs as root.
    QFile blocker(dir->filePath(QStringLiteral("config")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    settings.setValueAt(QStringLiteral("Language"), QStringLiteral("nl_NL"));
    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable(QStringLiteral("could not save: ") + settings.fileName()));
    settings.save();
    // The value set is still there after the failed save, so a later one could write it.
    QCOMPARE(settings.valueAt(QStringLiteral("Language"), QString()).toString(),
             QStringLiteral("nl_NL"));
}

void TestXmlSettings::readOnlyFolderWritableFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("after");
    // With a folder that takes no new entries the file can only be overwritten in place, not
    // replaced by a new one.
    QTest::newRow("readable") << QByteArray("<Settings><Language>de_DE</Language></Settings>")
                              << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                            "<Settings version=\"1.1.6.2\">\n"
                                            "  <Language>sv_SE</Language>\n"
                                            "</Settings>\n");
    // No copy can be kept beside it, so it is not overwritten either.
    QTest::newRow("unreadable") << QByteArray("<Settings><Language>de_DE</Language>")
                                << QByteArray("<Settings><Language>de_DE</Language>");
}

void TestXmlSettings::readOnlyFolderWritableFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, after);
    writeSettingsFile(file);
    const QString config = dir->filePath(QStringLiteral("config"));
    const QString path = config + QStringLiteral("/test.xml");
    // A temporary folder is open to its owner only, so the unprivileged child could not even reach
    // the file without this.
    QCOMPARE(::chmod(QFile::encodeName(dir->path()).constData(), 0755), 0);
    // No write permission on the folder means no file can be created, renamed or removed in it;
    // the file itself stays writable by everyone.
    QCOMPARE(::chmod(QFile::encodeName(config).constData(), 0555), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);

    // The store is created inside the child, so its file access happens under the reduced rights.
    // The true it returns only says that it got to the end; the result is read from the file.
    const bool saved = runUnprivileged([&path] {
        XmlSettings settings(path);
        settings.load();
        settings.setValueAt(QStringLiteral("Language"), QStringLiteral("sv_SE"));
        settings.save();
        return true;
    });
    // Put back before the first check, so that cleanup can empty the folder even when a check
    // fails.
    QCOMPARE(::chmod(QFile::encodeName(config).constData(), 0755), 0);
    QVERIFY(saved);
    QCOMPARE(readSettingsFile(), after);
    // Neither a temporary file nor a .bad copy may be left.
    QCOMPARE(QDir(config).entryList(QDir::Files), QStringList{QStringLiteral("test.xml")});
}

void TestXmlSettings::savingKeepsTheOwner()
{
    if (::geteuid() != 0)
        QSKIP("only an administrator can give a file to another user");
    writeSettingsFile("<Settings><Language>de_DE</Language></Settings>");
    const QByteArray path = QFile::encodeName(dir->filePath(QStringLiteral("config/test.xml")));
    // The file now belongs to another user than the one who saves it.
    QCOMPARE(::chown(path.constData(), nobody, nobody), 0);

    XmlSettings settings(settingsPath());
    settings.load();
    settings.setValueAt(QStringLiteral("Language"), QStringLiteral("nb_NO"));
    settings.save();
    QVERIFY(readSettingsFile().contains("nb_NO"));
    // A new file put in place of the old one would belong to root, so a save that replaces the
    // file has to carry over user and group.
    struct stat info = {};
    QCOMPARE(::stat(path.constData(), &info), 0);
    QCOMPARE(info.st_uid, nobody);
    QCOMPARE(info.st_gid, gid_t(nobody));
}

void TestXmlSettings::shortWriteKeepsPreviousFile()
{
    XmlSettings settings(settingsPath());
    settings.setValueAt(QStringLiteral("Language"), QStringLiteral("pl_PL"));
    settings.save();
    // The last good state, which must survive the failed save byte for byte.
    const QByteArray previous = readSettingsFile();
    QVERIFY(previous.contains("pl_PL"));

    // Limit the size a file may grow to, so that the next write comes up short.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored because by default it ends the process. Ignored, a write beyond the limit
    // fails with an error that the store can see.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    limited.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);

    // The value alone has 200 characters, far more than the 64 bytes allowed.
    settings.setValueAt(QStringLiteral("Language"), QString(200, QLatin1Char('x')));
    QTest::ignoreMessage(
        QtDebugMsg,
        qPrintable(QStringLiteral("could not save all data in: ") + settings.fileName()));
    settings.save();
    // Restored before the checks, because the limit holds for the whole process, including a test
    // log written to a file.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(readSettingsFile(), previous);
    // The partly written data must not stay behind under another name.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("config"))).entryList(QDir::Files),
             QStringList{QStringLiteral("test.xml")});
}

namespace {

// What lies at path, the last component not followed: its type and, for a link, its target.
QString entryAt(const QString &path)
{
    // lstat looks at the link itself, where stat would describe what it leads to. Any failure is
    // reported as nothing.
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    // The device numbers are part of the text, so a node replaced by another device is noticed.
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("character device %1,%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("FIFO");
    return QStringLiteral("regular file");
}

// Compared after the save to show that the file behind a link was not touched.
const QByteArray privateContent = "the victim's private notes\n";

// A device node of our own that reads like /dev/null, or the system's where only an
// administrator may make one.
QString nullDevice(const QString &folder)
{
    if (::geteuid() != 0)
        return QStringLiteral("/dev/null");
    const QString node = folder + QStringLiteral("/null");
    // An empty name tells the caller that the node could not be made.
    return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
        ? node
        : QString();
}

} // namespace

void TestXmlSettings::notRegularFileLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    // The test compares these names literally. One that matches no branch there would end up as a
    // FIFO.
    for (const char *kind : {"link to a file of the user's", "link to another user's file",
                             "dangling link", "link to a device", "link to a folder", "device",
                             "folder", "FIFO"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// A settings file that is not a regular file is neither read nor written through, and no
// copy of what it leads to is kept: the store runs on its defaults.
void TestXmlSettings::notRegularFileLeftAlone()
{
    QFETCH(QString, kind);
    // The targets lie in a folder of their own, so the listing of config shows only what the store
    // left there.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString config = dir->filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    const QString path = config + QStringLiteral("/test.xml");
    const QByteArray native = QFile::encodeName(path);
    const QString target = outside.filePath(QStringLiteral("notes.txt"));
    QFile victim(target);
    // For the dangling link the target is never created, which the last check relies on.
    if (kind != QLatin1String("dangling link")) {
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write(privateContent);
        victim.close();
    }

    // Root may read this file in spite of mode 0600, so the store has to turn it down for being
    // reached by a link, not for want of permission.
    if (kind == QLatin1String("link to another user's file")) {
        if (::geteuid() != 0)
            QSKIP("only an administrator can make a file of another user's");
        QCOMPARE(::chown(QFile::encodeName(target).constData(), nobody, nobody), 0);
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
    }
    // The two particular links come first, because the general test for the word link further down
    // would catch them too. It handles the three links that lead to notes.txt.
    if (kind == QLatin1String("link to a device")) {
        const QString device = nullDevice(outside.path());
        QVERIFY(!device.isEmpty());
        QVERIFY(QFile::link(device, path));
    } else if (kind == QLatin1String("link to a folder")) {
        QVERIFY(QFile::link(outside.path(), path));
    } else if (kind.contains(QLatin1String("link"))) {
        QVERIFY(QFile::link(target, path));
    } else if (kind == QLatin1String("device")) {
        if (::geteuid() != 0)
            QSKIP("only an administrator can make a device node");
        QCOMPARE(::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        // Only the FIFO is left here. Opened for reading in the plain way, it would block, as
        // nobody writes to it.
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    }
    const QString before = entryAt(path);

    const QByteArray message = "settings file is not a regular file: " + native;
    XmlSettings settings(settingsPath());
    // Each announcement covers one message, so load and save need one each.
    QTest::ignoreMessage(QtDebugMsg, message.constData());
    settings.load();
    // Returns the caller's default, as nothing was read from the entry.
    QCOMPARE(settings.valueAt(QStringLiteral("Language"), QStringLiteral("en_GB")).toString(),
             QStringLiteral("en_GB"));
    settings.setValueAt(QStringLiteral("Language"), QStringLiteral("fi_FI"));
    QTest::ignoreMessage(QtDebugMsg, message.constData());
    settings.save();

    // The entry must be the same in kind, and a link must have the same target: save neither
    // replaced nor removed it.
    QCOMPARE(entryAt(path), before);
    // QDir::System is needed to list FIFOs, devices and broken links, which the other filters
    // leave out.
    QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("test.xml")});
    if (kind == QLatin1String("dangling link")) {
        // A write that followed the link would have created the target.
        QVERIFY(!QFileInfo::exists(target));
    } else {
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), privateContent);
    }
}

void TestXmlSettings::swappedForLinkAfterLoad_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("readable file") << QByteArray("<Settings><Language>de_DE</Language></Settings>");
    // For this row the save would normally make a .bad copy first. Through the link that copy
    // would hold the private notes.
    QTest::newRow("unreadable file") << QByteArray("<Settings><Language>");
}

// A link planted between start-up and the save is found before anything is copied or
// written.
void TestXmlSettings::swappedForLinkAfterLoad()
{
    QFETCH(QByteArray, file);
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString target = outside.filePath(QStringLiteral("notes.txt"));
    QFile victim(target);
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.write(privateContent);
    victim.close();

    writeSettingsFile(file);
    XmlSettings settings(settingsPath());
    settings.load();
    const QString path = settings.fileName();
    // The store has already read a regular file at this path, so what it learned during load no
    // longer holds and save must look again.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(target, path));

    settings.setValueAt(QStringLiteral("Language"), QStringLiteral("fi_FI"));
    // Announced just before save, since load met a regular file and had nothing to report.
    QTest::ignoreMessage(
        QtDebugMsg, qPrintable(QStringLiteral("settings file is not a regular file: ") + path));
    settings.save();
    QCOMPARE(entryAt(path), QStringLiteral("link to ") + target);
    // A single entry shows that no .bad copy was made, not even for the file that was unreadable
    // when loaded.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("config"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("test.xml")});
    QVERIFY(victim.open(QIODevice::ReadOnly));
    QCOMPARE(victim.readAll(), privateContent);
}

QTEST_GUILESS_MAIN(TestXmlSettings)
#include "tst_xmlsettings.moc"
