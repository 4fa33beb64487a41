/*
 * Runs the ksv program as a separate process on small checksum lists, signed and unsigned, and
 * compares its two output streams and its exit status. Three keys are made once for the whole run;
 * alice and old go into the configuration folder the program is pointed to, which leaves mallory
 * as the key that is not trusted. That configuration is shared by the tests, while the working
 * folder with the two listed files is renewed before each test and each data row. The usual path
 * is to write a list there, sign it, perhaps change it, and then run the program.
 */
#include "testkeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// `ksv --check` with signed lists, keys made for the run: the state line on standard
// error, standard output as coreutils writes it, the exit status.
class TestSignedCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void states_data();
    void states();
    void unsignedListsAsBefore();
    void keyringsForOneRun();
    void standardInputIsNotSigned();

private:
    struct Result
    {
        QByteArray out;
        QByteArray err;
        int status = -1;
    };
    // An empty gpgv leaves KESTRUNE_GPGV as the surrounding environment has it; a path replaces it
    // for this one run.
    Result ksv(const QStringList &arguments, const QByteArray &input = {},
               const QString &gpgv = {}) const;
    QString write(const QString &name, const QByteArray &content) const;

    TestKeys keys;
    QTemporaryDir config;
    // Renewed by init(). Lists, signatures and extra keyrings of a test go here and not into
    // config, which has to stay the same for the tests that follow.
    std::unique_ptr<QTemporaryDir> work;
};

namespace {

const QByteArray Image(150000, '\x21');

QByteArray sha256Line(const QByteArray &content, const QByteArray &name)
{
    // Two blanks part digest and name, as in a coreutils list. The row with an inserted line
    // searches for "  README\n" and so depends on them.
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + "  " + name + '\n';
}

// Has to stay below Image: constants of one source file are initialized from top to bottom, and
// this one hashes Image at start-up. The order of the two entries is also the order of the lines
// in Ok.
const QByteArray List = sha256Line(Image, "debian-12.iso") + sha256Line("hi\n", "README");
const QByteArray Ok = "debian-12.iso: OK\nREADME: OK\n";

} // namespace

void TestSignedCheck::initTestCase()
{
    QVERIFY2(keys.isValid(), qPrintable(keys.error()));
    QVERIFY2(keys.generate("alice", "Alice Example <alice@example.org>"), qPrintable(keys.error()));
    QVERIFY2(keys.generate("mallory", "Mallory <mallory@example.org>"), qPrintable(keys.error()));
    // The two dates frame the life of this key, from January to June 2020. states() signs with it
    // as of 1 February 2020, so the signature falls within that time although the key has expired
    // by the time of the run.
    QVERIFY2(keys.generate("old", "Old Key <old@example.org>", "2020-06-01", "20200101T000000"),
             qPrintable(keys.error()));
    // This path lies below config because ksv() passes config.path() as XDG_CONFIG_HOME; the two
    // have to be changed together.
    const QString folder = config.filePath("Tarnwick/Kestrune/keys");
    QVERIFY(QDir().mkpath(folder));
    // Being copied here is what makes a key trusted in these tests. The keyring of mallory is left
    // out on purpose: the rows about an unknown key and keyringsForOneRun() rely on that.
    QVERIFY(QFile::copy(keys.keyringPath("alice"), folder + "/alice.gpg"));
    QVERIFY(QFile::copy(keys.keyringPath("old"), folder + "/old.gpg"));
}

void TestSignedCheck::init()
{
    // Qt Test calls init() before each data row too, so a SHA256SUMS.sign or a clear-signed list
    // from one row cannot be found by the next.
    work = std::make_unique<QTemporaryDir>();
    QVERIFY(work->isValid());
    write("debian-12.iso", Image);
    write("README", "hi\n");
}

QString TestSignedCheck::write(const QString &name, const QByteArray &content) const
{
    QFile file(work->filePath(name));
    // A failed check macro returns without a value, which a function returning QString cannot do,
    // so a failure here ends the whole run instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(name));
    file.write(content);
    // The content reaches the disk when the file object is destroyed on return, before the caller
    // can start the program on it. Opening for writing truncates, so a second call with the same
    // name replaces the file.
    return file.fileName();
}

TestSignedCheck::Result TestSignedCheck::ksv(const QStringList &arguments, const QByteArray &input,
                                             const QString &gpgv) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    if (!gpgv.isEmpty())
        environment.insert("KESTRUNE_GPGV", gpgv);
    process.setProcessEnvironment(environment);
    // The lists hold bare names such as README, which are found only from this folder. It also
    // lets the tests pass plain "SHA256SUMS" and expect just that name in the messages.
    process.setWorkingDirectory(work->path());
    process.start(KSV_PATH, arguments);
    process.write(input);
    // Gives the program its end of input once everything is written. Without it a run that reads
    // the list from standard input would go on waiting for more.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

