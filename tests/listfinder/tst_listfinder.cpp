#include "hashalgorithm.h"
#include "listfinder.h"
#include "listfixtures.h"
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

Q_DECLARE_METATYPE(Fixture)

class TestListFinder : public QObject
{
    Q_OBJECT

private slots:
    void listNames_data();
    void listNames();
    void entryNames_data();
    void entryNames();
    void findsBesideTheFile_data();
    void findsBesideTheFile();
    void relativePath();
};

void TestListFinder::listNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isListName");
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
    QTest::newRow("folders") << QByteArray("x/y/a.iso") << QByteArray("a.iso") << true;
    QTest::newRow("letter case") << QByteArray("A.iso") << QByteArray("a.iso") << false;
    QTest::newRow("longer") << QByteArray("a.iso.sig") << QByteArray("a.iso") << false;
    QTest::newRow("part of a folder") << QByteArray("a.iso/x") << QByteArray("a.iso") << false;
    QTest::newRow("trailing blank") << QByteArray("a.iso ") << QByteArray("a.iso") << false;
    QTest::newRow("folder only") << QByteArray("x/") << QByteArray("") << false;
    QTest::newRow("bytes") << QByteArray("caf\xe9") << QByteArray("caf\xe9") << true;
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
    QTest::addColumn<Fixture>("fixture");
    for (const Fixture &fixture : listfixtures::fixtures())
        QTest::newRow(fixture.row) << fixture;
}

void TestListFinder::findsBesideTheFile()
{
    QFETCH(Fixture, fixture);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto removeNames = qScopeGuard(
        [&] { listfixtures::removeNativeNames(fixture, dir.path()); });
    QVERIFY(listfixtures::layOut(fixture, dir.path()));
    const std::string path = (QFile::encodeName(dir.path()) + '/' + fixture.fileName).toStdString();

    // On a thread of its own, so that a finder that waits on the FIFO fails the test
    // rather than holding it.
    std::future<Finding> running = std::async(std::launch::async, listfinder::findBeside, path);
    if (running.wait_for(std::chrono::milliseconds(timeLimit(5000))) != std::future_status::ready) {
        const int writer = ::open(QFile::encodeName(dir.filePath(QStringLiteral("SHA256SUMS"))),
                                  O_WRONLY | O_NONBLOCK);
        running.wait();
        if (writer >= 0)
            ::close(writer);
        QFAIL("the finder waited");
    }
    const Finding finding = running.get();

    QCOMPARE(int(finding.outcome), int(fixture.outcome));
    QCOMPARE(finding.algorithm, fixture.algorithm);
    QCOMPARE(QByteArray::fromStdString(finding.listName), fixture.listName);
    if (fixture.outcome == Fixture::Outcome::Found) {
        QCOMPARE(QByteArray::fromStdString(finding.checksum).toLower()
                     == listfixtures::checksumOf(fixture.algorithm),
                 fixture.matches);
    } else {
        QVERIFY(finding.checksum.empty());
    }
}

void TestListFinder::relativePath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Fixture fixture = listfixtures::fixtures().first();
    QVERIFY(listfixtures::layOut(fixture, dir.path()));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const Finding finding = listfinder::findBeside(fixture.fileName.toStdString());
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(int(finding.outcome), int(Fixture::Outcome::Found));
    QCOMPARE(QByteArray::fromStdString(finding.checksum),
             listfixtures::checksumOf(HashAlgorithm::Sha256));
}

QTEST_GUILESS_MAIN(TestListFinder)
#include "tst_listfinder.moc"
