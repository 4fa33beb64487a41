/*
 * Runs the ksv program through a shell and compares its standard output, its error output and its
 * exit status. Each test prepares a temporary folder or a command line, works out the expected
 * text and hands the arguments to run(), the one place that starts the program. Expected lines are
 * built from the fixtures or from checksums computed here, so the program's results are not
 * compared with themselves. A run that fails to end normally keeps a status that no test expects.
 */
#include "hashalgorithm.h"
#include "listfixtures.h"
#include "nativefile.h"
#include "testkeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

using listfixtures::Fixture;

// `ksv --verify` as a script runs it, on the folders the finder is tested with.
class TestVerifyCommand : public QObject
{
    Q_OBJECT

private slots:
    void oneFile_data();
    void oneFile();
    void severalFiles_data();
    void severalFiles();
    void manyFilesInOrder();
    void signatureOfTheFile_data();
    void signatureOfTheFile();
    void usage_data();
    void usage();

private:
    struct Result
    {
        QByteArray out;
        QByteArray err;
        // Stays -1 when the program crashed, could not be started or took too long. The tests
        // expect 0 or 1, so such a run fails them.
        int status = -1;
    };

    // Runs ksv in folder with the arguments as bytes, UTF-8 or not: the shell's printf
    // writes them from octal escapes, as QProcess would pass them on as UTF-8.
    Result run(const QString &folder, const QByteArrayList &arguments,
               const QString &configHome = {}) const;
};

TestVerifyCommand::Result TestVerifyCommand::run(const QString &folder,
                                                 const QByteArrayList &arguments,
                                                 const QString &configHome) const
{
    // $0 is the operand after the script, the path of ksv. With exec the program takes the shell's
    // place, so the exit status seen is its own.
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray &argument : arguments) {
        QByteArray escaped;
        // Each byte becomes a backslash and three octal digits: 'a' is 97 and gives \141, '-' is
        // 45 and gives \055. The cast matters from 128 up, where a signed char would be negative;
        // byte e9 is 233 and gives \351.
        for (const char byte : argument)
            escaped += '\\' + QByteArray::number(uchar(byte), 8).rightJustified(3, '0');
        // The escapes contain only backslashes and digits, so no quote or percent sign can upset
        // printf. The double quotes keep blanks and wildcards in one argument. $(...) drops
        // newlines at the end, so an argument must not end in one.
        script += QStringLiteral(" \"$(printf '%1')\"").arg(QString::fromLatin1(escaped));
    }
    QProcess process;
    process.setWorkingDirectory(folder);
    if (!configHome.isEmpty()) {
        // The keys folder of the data directory lies below it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Added to a copy of the system's environment, so that PATH and the rest stay as they are.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        process.setProcessEnvironment(env);
    }
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral(KSV_PATH)});
    Result result;
    // False on a failed start as well as after a minute; the result then goes back with empty
    // output and status -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.status = process.exitCode();
    return result;
}

void TestVerifyCommand::oneFile_data()
{
    listfixtures::addRows();
}

void TestVerifyCommand::oneFile()
{
    QFETCH(Fixture, fixture);
    const listfixtures::LaidOut laid(fixture);
    QVERIFY(laid.isValid());

    // The expected line starts with the name as given on the command line. The status begins as 1,
    // since a file without a usable list counts as a failure too.
    QByteArray line = fixture.fileName + ": ";
    int status = 1;
    switch (fixture.outcome) {
    case Fixture::Outcome::Found:
        // For a match by SHA-256 this makes, for example, "a.iso: OK (SHA-256 from SHA256SUMS)",
        // with the fixture's signature note, if it has one, right after the list's name.
        line += QByteArray(fixture.matches ? "OK" : "FAILED") + " ("
            + QByteArray::fromStdString(std::string(algorithmName(fixture.algorithm))) + " from "
            + fixture.listName + fixture.signatureNote + ")";
        status = fixture.matches ? 0 : 1;
        break;
    case Fixture::Outcome::NotFound:
        line += "no checksum list names this file";
        break;
    case Fixture::Outcome::Disagreement:
        line += "the checksum lists beside this file disagree";
        break;
    }
    const Result result = run(laid.folder(), {"--verify", fixture.fileName});
    QCOMPARE(result.out, line + '\n');
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, status);

    // Named with its folder, the file finds the same list.
    const QByteArray path = laid.filePath();
    // Started from another folder, so the list has to be looked for beside the file and not in the
    // current folder.
    const Result absolute = run(QDir::tempPath(), {"--verify", path});
    // Cutting off the length of the file name leaves ": OK (...)" or its like, which follows the
    // path just as it was given.
    QCOMPARE(absolute.out, path + line.mid(fixture.fileName.size()) + '\n');
    QCOMPARE(absolute.status, status);
}