void TestSignedCheck::states_data()
{
    // form is the suffix of a detached signature file, or "clear" for a list that carries its
    // signature itself. An empty changeFrom leaves the signed list as it is. stateLine is only the
    // start of standard error, whereas out and status are compared whole.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("changeFrom");
    QTest::addColumn<QByteArray>("changeTo");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("stateLine");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("status");

    // Stops after "key " because the fingerprint differs from run to run. states() takes that
    // ending as the sign to look for the fingerprint of the signing key in the first line.
    const QByteArray good = "ksv: SHA256SUMS: good signature from \"Alice Example <alice@example.org>\", key ";
    QTest::newRow("Debian, trusted") << ".sign" << "alice" << QByteArray() << QByteArray()
                                     << QStringList() << good << Ok << 0;
    QTest::newRow("Ubuntu, trusted, required") << ".gpg" << "alice" << QByteArray() << QByteArray()
                                               << QStringList{"--require-signature"} << good << Ok << 0;
    QTest::newRow("unknown key") << ".sign" << "mallory" << QByteArray() << QByteArray()
                                 << QStringList()
                                 << QByteArray("ksv: SHA256SUMS: signed by a key you have not trusted: ")
                                 << Ok << 0;
    // The option is cut short here and has to work like the full --require-signature. The files
    // are still checked and printed as OK; only the exit status turns from 0 to 1.
    QTest::newRow("unknown key, required")
        << ".sign" << "mallory" << QByteArray() << QByteArray() << QStringList{"--require-sig"}
        << QByteArray("ksv: SHA256SUMS: signed by a key you have not trusted: ") << Ok << 1;
    QTest::newRow("expired key, required")
        << ".sign" << "old" << QByteArray() << QByteArray() << QStringList{"--require-signature"}
        << QByteArray("ksv: SHA256SUMS: signature from \"Old Key <old@example.org>\", key ") << Ok << 1;
    // No entry of a list changed after signing is checked, whatever it says.
    QTest::newRow("one byte changed") << ".sign" << "alice" << QByteArray("README")
                                      << QByteArray("READMF") << QStringList()
                                      << QByteArray("ksv: SHA256SUMS: BAD signature: the list was changed after it was signed\n")
                                      << QByteArray() << 1;
    QTest::newRow("clear-signed, trusted") << "clear" << "alice" << QByteArray() << QByteArray()
                                           << QStringList() << good << Ok << 0;
    // gpgv hands on the text a key it does not know signed: integrity only.
    QTest::newRow("clear-signed, unknown key")
        << "clear" << "mallory" << QByteArray() << QByteArray() << QStringList()
        << QByteArray("ksv: SHA256SUMS: signed by a key you have not trusted: ") << Ok << 0;
    // The new line comes after the end of the signature, outside what was signed, so the signature
    // stays good and evil.iso must not appear in the output.
    QTest::newRow("clear-signed, a line appended")
        << "clear" << "alice" << QByteArray("-----END PGP SIGNATURE-----\n")
        << QByteArray("-----END PGP SIGNATURE-----\n") + sha256Line("hi\n", "evil.iso")
        << QStringList{"--warn"} << good << Ok << 0;
    // Here the new line follows the README entry and so lies inside the signed text. That breaks
    // the signature, and no entry at all is checked.
    QTest::newRow("clear-signed, a line inserted")
        << "clear" << "alice" << QByteArray("  README\n")
        << QByteArray("  README\n") + sha256Line("hi\n", "evil.iso") << QStringList()
        << QByteArray("ksv: SHA256SUMS: BAD signature: the list was changed after it was signed\n")
        << QByteArray() << 1;
}

void TestSignedCheck::states()
{
    QFETCH(QString, form);
    QFETCH(QString, key);
    QFETCH(QByteArray, changeFrom);
    QFETCH(QByteArray, changeTo);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, stateLine);
    QFETCH(QByteArray, out);
    QFETCH(int, status);

    const QString list = write("SHA256SUMS", List);
    if (form == "clear") {
        const QString source = write("source", List);
        // The clear-signed list takes the place of the plain one under the same name, so the text
        // to sign comes from a copy and the path is freed first.
        QFile::remove(list);
        QVERIFY2(keys.clearSign(key, source, list), qPrintable(keys.error()));
    } else {
        QVERIFY2(keys.signDetached(key, list, list + form, false,
                                   key == "old" ? "20200201T000000" : QString()),
                 qPrintable(keys.error()));
    }
    qsizetype evilLine = 0;
    if (!changeFrom.isEmpty()) {
        QFile file(list);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray content = file.readAll();
        file.close();
        // If the text to replace were not there, the row would go on with an unchanged list and
        // test something else.
        QVERIFY(content.contains(changeFrom));
        content.replace(changeFrom, changeTo);
        // Lines count from 1: the newlines before the name, plus one. It is computed because the
        // lines of the signature come before the appended entry and their number is not fixed.
        // Only the row with the appended line uses the value.
        evilLine = content.left(content.indexOf("evil.iso")).count('\n') + 1;
        write("SHA256SUMS", content);
    }

    const Result result = ksv(QStringList{"--check"} + options + QStringList{"SHA256SUMS"});
    QCOMPARE(result.out, out);
    QCOMPARE(result.status, status);
    // The state comes first, on a line of its own, before any other message.
    QVERIFY2(result.err.startsWith(stateLine), result.err.constData());
    const QByteArrayList lines = result.err.split('\n');
    if (stateLine.endsWith("key ")) {
        QVERIFY2(lines.first().contains(keys.fingerprint(key).toLatin1()), result.err.constData());
    }
    // The date depends on when the list was signed, so just the beginning is compared.
    if (stateLine.contains(": good signature from "))
        QVERIFY(lines.first().contains(", made 20"));
    if (changeTo.contains("evil.iso") && status == 0) {
        // Reported, never used: not even as an improperly formatted line.
        QCOMPARE(lines.value(1), "ksv: SHA256SUMS: " + QByteArray::number(evilLine)
                                     + ": line outside the signed text, not used");
        // The state line, the line about evil.iso, and the empty piece that split() leaves after
        // the last newline: nothing else may be printed, even with --warn.
        QCOMPARE(lines.size(), 3);
    }
}

