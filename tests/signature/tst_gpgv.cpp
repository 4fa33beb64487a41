/*
 * Signs files with freshly generated keys, changes some of them afterwards, and compares what the
 * checking code makes of gpgv's answer. The slots share the keys from initTestCase, which has to
 * run first, and one folder in which write() replaces files of the same name, so each row sets up
 * its own input again. The helper gpgv() builds a checker with four trusted keyrings and an empty
 * home folder; tests that need other trust build their own. Later slots replace gpgv with
 * misbehaving scripts, then test how signature files and keyrings are chosen and how key files are
 * read.
 */
#include "gpgstatus.h"
#include "gpgv.h"
#include "keyfile.h"
#include "listsignature.h"
#include "testkeys.h"
#include "timelimit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fstream>

using signature::State;

Q_DECLARE_METATYPE(signature::State)

// Signatures made with keys generated for the run and checked by the real gpgv.
class TestGpgv : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots and skips them all if it fails, so they can
    // rely on the keys being there.
    void initTestCase();
    void detached_data();
    void detached();
    void clearSigned_data();
    void clearSigned();
    void awkwardNames_data();
    void awkwardNames();
    void signatureFilesBeside_data();
    void signatureFilesBeside();
    void cannotCheck_data();
    void cannotCheck();
    void neverTheUsersKeyrings();
    void trustedKeyrings();
    void listSignature_data();
    void listSignature();
    void keyFiles_data();
    void keyFiles();

private:
    // Returns the full path. The files stay in the shared folder until the run ends, and a second
    // call with the same name replaces the content.
    QString write(const QString &name, const QByteArray &content);
    // An empty argument means the installed gpgv; cannotCheck passes the path of a script instead.
    signature::Gpgv gpgv(const QString &gpgvProgram = {}) const;

    TestKeys keys;
    QTemporaryDir dir;
    // Given to each checker as gpgv's home folder. Nothing may be put in here, or gpgv could find
    // a default keyring and the untrusted keys would no longer be unknown.
    QTemporaryDir emptyHome;
    // A detached signature over List, made before the key was revoked. It fits no other content,
    // so a row that uses it has to sign List.
    QByteArray revokedSignature;
};