void TestVerifyCommand::severalFiles_data()
{
    QTest::addColumn<QByteArrayList>("options");
    QTest::addColumn<QByteArray>("out");

    // Kept apart from the other lines because --quiet leaves out just this one.
    const QByteArray ok = "a.iso: OK (SHA-256 from SHA256SUMS)\n";
    const QByteArray rest = "b.iso: FAILED (SHA-256 from SHA256SUMS)\n"
                            "c.iso: FAILED open or read (SHA-256 from SHA256SUMS)\n"
                            "d.iso: no checksum list names this file\n";
    QTest::newRow("plain") << QByteArrayList{} << ok + rest;
    QTest::newRow("--quiet") << QByteArrayList{"--quiet"} << rest;
    // Nothing on standard output; the error message for c.iso and the exit status still come, as
    // severalFiles checks them for every row.
    QTest::newRow("--status") << QByteArrayList{"--status"} << QByteArray();
    // --quiet comes after --status and overrides it, so the lines for the files that failed are
    // back.
    QTest::newRow("the last of them counts") << QByteArrayList{"--status", "--quiet"} << rest;
    QTest::newRow("one at a time") << QByteArrayList{"--jobs", "1"} << ok + rest;
}

void TestVerifyCommand::severalFiles()
{
    QFETCH(QByteArrayList, options);
    QFETCH(QByteArray, out);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    const QByteArray a = "a", b = "b";
    QVERIFY(writeNativeFile(base + "a.iso", a));
    // Holds "b", while the list below gives it the checksum of "a"; that is why it must fail.
    QVERIFY(writeNativeFile(base + "b.iso", b));
    QVERIFY(writeNativeFile(base + "d.iso", "d"));
    const auto sha256 = [](const QByteArray &data) {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    };
    // c.iso is listed but was never downloaded.
    QVERIFY(writeNativeFile(base + "SHA256SUMS",
                            sha256(a) + "  a.iso\n" + sha256(a) + "  b.iso\n" + sha256(a)
                                + "  c.iso\n"));

    // d.iso exists but is in no list, and c.iso is in the list but does not exist, so the four
    // files give four different results.
    const Result result = run(dir.path(),
                              QByteArrayList{"--verify"} + options
                                  + QByteArrayList{"a.iso", "b.iso", "c.iso", "d.iso"});
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, QByteArray("ksv: c.iso: No such file or directory\n"));
    // One file that does not pass is enough for status 1, even though a.iso matches.
    QCOMPARE(result.status, 1);

    // Only files that match their lists make a success.
    QCOMPARE(run(dir.path(), QByteArrayList{"--verify"} + options + QByteArrayList{"a.iso"}).status,
             0);
}

void TestVerifyCommand::manyFilesInOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    QByteArray list;
    QByteArrayList arguments{"--verify", "--jobs", "4"};
    QByteArray expected;
    // More files than the verifier holds at once, of sizes that finish out of order.
    for (int i = 0; i < 200; ++i) {
        const QByteArray name = "file-" + QByteArray::number(i) + ".bin";
        // file-6.bin has 6 * 40000 + 6 = 240006 bytes and file-7.bin only 7, so short files come
        // right behind long ones. No two sizes are equal, so each file has its own contents, and
        // file-0.bin is empty.
        const QByteArray content((i % 7) * 40000 + i, char('a' + i % 26));
        QVERIFY(writeNativeFile(base + name, content));
        list += QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex() + "  " + name
            + '\n';
        arguments << name;
        // Collected in the order of the arguments, which the output must keep although four jobs
        // run at a time.
        expected += name + ": OK (MD5 from MD5SUMS)\n";
    }
    QVERIFY(writeNativeFile(base + "MD5SUMS", list));
    const Result result = run(dir.path(), arguments);
    QCOMPARE(result.out, expected);
    QCOMPARE(result.status, 0);
}

void TestVerifyCommand::signatureOfTheFile_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("changedAfterSigning");
    // Text for MD5SUMS. Empty means that no list is written, and "@md5" stands for a line with the
    // file's real checksum, filled in by the test.
    QTest::addColumn<QByteArray>("list");
    // Only the beginning of the output, as the key is generated anew for each row and its
    // fingerprint cannot be known here.
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("status");

    const QByteArray good = "image.iso: OK (image.iso.sig: good signature from \"Arch Test "
                            "<arch@tarnwick.example>\", key ";
    QTest::newRow("good, no list") << true << false << QByteArray() << good << 0;
    // Genuine whatever the list says: a list that does not match changes nothing.
    QTest::newRow("good, a list that does not match")
        << true << false << QByteArray("00000000000000000000000000000000  image.iso\n")
        << QByteArray("image.iso: OK (MD5 from MD5SUMS, image.iso.sig: good signature from ") << 0;
    // A signature by a key that is not trusted proves nothing, so without a list the status is 1.
    QTest::newRow("unknown key, no list")
        << false << false << QByteArray()
        << QByteArray("image.iso: no checksum list names this file (image.iso.sig: signed by a "
                      "key you have not trusted: ")
        << 1;
    // A file changed after it was signed fails, though its list (made after the change)
    // matches it.
    QTest::newRow("bad, a list that matches")
        << true << true << QByteArray("@md5")
        << QByteArray("image.iso: FAILED (MD5 from MD5SUMS, image.iso.sig: BAD signature: the "
                      "file was changed after it was signed)\n")
        << 1;
}

