/*
 * Tests how checksum lists are recognised, how their entries are matched to a file, and which
 * finding results for a file with lists beside it. Name rules are checked on plain strings, while
 * the other tests lay out real files in temporary folders and call findBeside on them. The
 * configuration folder is set for the whole process before any finder runs, and the signed-list
 * rows share one set of generated keys. Outcomes and signature states are compared as numbers.
 */
#include "hashalgorithm.h"
#include "listfinder.h"
#include "listfixtures.h"
#include "listsignature.h"
#include "nativefile.h"
#include "testkeys.h"
#include "timelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <unistd.h>

using listfinder::Finding;
using listfixtures::Fixture;

class TestListFinder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listNames_data();
    void listNames();
    void entryNames_data();
    void entryNames();
    void findsBesideTheFile_data();
    void findsBesideTheFile();
    void relativePath();
    void signedLists_data();
    void signedLists();

private:
    // Lives as long as the test object, so the keys made by the first row of signedLists serve the
    // later rows.
    TestKeys keys;
    // The configuration folder whose "keys" the finder trusts, the test's own.
    QTemporaryDir config;
    // One for every row of the fixtures, each in a folder of its own.
    listfinder::ListCache sharedCache;
};

void TestListFinder::initTestCase()
{
    QVERIFY(config.isValid());
    // Set in the test's own process before the other tests run, so the user's own trusted keys
    // play no part in the results.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
}