namespace {

// Tests look for parts of this text: "d41d8" is replaced to change one digit, and "  empty.txt"
// followed by its line end marks where a line is inserted. No line starts with a dash, so
// clear-signing leaves the text unescaped and it can be compared as it is.
const QByteArray List = "d41d8cd98f00b204e9800998ecf8427e  empty.txt\n"
                        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  other.iso\n";

// Turns a Qt path into the bytes the file system uses, which is the form the signature functions
// take.
std::string native(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

void TestGpgv::initTestCase()
{
    QVERIFY2(keys.isValid(), qPrintable(keys.error()));
    QVERIFY2(!signature::findGpgv().empty(), "gpgv (Debian package gpgv) is needed");
    QVERIFY2(keys.generate("alice", "Alice Example <alice@example.org>"), qPrintable(keys.error()));
    QVERIFY2(keys.generate("mallory", "Mallory <mallory@example.org>"), qPrintable(keys.error()));
    // Created on 2020-01-01 and expired on 2020-06-01, so it can only sign under a faked time
    // between the two; detached() uses 2020-02-01.
    QVERIFY2(keys.generate("old", "Old Key <old@example.org>", "2020-06-01", "20200101T000000"),
             qPrintable(keys.error()));
    QVERIFY2(keys.generate("revoked", "Revoked Key <revoked@example.org>"), qPrintable(keys.error()));
    QVERIFY2(keys.generate("sub", "Sub Key <sub@example.org>", "0", {}, true), qPrintable(keys.error()));
    // Signed while the key was still good.
    const QString list = write("SUMS", List);
    QVERIFY2(keys.signDetached("revoked", list, list + ".sig"), qPrintable(keys.error()));
    QFile made(list + ".sig");
    QVERIFY(made.open(QIODevice::ReadOnly));
    revokedSignature = made.readAll();
    // Revoking has to come last, because gpg refuses to sign with a revoked key.
    QVERIFY2(keys.revoke("revoked"), qPrintable(keys.error()));
}

// Ends the whole program on failure: QVERIFY returns without a value, which a function returning a
// path cannot do.
QString TestGpgv::write(const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

signature::Gpgv TestGpgv::gpgv(const QString &gpgvProgram) const
{
    // Mallory's key is made but not trusted.
    std::vector<std::string> trusted;
    for (const char *name : {"alice", "old", "revoked", "sub"})
        trusted.push_back(native(keys.keyringPath(name)));
    return signature::Gpgv(gpgvProgram.isEmpty() ? signature::findGpgv() : native(gpgvProgram),
                           trusted, native(emptyHome.path()));
}

void TestGpgv::detached_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("signedContent");
    QTest::addColumn<QByteArray>("checkedContent");
    QTest::addColumn<bool>("armour");
    QTest::addColumn<QString>("fakedTime");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("signer");

    // The copy is needed because replace() works in place. The pattern occurs once, so exactly one
    // digit of the first checksum differs.
    const QByteArray changed = QByteArray(List).replace("d41d8", "d41d9");
    QTest::newRow("trusted") << "alice" << List << List << false << QString() << State::Trusted
                             << "Alice Example <alice@example.org>";
    QTest::newRow("trusted, armoured") << "alice" << List << List << true << QString()
                                       << State::Trusted << "Alice Example <alice@example.org>";
    QTest::newRow("one byte changed") << "alice" << List << changed << false << QString()
                                      << State::Bad << "Alice Example <alice@example.org>";
    QTest::newRow("line appended") << "alice" << List << List + "00  evil.iso\n" << false
                                   << QString() << State::Bad << "Alice Example <alice@example.org>";
    QTest::newRow("unknown key") << "mallory" << List << List << false << QString()
                                 << State::UnknownKey << QString();
    // Without the key gpgv cannot tell that the content was changed, so this is UnknownKey and not
    // Bad.
    QTest::newRow("unknown key, changed") << "mallory" << List << changed << false << QString()
                                          << State::UnknownKey << QString();
    // The faked time falls within the key's life, so the signature itself is sound and only the
    // key has expired since.
    QTest::newRow("expired key") << "old" << List << List << false << "20200201T000000"
                                 << State::KeyExpired << "Old Key <old@example.org>";
    QTest::newRow("revoked key") << "revoked" << List << List << false << QString()
                                 << State::KeyRevoked << "Revoked Key <revoked@example.org>";
    QTest::newRow("subkey") << "sub" << List << List << false << QString() << State::Trusted
                            << "Sub Key <sub@example.org>";
    // Binary data without a line end, much longer than the lists, since a signature may also
    // belong to the downloaded file itself.
    const QByteArray image(300000, '\x5a');
    QTest::newRow("file's own, good") << "alice" << image << image << false << QString()
                                      << State::Trusted << "Alice Example <alice@example.org>";
    // A single NUL byte added at the end must be enough to make it bad.
    QTest::newRow("file's own, bad") << "alice" << image << QByteArray(image).append('\0') << false
                                     << QString() << State::Bad << "Alice Example <alice@example.org>";
}

void TestGpgv::detached()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, signedContent);
    QFETCH(QByteArray, checkedContent);
    QFETCH(bool, armour);
    QFETCH(QString, fakedTime);
    QFETCH(State, state);
    QFETCH(QString, signer);

    // The content to be signed is written first and replaced by the content to be checked only
    // once the signature exists. In rows where both are the same, the second write changes
    // nothing.
    const QString data = write("SHA256SUMS", signedContent);
    const QString sig = dir.filePath("SHA256SUMS.sign");
    // This key can no longer sign, so the signature kept by initTestCase is put in place.
    if (key == "revoked")
        write("SHA256SUMS.sign", revokedSignature);
    else
        QVERIFY2(keys.signDetached(key, data, sig, armour, fakedTime), qPrintable(keys.error()));
    write("SHA256SUMS", checkedContent);

    const signature::Verdict verdict = gpgv().checkDetached(native(sig), native(data));
    QCOMPARE(verdict.state, state);
    QCOMPARE(QString::fromStdString(verdict.signer), signer);
    // The primary key's fingerprint, also for a signature by a subkey and for an unknown key,
    // whose signature names its issuer in full.
    QCOMPARE(QString::fromStdString(verdict.fingerprint), keys.fingerprint(key));
    // A bad signature comes without a time. The bound lies in 2017, below both the signatures made
    // during the run and the one faked to 2020.
    if (state != State::Bad)
        QVERIFY(verdict.signedAt > 1500000000);
    if (state == State::KeyExpired) {
        // 1580515200 is 2020-02-01 00:00:00 UTC, the faked time of the row.
        QCOMPARE(verdict.signedAt, 1580515200LL);
        // Only the day is compared, the first ten characters, so the test does not depend on the
        // hour at which the key expires.
        QCOMPARE(QString::fromStdString(signature::utcTime(verdict.keyExpiredAt)).left(10),
                 QStringLiteral("2020-06-01"));
    }
}