void TestVerifyCommand::signatureOfTheFile()
{
    QFETCH(bool, trusted);
    QFETCH(bool, changedAfterSigning);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, start);
    QFETCH(int, status);

    TestKeys keys;
    if (!keys.isValid())
        QSKIP(qPrintable(keys.error()));
    QVERIFY2(
        keys.generate(QStringLiteral("arch"), QStringLiteral("Arch Test <arch@tarnwick.example>")),
        qPrintable(keys.error()));
    QTemporaryDir folder;
    // Handed to ksv as its configuration home. It stays empty unless the row trusts the key, so
    // the user's own keys have no influence.
    QTemporaryDir config;
    QVERIFY(folder.isValid() && config.isValid());
    const QString image = folder.filePath(QStringLiteral("image.iso"));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the image as it was released\n");
    file.close();
    // Signed before the change below, while the checksum is taken after it. In the changed row the
    // signature is therefore bad although the list matches.
    QVERIFY2(keys.signDetached(QStringLiteral("arch"), image, image + QStringLiteral(".sig")),
             qPrintable(keys.error()));
    if (changedAfterSigning) {
        // Appending keeps the signed bytes and adds to them, which is enough to break the
        // signature.
        QVERIFY(file.open(QIODevice::Append));
        file.write("and a change\n");
        file.close();
    }
    if (list == "@md5") {
        QVERIFY(file.open(QIODevice::ReadOnly));
        list = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex()
            + "  image.iso\n";
        file.close();
    }
    if (!list.isEmpty()) {
        // Closed at the end of this block, which writes the buffered text to disk before ksv reads
        // it.
        QFile sums(folder.filePath(QStringLiteral("MD5SUMS")));
        QVERIFY(sums.open(QIODevice::WriteOnly));
        sums.write(list);
    }
    if (trusted) {
        // This has to be the folder below the configuration home where ksv looks for trusted keys;
        // anywhere else the key would be unknown to it.
        const QString keyFolder = config.filePath(QStringLiteral("Tarnwick/Kestrune/keys"));
        QVERIFY(QDir().mkpath(keyFolder));
        QVERIFY(QFile::copy(keys.keyringPath(QStringLiteral("arch")),
                            keyFolder + QStringLiteral("/arch.gpg")));
    }

    const Result result = run(folder.path(), {"--verify", "image.iso"}, config.path());
    QVERIFY2(result.out.startsWith(start), result.out.constData());
    // The line for an unknown key has to name the fingerprint as well as the one for a good
    // signature; the line for a changed file is not expected to.
    if (!changedAfterSigning)
        QVERIFY2(result.out.contains(keys.fingerprint(QStringLiteral("arch")).toLatin1()),
                 result.out.constData());
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.status, status);
}

void TestVerifyCommand::usage_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
    // The second line of each usage error, after the one that names the mistake.
    const QByteArray tryHelp = "Try 'ksv --verify --help' for more information.\n";
    QTest::newRow("no file") << QByteArrayList{"--verify"} << "ksv: no file to verify\n" + tryHelp
                             << 1;
    QTest::newRow("unknown option") << QByteArrayList{"--verify", "--warn", "x"}
                                    << "ksv: unrecognized option '--warn'\n" + tryHelp << 1;
    // 0 is just below the lowest number allowed, 1.
    QTest::newRow("jobs out of range")
        << QByteArrayList{"--verify", "--jobs", "0", "x"}
        << "ksv: invalid number of jobs: 0 (from 1 to 1024)\n" + tryHelp << 1;
    QTest::newRow("help") << QByteArrayList{"--verify", "--help"} << QByteArray() << 0;
    // The beginning of the option's name is enough to select it.
    QTest::newRow("abbreviated") << QByteArrayList{"--ver", "--help"} << QByteArray() << 0;
}

void TestVerifyCommand::usage()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    // The file "x" in the rows need not exist: the wrong option is reported and nothing is said
    // about the file.
    const Result result = run(QDir::tempPath(), arguments);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, status);
    // The help text belongs on standard output only when it was asked for; after an error it must
    // not appear there.
    QCOMPARE(result.out.startsWith("Usage: ksv --verify"), status == 0);
}

QTEST_GUILESS_MAIN(TestVerifyCommand)
#include "tst_verifycommand.moc"