void TestSignedCheck::unsignedListsAsBefore()
{
    const QString list = write("SHA256SUMS", List + "garbage\n");
    // gpgv is not even needed for a list that is not signed.
    const Result result = ksv({"-c", "--warn", "SHA256SUMS"}, {}, work->filePath("no-gpgv"));
    QCOMPARE(result.out, Ok);
    QCOMPARE(result.err, QByteArray("ksv: SHA256SUMS: 3: improperly formatted SHA256 checksum line\n"
                                    "ksv: WARNING: 1 line is improperly formatted\n"));
    QCOMPARE(result.status, 0);

    const Result required = ksv({"-c", "--require-signature", "SHA256SUMS"});
    QCOMPARE(required.out, Ok);
    QVERIFY(required.err.startsWith("ksv: SHA256SUMS: not signed\n"));
    QCOMPARE(required.status, 1);

    // A signature that cannot be checked leaves the list checked for integrity only.
    QVERIFY2(keys.signDetached("alice", list, list + ".asc", true), qPrintable(keys.error()));
    const Result noGpgv = ksv({"-c", "SHA256SUMS"}, {}, work->filePath("no-gpgv"));
    QCOMPARE(noGpgv.out, Ok);
    QVERIFY2(noGpgv.err.startsWith(
                 "ksv: SHA256SUMS: signatures cannot be checked: gpgv is not installed\n"),
             noGpgv.err.constData());
    QCOMPARE(noGpgv.status, 0);
}

void TestSignedCheck::keyringsForOneRun()
{
    const QString list = write("SHA256SUMS", List);
    QVERIFY2(keys.signDetached("mallory", list, list + ".sig"), qPrintable(keys.error()));
    // The key of mallory is in the second keyring, so the option must be taken each time it is
    // given and not just the first time. Neither keyring is copied into the configuration.
    const Result trusted = ksv({"-c", "--keyring", keys.keyringPath("old"), "--keyring",
                                keys.keyringPath("mallory"), "--require-signature", "SHA256SUMS"});
    QVERIFY2(trusted.err.startsWith("ksv: SHA256SUMS: good signature from \"Mallory <mallory@example.org>\""),
             trusted.err.constData());
    QCOMPARE(trusted.out, Ok);
    QCOMPARE(trusted.status, 0);

    QByteArray armoured;
    QVERIFY(keys.gpg({"--armor", "--export", keys.fingerprint("mallory")}, &armoured));
    const QString asc = write("mallory.asc", armoured);
    // Neither an armoured export nor a missing file is accepted as a keyring. The program has to
    // stop before the list is checked: no output at all and status 1, not a run with fewer keys.
    for (const QString &keyring : {asc, work->filePath("missing.gpg")}) {
        const Result refused = ksv({"-c", "--keyring=" + keyring, "SHA256SUMS"});
        QCOMPARE(refused.out, QByteArray());
        QVERIFY2(refused.err.startsWith("ksv: "), refused.err.constData());
        QVERIFY2(refused.err.contains("keyring"), refused.err.constData());
        QCOMPARE(refused.status, 1);
    }
}

void TestSignedCheck::standardInputIsNotSigned()
{
    const Result plain = ksv({"-c"}, List);
    QCOMPARE(plain.out, Ok);
    QCOMPARE(plain.err, QByteArray());
    QCOMPARE(plain.status, 0);
    // A list from standard input has no file a signature could lie beside, so requiring one fails
    // the run with status 1 although both files match.
    const Result required = ksv({"-c", "--require-signature", "-"}, List);
    QCOMPARE(required.out, Ok);
    QCOMPARE(required.err, QByteArray("ksv: 'standard input': not signed\n"));
    QCOMPARE(required.status, 1);
}

QTEST_GUILESS_MAIN(TestSignedCheck)
#include "tst_signedcheck.moc"