void TestGpgv::clearSigned_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("insideFind");
    QTest::addColumn<QByteArray>("insideReplace");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<State>("state");
    // Numbers, counted from 1, of the lines outside the armour that should be reported. The value
    // -1 stands for the line right after the armour, whose number is known only once the list has
    // been signed.
    QTest::addColumn<QList<qlonglong>>("outside");

    QTest::newRow("good") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                          << State::Trusted << QList<qlonglong>();
    QTest::newRow("one byte changed") << QByteArray() << QByteArray("d41d8") << QByteArray("d41d9")
                                      << QByteArray() << State::Bad << QList<qlonglong>();
    QTest::newRow("line inserted inside")
        << QByteArray() << QByteArray("  empty.txt\n") << QByteArray("  empty.txt\n00  evil.iso\n")
        << QByteArray() << State::Bad << QList<qlonglong>();
    // Lines 1-3 are the header, the hash line and the blank line, 4-5 the list, then the
    // signature block of six lines or so: the appended line follows it.
    QTest::newRow("line appended after the armour")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("00  evil.iso\n")
        << State::Trusted << QList<qlonglong>{-1};
    QTest::newRow("line before the armour")
        << QByteArray("00  evil.iso\n\n") << QByteArray() << QByteArray() << QByteArray()
        << State::Trusted << QList<qlonglong>{1};
}

void TestGpgv::clearSigned()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, insideFind);
    QFETCH(QByteArray, insideReplace);
    QFETCH(QByteArray, after);
    QFETCH(State, state);
    QFETCH(QList<qlonglong>, outside);

    const QString plain = write("plain", List);
    const QString list = dir.filePath("Fedora-CHECKSUM");
    // The file left by the row before goes first, so what is read back below can only come from
    // this signing.
    QFile::remove(list);
    QVERIFY2(keys.clearSign("alice", plain, list), qPrintable(keys.error()));
    QFile file(list);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray content = file.readAll();
    file.close();
    // Counted before anything is added. If the signed file has 12 lines, the appended one is
    // number 13.
    const qlonglong signedLines = content.count('\n');
    if (!insideFind.isEmpty())
        content.replace(insideFind, insideReplace);
    write("Fedora-CHECKSUM", before + content + after);
    // Must hold for each row, also where other text comes before the armour.
    QVERIFY(signature::isClearSigned(native(list)));

    const signature::ClearSigned result = gpgv().checkClearSigned(native(list));
    QCOMPARE(result.verdict.state, state);
    QCOMPARE(QString::fromStdString(result.verdict.fingerprint), keys.fingerprint("alice"));
    // Only what the signature covers is handed on, never the lines around it.
    QCOMPARE(QByteArray::fromStdString(result.signedText), state == State::Trusted ? List : QByteArray());
    // Without gpgv the text inside the armour is still the only text, unverified.
    const signature::ClearSigned unchecked
        = signature::Gpgv("", {}, native(emptyHome.path())).checkClearSigned(native(list));
    QCOMPARE(unchecked.verdict.state, State::CannotCheck);
    // Where something was replaced inside the armour, the unverified text contains the change and
    // would not equal List.
    if (insideFind.isEmpty())
        QCOMPARE(QByteArray::fromStdString(unchecked.signedText), List);
    QList<qlonglong> found(result.outsideLines.begin(), result.outsideLines.end());
    // Changes only this row's fetched copy; the table keeps its -1.
    for (qlonglong &line : outside) {
        if (line < 0)
            line = signedLines + 1;
    }
    QCOMPARE(found, outside);
}

void TestGpgv::awkwardNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("leading dash") << QByteArray("-SHA256SUMS");
    // gpgv takes a lone dash as standard input, so the file of that name needs other handling than
    // being passed on as typed.
    QTest::newRow("only a dash") << QByteArray("-");
    QTest::newRow("blanks") << QByteArray("my sums  list");
    // The bytes FF and FE never occur in UTF-8, and a name holding them may not survive the way
    // through QString. That is why this test keeps names as byte strings and renames with
    // std::rename.
    QTest::newRow("not UTF-8") << QByteArray("sums-\xff\xfe");
    QTest::newRow("option-like") << QByteArray("--keyring=evil");
}