void TestListFinder::listNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isListName");
    // Spellings such as "sha1sums" and "debian.iso.SHA512" show that letter case does not count in
    // a list's name.
    for (const char *name : {"SHA256SUMS",
                             "SHA512SUMS",
                             "MD5SUMS",
                             "sha1sums",
                             "B2SUMS",
                             "Fedora-Workstation-39-x86_64-CHECKSUM",
                             "CHECKSUMS.txt",
                             "checksum",
                             "debian.iso.sha256",
                             "debian.iso.SHA512",
                             "x.sha1",
                             "x.md5",
                             "release.sums",
                             "sha256sum.txt",
                             "SHA256SUMS.txt",
                             "md5sums.txt",
                             "sha512sum.txt",
                             "b2sums.txt",
                             "x.b3",
                             "x.sha384"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // A bare ".md5" has no name before its suffix, and ".txt" is no help after a suffix, as in
    // "x.md5.txt", though "sha256sum.txt" above is a list.
    for (const char *name : {"debian.iso", "notes.txt", "sums", ".md5", "x.md5.txt", "sha256.txt",
                             "SHA256SUMS.sig.txt", "x.sha256.asc"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestListFinder::listNames()
{
    QFETCH(QString, name);
    QFETCH(bool, isListName);
    QCOMPARE(listfinder::hasListName(name.toStdString()), isListName);
}

void TestListFinder::entryNames_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("names");
    QTest::newRow("same") << QByteArray("a.iso") << QByteArray("a.iso") << true;
    QTest::newRow("./") << QByteArray("./a.iso") << QByteArray("a.iso") << true;
    // Only the part after the last slash is compared, so folders in front of the name make no
    // difference.
    QTest::newRow("folders") << QByteArray("x/y/a.iso") << QByteArray("a.iso") << true;
    QTest::newRow("letter case") << QByteArray("A.iso") << QByteArray("a.iso") << false;
    QTest::newRow("longer") << QByteArray("a.iso.sig") << QByteArray("a.iso") << false;
    // Here the last part is "x", so the match of the folder's name does not count.
    QTest::newRow("part of a folder") << QByteArray("a.iso/x") << QByteArray("a.iso") << false;
    QTest::newRow("trailing blank") << QByteArray("a.iso ") << QByteArray("a.iso") << false;
    // The part after the slash is empty and equals the empty file name, yet it must not count as a
    // match.
    QTest::newRow("folder only") << QByteArray("x/") << QByteArray("") << false;
    QTest::newRow("bytes") << QByteArray("caf\xe9") << QByteArray("caf\xe9") << true;
    // The same letter in two encodings, one byte e9 against the two bytes c3 a9: names are
    // compared as bytes, without decoding.
    QTest::newRow("other bytes") << QByteArray("caf\xc3\xa9") << QByteArray("caf\xe9") << false;
}

void TestListFinder::entryNames()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, file);
    QFETCH(bool, names);
    QCOMPARE(listfinder::entryNamesFile(entry.toStdString(), file.toStdString()), names);
}

void TestListFinder::findsBesideTheFile_data()
{
    listfixtures::addRows();
}

void TestListFinder::findsBesideTheFile()
{
    QFETCH(Fixture, fixture);
    const listfixtures::LaidOut laid(fixture);
    QVERIFY(laid.isValid());
    // The thread below holds this by reference. It is declared before the future, whose destructor
    // waits for the thread, so the string outlives its use.
    const std::string path = laid.filePath().toStdString();

    // On a thread of its own, so that a finder that waits on the FIFO fails the test
    // rather than holding it.
    std::future<Finding> running = std::async(std::launch::async,
                                              [&path] { return listfinder::findBeside(path); });
    if (running.wait_for(std::chrono::milliseconds(timeLimit(5000))) != std::future_status::ready) {
        // Opening a FIFO for writing lets a reader blocked in its own open go on. O_NONBLOCK keeps
        // this call from waiting in turn: with no reader there it fails and gives -1.
        const int writer = ::open(QFile::encodeName(laid.folder() + QStringLiteral("/SHA256SUMS")),
                                  O_WRONLY | O_NONBLOCK);
        running.wait();
        if (writer >= 0)
            ::close(writer);
        QFAIL("the finder waited");
    }
    const Finding finding = running.get();

    // Compared as numbers, so Found, NotFound and Disagreement must have the same values in the
    // finder and in the fixtures.
    QCOMPARE(int(finding.outcome), int(fixture.outcome));
    QCOMPARE(finding.algorithm, fixture.algorithm);
    QCOMPARE(QByteArray::fromStdString(finding.listName), fixture.listName);
    if (fixture.outcome == Fixture::Outcome::Found) {
        // Lists may write their digits in capitals, hence the lower case. A fixture whose list
        // carries a wrong checksum has matches set to false, and then the two must differ.
        QCOMPARE(QByteArray::fromStdString(finding.checksum).toLower()
                     == listfixtures::checksumOf(fixture.algorithm),
                 fixture.matches);
    } else {
        QVERIFY(finding.checksum.empty());
    }

    // A cache that has seen the other folders, asked twice, finds the same.
    for (int time = 0; time < 2; ++time) {
        // The cache is kept from row to row, so an answer remembered for one folder and given for
        // another would show up here. The second round asks again for what the first has just
        // looked up.
        const Finding cached = listfinder::findBeside(path, sharedCache);
        QCOMPARE(int(cached.outcome), int(finding.outcome));
        QCOMPARE(cached.algorithm, finding.algorithm);
        QCOMPARE(cached.checksum, finding.checksum);
        QCOMPARE(cached.listName, finding.listName);
        QCOMPARE(int(cached.signature.state), int(finding.signature.state));
    }
}

void TestListFinder::relativePath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The first fixture must be one that is found by SHA-256, as the checks at the end expect
    // that.
    const Fixture fixture = listfixtures::fixtures().first();
    QVERIFY(listfixtures::layOut(fixture, dir.path()));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const Finding finding = listfinder::findBeside(fixture.fileName.toStdString());
    // The current folder belongs to the whole process. It is restored before the comparisons,
    // because a failing one leaves the function at once and later tests would start in a deleted
    // folder.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(int(finding.outcome), int(Fixture::Outcome::Found));
    QCOMPARE(QByteArray::fromStdString(finding.checksum),
             listfixtures::checksumOf(HashAlgorithm::Sha256));
}

void TestListFinder::signedLists_data()
{
    // Names the steps that signedLists takes to prepare the folder; the other columns hold what
    // the finder must then report.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArray>("listName");
    using State = signature::State;
    const int found = int(Fixture::Outcome::Found);
    QTest::newRow("clear-signed by a trusted key")
        << "clear" << found << int(State::Trusted) << QByteArray("SHA256SUMS");
    QTest::newRow("signature beside, trusted key")
        << "detached" << found << int(State::Trusted) << QByteArray("SHA256SUMS");
    QTest::newRow("a trusted list wins over a disagreeing unsigned one")
        << "clear+unsigned" << found << int(State::Trusted) << QByteArray("SHA256SUMS");
    QTest::newRow("lines after the signature do not count")
        << "clear+appended" << found << int(State::Trusted) << QByteArray("SHA256SUMS");
    // The list is still used, but its state says that the key is unknown.
    QTest::newRow("a key not trusted")
        << "stranger" << found << int(State::UnknownKey) << QByteArray("SHA256SUMS");
    // A list whose signature no longer fits is dropped entirely rather than used as an unsigned
    // one, so nothing is found and no list is named.
    QTest::newRow("changed after signing")
        << "tampered" << int(Fixture::Outcome::NotFound) << int(State::NotSigned) << QByteArray();
}

