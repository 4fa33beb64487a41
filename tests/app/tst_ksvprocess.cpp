#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

private:
    struct Result
    {
        int exitCode;
        QString standardError;
    };
    Result run(const QStringList &arguments);
    QStringList entriesBelow(const QString &path) const;

    QTemporaryDir dir;
    QString home;
    QString config;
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
}

TestKsvProcess::Result TestKsvProcess::run(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.filePath(QStringLiteral("data")));
    process.start(QStringLiteral(KSV_PATH), arguments);
    if (!process.waitForFinished(30000))
        qFatal("ksv did not finish");
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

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

    const QString md5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("valid") << QStringList{"/a", "md5", "/c", md5, "/f", empty} << 0 << QString();
    QTest::newRow("valid, relative quoted name")
        << QStringList{"/a", "sha1", "/c", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "/f",
                       "\"empty file.txt\""}
        << 0 << QString();
    QTest::newRow("invalid") << QStringList{"/a", "md5", "/c", md5.toUpper().replace('D', 'E'), "/f", empty}
                             << 1 << QString();
    QTest::newRow("argument error")
        << QStringList{"/a", "sha256", "/c", md5, "/f", empty} << 255
        << QStringLiteral("Error in arguments: '/a sha256 /c %1 /f %2'\nUsage:\nstart /wait ksv.exe "
                          "/a ALGORITHM /c CHECKSUM /f FILE\nError Level: Valid=0 | Invalid=1 | Error=-1\n")
               .arg(md5, empty);
    QTest::newRow("not found") << QStringList{"/a", "md5", "/c", md5, "/f", "/nonexistent/x"} << 255
                               << QStringLiteral("File '/nonexistent/x' not found.\n");
    QTest::newRow("folder") << QStringList{"/a", "md5", "/c", md5, "/f", dir.path()} << 255 << QString();
}

void TestKsvProcess::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardError);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.standardError, standardError);
}

void TestKsvProcess::leavesNoSettingsBehind()
{
    run({"/a", "md5", "/c", "x", "/f", empty});
    run({"/a", "md5"});
    QCOMPARE(entriesBelow(home), QStringList());
    QCOMPARE(entriesBelow(config), QStringList());
    QCOMPARE(entriesBelow(dir.filePath(QStringLiteral("data"))), QStringList{empty});
}

void TestKsvProcess::windowedWithoutDisplayFails()
{
    const Result result = run({});
    QCOMPARE(result.exitCode, 255);
    QVERIFY2(result.standardError.contains(QStringLiteral("no display")), qPrintable(result.standardError));
    QCOMPARE(entriesBelow(config), QStringList());
}

void TestKsvProcess::portableWithoutWriteAccess()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString appDir = base.filePath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(appDir));
    const QString ksv = appDir + QStringLiteral("/ksv");
    QVERIFY(QFile::copy(QStringLiteral(KSV_PATH), ksv));
    QVERIFY(QFile(appDir + QStringLiteral("/portable")).open(QIODevice::WriteOnly));
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(base.path(), readOnly | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(appDir, readOnly));

    // Permission bits do not bind root: run as an unprivileged user then.
    QString program = ksv;
    QStringList arguments;
    if (::geteuid() == 0) {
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
    QFile::setPermissions(appDir, readOnly | QFile::WriteOwner);

    QCOMPARE(process.exitCode(), 255);
    QVERIFY2(standardError.contains(QStringLiteral(
                 "We are sorry, but an error has occurred\n"
                 "Error Type: You must have write permission to the application directory for "
                 "portable use.\n\nIf you need help, please contact us at: ")),
             qPrintable(standardError));
    QCOMPARE(QDir(appDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"ksv", "portable"}));
}

QTEST_GUILESS_MAIN(TestKsvProcess)
#include "tst_ksvprocess.moc"