void TestGpgv::awkwardNames()
{
    QFETCH(QByteArray, name);
    const QString plain = write("plain", List);
    // Signed under a plain name and renamed afterwards, so that only the checking side has to cope
    // with the awkward name.
    QVERIFY2(keys.signDetached("alice", plain, plain + ".sig"), qPrintable(keys.error()));
    // Relative names from the current folder, as a user types them.
    const QString previous = QDir::currentPath();
    const std::string data = name.toStdString();
    const std::string sig = data + ".sig";
    QDir::setCurrent(dir.path());
    const bool renamed = std::rename("plain", data.c_str()) == 0
        && std::rename("plain.sig", sig.c_str()) == 0;
    // Goes back before the result is tested, because a failing QVERIFY leaves the function at once
    // and later tests would run in the wrong folder.
    QDir::setCurrent(previous);
    QVERIFY(renamed);

    QDir::setCurrent(dir.path());
    QCOMPARE(signature::listSignatureOf(data), sig);
    const signature::Verdict verdict = gpgv().checkDetached(sig, data);
    {
        // The inner block closes the stream, so the added byte is on disk before the second check.
        // That check must then give Bad, which shows that the file of this name is really read.
        std::ofstream out(data, std::ios::binary | std::ios::app);
        out << "x";
    }
    const signature::Verdict changed = gpgv().checkDetached(sig, data);
    std::remove(data.c_str());
    std::remove(sig.c_str());
    QDir::setCurrent(previous);
    // The states are compared only after the files are gone and the folder is restored, since a
    // failing comparison returns immediately.
    QCOMPARE(verdict.state, State::Trusted);
    QCOMPARE(changed.state, State::Bad);
}

// The endings .sig and .asc count for a list and for a downloaded file alike, .sign and .gpg for a
// list only.
void TestGpgv::signatureFilesBeside_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("forList");
    QTest::addColumn<QString>("forFile");

    QTest::newRow("none") << QStringList() << QString() << QString();
    QTest::newRow("Debian") << QStringList{".sign"} << ".sign" << QString();
    QTest::newRow("Ubuntu") << QStringList{".gpg"} << ".gpg" << QString();
    QTest::newRow("Arch") << QStringList{".sig"} << ".sig" << ".sig";
    QTest::newRow("armoured") << QStringList{".asc"} << ".asc" << ".asc";
    // With several present .sig is preferred, whatever the order in which the files were made.
    QTest::newRow("several") << QStringList{".asc", ".gpg", ".sig"} << ".sig" << ".sig";
}