void TestListFinder::signedLists()
{
    QFETCH(QString, how);
    QFETCH(int, outcome);
    QFETCH(int, state);
    QFETCH(QByteArray, listName);
    // Where keys cannot be made the rows are skipped, not failed.
    if (!keys.isValid())
        QSKIP(qPrintable(keys.error()));
    if (signature::findGpgv().empty())
        QSKIP("gpgv (Debian package gpgv) is needed");
    // An empty fingerprint means that the key has not been made yet, so this block runs for the
    // first row and is passed over once the keys exist.
    if (keys.fingerprint(QStringLiteral("publisher")).isEmpty()) {
        QVERIFY2(
            keys.generate(QStringLiteral("publisher"), QStringLiteral("Publisher <p@example.org>")),
            qPrintable(keys.error()));
        QVERIFY2(
            keys.generate(QStringLiteral("stranger"), QStringLiteral("Stranger <s@example.org>")),
            qPrintable(keys.error()));
        // Only the publisher's key is trusted.
        const QString trusted = QString::fromStdString(signature::defaultKeyFolder());
        QVERIFY(QDir().mkpath(trusted));
        // QFile::copy does not overwrite, so a file already there would make the copy fail.
        // Usually there is none, and the result of the removal does not matter.
        QFile::remove(trusted + QStringLiteral("/publisher.gpg"));
        QVERIFY(QFile::copy(keys.keyringPath(QStringLiteral("publisher")),
                            trusted + QStringLiteral("/publisher.gpg")));
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString iso = dir.filePath(QStringLiteral("debian-12.iso"));
    QVERIFY(writeNativeFile(QFile::encodeName(iso), listfixtures::Content));
    const QByteArray right = listfixtures::checksumOf(HashAlgorithm::Sha256) + "  debian-12.iso\n";
    // As long as a real SHA-256 in hexadecimal, 64 digits, so it reads as a valid entry with
    // another checksum.
    const QByteArray wrong = QByteArray(64, 'e') + "  debian-12.iso\n";
    // The text to be signed. Its name is not that of a list, so the finder does not take it for
    // one.
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    const QString list = dir.filePath(QStringLiteral("SHA256SUMS"));
    QVERIFY(writeNativeFile(QFile::encodeName(plain), right));
    const QString signer = how == QLatin1String("stranger") ? QStringLiteral("stranger")
                                                            : QStringLiteral("publisher");
    // Here the list stays plain and its signature goes into SHA256SUMS.sig; in the other rows the
    // signed text and the signature are together in SHA256SUMS.
    if (how == QLatin1String("detached")) {
        QVERIFY(QFile::copy(plain, list));
        QVERIFY2(keys.signDetached(signer, list, list + QStringLiteral(".sig")),
                 qPrintable(keys.error()));
    } else {
        QVERIFY2(keys.clearSign(signer, plain, list), qPrintable(keys.error()));
    }
    // A second list, debian-12.iso.sha256, that contradicts the signed one.
    if (how == QLatin1String("clear+unsigned"))
        QVERIFY(writeNativeFile(QFile::encodeName(iso + QStringLiteral(".sha256")), wrong));
    // Both rows rewrite the finished list: "tampered" changes a checksum inside the signed text,
    // "clear+appended" leaves that text alone and adds a line after the signature.
    if (how == QLatin1String("clear+appended") || how == QLatin1String("tampered")) {
        QFile file(list);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        if (how == QLatin1String("tampered"))
            text.replace(listfixtures::checksumOf(HashAlgorithm::Sha256), QByteArray(64, 'e'));
        else
            text += wrong;
        QVERIFY(writeNativeFile(QFile::encodeName(list), text));
    }

    const Finding finding = listfinder::findBeside(QFile::encodeName(iso).toStdString());
    QCOMPARE(int(finding.outcome), outcome);
    QCOMPARE(int(finding.signature.state), state);
    QCOMPARE(QByteArray::fromStdString(finding.listName), listName);
    // Also holds for the rows with a wrong line or list, which shows that the signed entry was the
    // one used.
    if (finding.outcome == Finding::Outcome::Found)
        QCOMPARE(QByteArray::fromStdString(finding.checksum),
                 listfixtures::checksumOf(HashAlgorithm::Sha256));
}

// Needs no display: the application object is a QCoreApplication.
QTEST_GUILESS_MAIN(TestListFinder)
#include "tst_listfinder.moc"