void TestGpgv::signatureFilesBeside()
{
    QFETCH(QStringList, present);
    QFETCH(QString, forList);
    QFETCH(QString, forFile);

    QTemporaryDir folder;
    const QString base = folder.filePath("image.iso");
    write("unused", {});
    for (const QString &ending : present) {
        QFile file(base + ending);
        // Opening creates an empty file, which is enough because only its presence decides here.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder of that name is no signature.
    QDir(folder.path()).mkdir("image.iso.sign");
    QCOMPARE(QString::fromStdString(signature::listSignatureOf(native(base))),
             forList.isEmpty() ? QString() : base + forList);
    QCOMPARE(QString::fromStdString(signature::fileSignatureOf(native(base))),
             forFile.isEmpty() ? QString() : base + forFile);
}

void TestGpgv::cannotCheck_data()
{
    // Holds a script to run in place of gpgv. The word "missing" asks for no program at all, and
    // an empty value for the real one.
    QTest::addColumn<QByteArray>("standIn");
    QTest::addColumn<QByteArray>("signatureContent");
    // A size above 0 stretches the signature file to that many bytes, so the table need not hold
    // them.
    QTest::addColumn<qint64>("signatureSize");
    QTest::addColumn<QString>("reason");

    QTest::newRow("gpgv missing") << QByteArray("missing") << QByteArray() << qint64(0)
                                  << "gpgv is not installed";
    QTest::newRow("gpgv hangs") << QByteArray("#!/bin/sh\nsleep 60\n") << QByteArray("x")
                                << qint64(0) << "gpgv did not finish within 2 seconds";
    // The end of the output is not the end of the program: the time limit has to cover the wait
    // for the exit as well.
    QTest::newRow("gpgv hangs after closing its outputs")
        << QByteArray("#!/bin/sh\nexec >/dev/null 2>&1\nsleep 60\n") << QByteArray("x") << qint64(0)
        << "gpgv did not finish within 2 seconds";
    // The output never stops, so the amount has to be limited too, and that limit must be reached
    // before the 2 seconds are over.
    QTest::newRow("gpgv writes without end") << QByteArray("#!/bin/sh\nexec cat /dev/zero\n")
                                             << QByteArray("x") << qint64(0)
                                             << "gpgv wrote more than expected";
    // BADSIG together with exit code 0 contradicts itself, as gpgv exits with an error for a bad
    // signature. Such an answer must give neither Bad nor Trusted.
    QTest::newRow("good status with a failure")
        << QByteArray("#!/bin/sh\necho '[GNUPG:] NEWSIG' >&2\necho '[GNUPG:] BADSIG 1234 A' >&2\n"
                      "exit 0\n")
        << QByteArray("x") << qint64(0) << "gpgv's answer was not understood";
    // The length is given because a NUL belongs to the data: 21 bytes of text with its line end,
    // three unprintable ones and the literal's closing NUL make 25.
    QTest::newRow("garbage") << QByteArray() << QByteArray("this is no signature\n\x01\x02\xff", 25)
                             << qint64(0) << "the signature could not be read";
    QTest::newRow("100 MiB") << QByteArray() << QByteArray() << qint64(100) * 1024 * 1024
                             << "the signature file is too large";
}

void TestGpgv::cannotCheck()
{
    QFETCH(QByteArray, standIn);
    QFETCH(QByteArray, signatureContent);
    QFETCH(qint64, signatureSize);
    QFETCH(QString, reason);

    const QString data = write("SUMS", List);
    const QString sig = write("SUMS.sig", signatureContent);
    if (signatureSize > 0)
        QVERIFY(QFile::resize(sig, signatureSize));

    QString program;
    if (standIn == "missing") {
        // A path set in this variable that does not exist must give an empty result and not fall
        // back on the installed gpgv.
        qputenv("KESTRUNE_GPGV", QFile::encodeName(dir.filePath("no-such-gpgv")));
        const std::string found = signature::findGpgv();
        // Removed before the comparison, which returns on failure, so that later rows and tests
        // find the real gpgv again.
        qunsetenv("KESTRUNE_GPGV");
        QCOMPARE(found, std::string());
        const signature::Gpgv none("", {}, native(emptyHome.path()));
        const signature::Verdict verdict = none.checkDetached(native(sig), native(data));
        QCOMPARE(verdict.state, State::CannotCheck);
        QCOMPARE(QString::fromStdString(verdict.reason), reason);
        return;
    }
    if (!standIn.isEmpty()) {
        program = write("gpgv-stand-in", standIn);
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    signature::Gpgv checker = gpgv(program);
    // In milliseconds; the reasons in the table name the same 2 seconds.
    checker.setTimeLimit(2000);
    QElapsedTimer timer;
    timer.start();
    const signature::Verdict verdict = checker.checkDetached(native(sig), native(data));
    QCOMPARE(verdict.state, State::CannotCheck);
    QCOMPARE(QString::fromStdString(verdict.reason), reason);
    // The stand-in is gone with its children when the check returns.
    QVERIFY(timer.elapsed() < timeLimit(10000));
}

void TestGpgv::neverTheUsersKeyrings()
{
    // gpgv falls back on trustedkeys.kbx in its home folder when no keyring is named; the
    // user's own GNUPGHOME and home folder must not count.
    QTemporaryDir userHome;
    // Alice's key is offered under both the old and the new default name, so that gpgv would find
    // it if the user's folder were used.
    QVERIFY(QFile::copy(keys.keyringPath("alice"), userHome.filePath("trustedkeys.gpg")));
    QVERIFY(QFile::copy(keys.keyringPath("alice"), userHome.filePath("trustedkeys.kbx")));
    qputenv("GNUPGHOME", QFile::encodeName(userHome.path()));
    const QString data = write("SUMS", List);
    const QString sig = dir.filePath("SUMS.sig");
    QFile::remove(sig);
    // The result is only kept here and tested after the variable is unset; a QVERIFY at this point
    // could return and leave GNUPGHOME set for the following tests.
    const bool made = keys.signDetached("alice", data, sig);
    const signature::Gpgv checker(signature::findGpgv(), {}, native(emptyHome.path()));
    const signature::Verdict verdict = checker.checkDetached(native(sig), native(data));
    qunsetenv("GNUPGHOME");
    QVERIFY(made);
    // The signature is good and the key is in GNUPGHOME, so Trusted here would mean that the
    // user's keyring had been used. The fingerprint is still known, because the signature names
    // its issuer.
    QCOMPARE(verdict.state, State::UnknownKey);
    QCOMPARE(QString::fromStdString(verdict.fingerprint), keys.fingerprint("alice"));
}

void TestGpgv::trustedKeyrings()
{
    QTemporaryDir folder;
    // Only the first two may be listed. The hidden file, the backup, the lock file and the folder
    // made below must be passed over.
    for (const char *name : {"debian.gpg", "publisher.kbx", ".hidden", "backup~", "pubring.kbx.lock"}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QDir(folder.path()).mkdir("sub");
    std::vector<std::string> found = signature::trustedKeyrings(native(folder.path()), {"/extra.gpg"});
    std::vector<std::string> expected = {native(folder.filePath("debian.gpg")),
                                         native(folder.filePath("publisher.kbx"))};
    // These depend on the machine, so the expected list takes in those that exist here. The order
    // is the folder's keyrings, then these, then the extra ones.
    for (const char *release : signature::ReleaseKeyrings) {
        if (QFile::exists(release))
            expected.push_back(release);
    }
    expected.push_back("/extra.gpg");
    // The order in which a folder lists its files is not fixed, so the first two are sorted; the
    // rest must already be in order.
    std::sort(found.begin(), found.begin() + 2);
    QCOMPARE(found, expected);
    // A missing folder is no error. The two keyrings from the folder and the extra one fall away:
    // with one release keyring installed, 4 expected entries become 1.
    QCOMPARE(signature::trustedKeyrings(native(folder.filePath("missing"))).size(),
             expected.size() - 3);
}

void TestGpgv::listSignature_data()
{
    // Says how the list is signed: "none", the ending of a detached signature, "clear" for a
    // clear-signed list, with "+.sig" for another file beside it, or "-" for standard input.
    QTest::addColumn<QString>("form");
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("clearSigned");
    QTest::addColumn<QString>("signatureFile");

    QTest::newRow("not signed") << "none" << State::NotSigned << false << QString();
    QTest::newRow("detached") << ".sign" << State::Trusted << false << "SHA256SUMS.sign";
    QTest::newRow("detached, armoured") << ".asc" << State::Trusted << false << "SHA256SUMS.asc";
    QTest::newRow("clear-signed") << "clear" << State::Trusted << true << QString();
    // The list's own signature counts; one beside it is not looked at then.
    QTest::newRow("clear-signed with one beside") << "clear+.sig" << State::Trusted << true
                                                  << QString();
    QTest::newRow("standard input") << "-" << State::NotSigned << false << QString();
}

void TestGpgv::listSignature()
{
    QFETCH(QString, form);
    QFETCH(State, state);
    QFETCH(bool, clearSigned);
    QFETCH(QString, signatureFile);

    QTemporaryDir folder;
    const QString list = folder.filePath("SHA256SUMS");
    QFile plain(list);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write(List);
    // Closed so that the content is on disk before gpg reads it.
    plain.close();
    if (form.startsWith("clear")) {
        const QString source = write("source", List);
        // The clear-signed text takes the place of the plain list under the same name, made from a
        // source in the other folder.
        QFile::remove(list);
        QVERIFY2(keys.clearSign("alice", source, list), qPrintable(keys.error()));
        // The file is empty and so no valid signature; if it were looked at, the state could not
        // be Trusted.
        if (form.contains(".sig"))
            QFile(list + ".sig").open(QIODevice::WriteOnly);
    } else if (form.startsWith('.')) {
        QVERIFY2(keys.signDetached("alice", list, list + form, form == ".asc"), qPrintable(keys.error()));
    }
    const signature::ListSignature found
        = signature::checkListSignature(form == "-" ? "-" : native(list), gpgv());
    QCOMPARE(found.verdict.state, state);
    QCOMPARE(found.clearSigned, clearSigned);
    QCOMPARE(QString::fromStdString(found.signatureFile),
             signatureFile.isEmpty() ? QString() : folder.filePath(signatureFile));
    // Only a clear-signed list hands on its text. With a detached signature the signed content is
    // the list file itself.
    QCOMPARE(QByteArray::fromStdString(found.signedText), clearSigned ? List : QByteArray());
}

void TestGpgv::keyFiles_data()
{
    QTest::addColumn<QStringList>("exported");
    QTest::addColumn<bool>("armour");
    // Text put before each exported key and once more after the last, like the notes in a
    // published file of keys.
    QTest::addColumn<QByteArray>("around");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("binary") << QStringList{"alice"} << false << QByteArray() << QStringList{"alice"};
    QTest::newRow("armoured") << QStringList{"alice"} << true << QByteArray() << QStringList{"alice"};
    QTest::newRow("a KEYS file of several")
        << QStringList{"mallory", "sub"} << true << QByteArray("pub   ed25519 2026-12-18\nuid  x\n\n")
        << QStringList{"mallory", "sub"};
    // Packets that belong to a key must not be counted as keys of their own: two exported keys
    // give two, in the same order.
    QTest::newRow("subkey and revocation stay with their key")
        << QStringList{"sub", "revoked"} << false << QByteArray() << QStringList{"sub", "revoked"};
    QTest::newRow("no key") << QStringList() << false << QByteArray("hello\n") << QStringList();
}

void TestGpgv::keyFiles()
{
    QFETCH(QStringList, exported);
    QFETCH(bool, armour);
    QFETCH(QByteArray, around);
    QFETCH(QStringList, found);

    // With two keys the surrounding text appears three times; with none it appears once and is the
    // whole content.
    QByteArray content;
    for (const QString &key : exported) {
        QByteArray one;
        QStringList arguments;
        if (armour)
            arguments << "--armor";
        QVERIFY2(keys.gpg(arguments << "--export" << keys.fingerprint(key), &one),
                 qPrintable(keys.error()));
        content += around + one;
    }
    content += around;
    const signature::KeyFile file = signature::readKeyFile(content.toStdString());
    // Compared first, since the loop below uses the same index for both lists.
    QCOMPARE(int(file.keys.size()), int(found.size()));
    // A problem is reported exactly when no key was found.
    QCOMPARE(file.problem.empty(), !found.isEmpty());
    for (int i = 0; i < found.size(); ++i) {
        QCOMPARE(QString::fromStdString(file.keys[size_t(i)].fingerprint), keys.fingerprint(found[i]));
        // Exactly one user ID each: none lost, and none taken over from the key before or after.
        QCOMPARE(int(file.keys[size_t(i)].userIds.size()), 1);
        QVERIFY(QString::fromStdString(file.keys[size_t(i)].userIds[0]).contains("@example.org>"));
    }
    if (found.isEmpty())
        return;

    // What it makes of the file is a keyring gpgv takes: the keys' signatures check.
    const QString keyring = write("read.gpg", QByteArray::fromStdString(file.keyring));
    const QString data = write("SUMS", List);
    const QString sig = dir.filePath("SUMS.sig");
    QFile::remove(sig);
    // A revoked key cannot sign and would not give Trusted, so another key from the file is used
    // if it comes first.
    const QString signer = found.first() == "revoked" ? found.last() : found.first();
    QVERIFY2(keys.signDetached(signer, data, sig), qPrintable(keys.error()));
    // Built by hand with only the keyring just read. In the row with several keys Mallory signs,
    // whose key gpgv() leaves out.
    const signature::Gpgv checker(signature::findGpgv(), {native(keyring)}, native(emptyHome.path()));
    QCOMPARE(checker.checkDetached(native(sig), native(data)).state, State::Trusted);

    // A folder of such keyrings lists its keys with where they come from.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(keyring, folder.filePath("added.gpg")));
    std::vector<signature::TrustedKey> trusted = signature::trustedKeys(native(folder.path()));
    // There may be more than were added here, but the folder's keys must come first, as the loop
    // compares from index 0.
    QVERIFY(trusted.size() >= size_t(found.size()));
    for (int i = 0; i < found.size(); ++i) {
        QCOMPARE(QString::fromStdString(trusted[size_t(i)].key.fingerprint), keys.fingerprint(found[i]));
        QCOMPARE(QString::fromStdString(trusted[size_t(i)].keyring), folder.filePath("added.gpg"));
    }
}

QTEST_GUILESS_MAIN(TestGpgv)
#include "tst_gpgv.moc"
