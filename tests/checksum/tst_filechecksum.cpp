/*
 * Checks fileChecksum() against fixed digests and Qt's own QCryptographicHash, then its behaviour
 * on unreadable input, unknown algorithm values, progress and cancellation. The functions ending
 * in _data supply rows, and the function of the same name without that ending runs once per row.
 * Files are written into one temporary folder that lasts for the whole run, so a row that uses the
 * same file name overwrites the file before it. A file that cannot be opened or read is expected
 * as a thrown QString, a cancelled run as ChecksumCancelled, and an algorithm value with no
 * checksum as an empty string.
 */
#include "filechecksum.h"
#include "hashalgorithm.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

// QtTest runs the private slots in the order of their declaration, with initTestCase() first.
// writeFile() is kept out of the slots section because it would otherwise count as a test.
class TestFileChecksum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contents_data();
    void contents();
    void otherAlgorithmValue();
    void unreadable_data();
    void unreadable();
    void readErrorIsNoEnd_data();
    void readErrorIsNoEnd();
    void progressCountsEveryByte();
    void progressCancels();
    void allCoresSameChecksum_data();
    void allCoresSameChecksum();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    QTemporaryDir dir;
};

// WriteOnly truncates, so an older file of the same name leaves no tail behind. A helper that
// returns a value cannot use QVERIFY, whose failure path is a plain return, hence qFatal().
QString TestFileChecksum::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    // The QFile is destroyed on return, which flushes and closes it before the caller can read the
    // path.
    return path;
}

void TestFileChecksum::initTestCase()
{
    // A failure here makes QtTest skip the remaining tests, which could not write their files.
    QVERIFY(dir.isValid());
}

void TestFileChecksum::contents_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<QString>("sha1");
    QTest::addColumn<QString>("sha256");
    QTest::addColumn<QString>("sha512");

    // The comparison is exact, including case: SHA-1 is expected in upper case and the other three
    // in lower case.
    QTest::newRow("empty") << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e"
                           << "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"
                           << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
                           << "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
                              "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e";
    QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72"
                         << "A9993E364706816ABA3E25717850C26C9CD0D89D"
                         << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"
                         << "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                            "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f";
    // Line ends have to be hashed as they are stored. A read in text mode would turn \r\n into \n
    // and give another digest.
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QString() << QString() << QString()
                          << QString();

    // Around the read buffer (128 KiB) and SHA-512's 128-byte block.
    for (int size : {127, 128, 129, 1023, 1024, 1025, 131071, 131072, 131073,
                     3 * 1024 * 1024 + 17}) {
        QByteArray data(size, Qt::Uninitialized);
        // The product alone would repeat every 256 bytes, so the shifted index is mixed in: byte 0
        // is 0, and byte 256 is 0 ^ 1 = 1. The largest product is about 412 million and still fits
        // an int.
        for (int i = 0; i < size; ++i)
            data[i] = static_cast<char>((i * 131) ^ (i >> 8));
        QTest::addRow("%d bytes", size) << data << QString() << QString() << QString()
                                        << QString();
    }
}

void TestFileChecksum::contents()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, md5);
    QFETCH(QString, sha1);
    QFETCH(QString, sha256);
    QFETCH(QString, sha512);
    // Rows without a literal are checked against Qt's own implementation.
    const auto qtHex = [&content](QCryptographicHash::Algorithm algorithm) {
        return QString::fromLatin1(QCryptographicHash::hash(content, algorithm).toHex());
    };
    if (md5.isEmpty())
        md5 = qtHex(QCryptographicHash::Md5);
    // Qt's toHex() gives lower case, so only this value has to be converted to match what
    // fileChecksum() returns for SHA-1.
    if (sha1.isEmpty())
        sha1 = qtHex(QCryptographicHash::Sha1).toUpper();
    if (sha256.isEmpty())
        sha256 = qtHex(QCryptographicHash::Sha256);
    if (sha512.isEmpty())
        sha512 = qtHex(QCryptographicHash::Sha512);

    const QString path = writeFile(QStringLiteral("content.bin"), content);
    QCOMPARE(fileChecksum(HashAlgorithm::Md5, path), md5);
    QCOMPARE(fileChecksum(HashAlgorithm::Sha1, path), sha1);
    QCOMPARE(fileChecksum(HashAlgorithm::Sha256, path), sha256);
    QCOMPARE(fileChecksum(HashAlgorithm::Sha512, path), sha512);
}

void TestFileChecksum::otherAlgorithmValue()
{
    const QString path = writeFile(QStringLiteral("abc.txt"), "abc");
    // The file exists and can be read, so the value alone decides the result: an empty string and
    // no exception. The number is put before both sides so that a failure shows which value caused
    // it, as in "8: " against "8: ".
    for (int value : {8, 9, -1, 256, std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::min()})
        QCOMPARE(QString::number(value) + QLatin1String(": ") + fileChecksum(value, path),
                 QString::number(value) + QLatin1String(": "));
}

void TestFileChecksum::unreadable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("algorithm");
    // Handed over as a file that its caller could not open.
    QTest::addColumn<bool>("closed");
    // An empty path stands for the temporary folder itself, which unreadable() fills in.
    QTest::newRow("folder md5") << QString() << 0 << false;
    QTest::newRow("folder sha1") << QString() << 1 << false;
    QTest::newRow("missing") << QStringLiteral("no such file") << 0 << false;
    // A missing file has to raise the error for this algorithm value too.
    QTest::newRow("missing, algorithm 4") << QStringLiteral("no such file") << 4 << false;
    QTest::newRow("closed file md5") << QStringLiteral("closed.bin") << 0 << true;
    QTest::newRow("closed file sha512") << QStringLiteral("closed.bin") << 3 << true;
}

void TestFileChecksum::unreadable()
{
    QFETCH(QString, path);
    QFETCH(int, algorithm);
    QFETCH(bool, closed);
    const QString target = path.isEmpty() ? dir.path() : dir.filePath(path);
    try {
        if (closed) {
            // The file is created with content but this QFile is not opened, so the error must
            // come from its closed state and not from a missing file.
            QFile file(writeFile(path, "abc"));
            fileChecksum(algorithm, file);
        } else {
            fileChecksum(algorithm, target);
        }
        // QFAIL records the failure and returns from the test, so it does not end up in the
        // handler below.
        QFAIL("no exception");
    } catch (const QString &error) {
        QCOMPARE(error, QStringLiteral("Could not open file.."));
    }
}

void TestFileChecksum::readErrorIsNoEnd_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::newRow("md5") << int(HashAlgorithm::Md5);
    QTest::newRow("sha1") << int(HashAlgorithm::Sha1);
    QTest::newRow("sha256") << int(HashAlgorithm::Sha256);
    QTest::newRow("sha512") << int(HashAlgorithm::Sha512);
}

// The process's own memory file opens for reading, but a read at offset 0 (never mapped)
// fails with EIO: that must be an error, not the checksum of an empty file.
void TestFileChecksum::readErrorIsNoEnd()
{
#ifdef Q_OS_LINUX
    QFETCH(int, algorithm);
    const QString path = QStringLiteral("/proc/self/mem");
    // The probe makes sure that this system behaves as the test needs. Where it does not, the row
    // is skipped and not failed.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        QSKIP("/proc/self/mem cannot be opened here");
    char byte;
    // QFile::read() returns 0 at the end of a file and -1 on an error, and only the error is of
    // use here. Unbuffered mode passes the one-byte read straight to the system.
    if (probe.read(&byte, 1) != -1)
        QSKIP("reading /proc/self/mem at offset 0 does not fail here");
    probe.close();
    try {
        const QString result = fileChecksum(algorithm, path);
        QFAIL(qPrintable(QStringLiteral("no exception, result ") + result));
    } catch (const QString &error) {
        QCOMPARE(error, QStringLiteral("Could not open file.."));
    }
#else
    QSKIP("needs /proc/self/mem");
#endif
}

void TestFileChecksum::progressCountsEveryByte()
{
    // The three extra bytes force a short last read. With reads of 128 KiB, eight of them reach
    // 1048576 and the rest brings the progress to 1048579.
    const qint64 size = 1024 * 1024 + 3;
    const QString path = writeFile(QStringLiteral("progress.bin"), QByteArray(size, 'x'));
    QList<qint64> seen;
    // The callback receives the running total, not the size of the last read, and returns true to
    // go on.
    fileChecksum(HashAlgorithm::Md5, path, [&seen](qint64 bytesRead) {
        seen << bytesRead;
        return true;
    });
    // More than one report shows that progress comes during the reading and not just once at its
    // end.
    QVERIFY(seen.size() > 1);
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QCOMPARE(seen.last(), size);
}

void TestFileChecksum::progressCancels()
{
    const QString path = writeFile(QStringLiteral("cancel.bin"), QByteArray(1024 * 1024, 'y'));
    int calls = 0;
    try {
        // The first call returns true (1 < 2) and the second false (2 < 2). A count of exactly 2
        // in the handler proves that nothing was reported after the refusal.
        fileChecksum(HashAlgorithm::Sha1, path, [&calls](qint64) { return ++calls < 2; });
        QFAIL("no cancellation");
    } catch (const ChecksumCancelled &) {
        QCOMPARE(calls, 2);
    }
}

void TestFileChecksum::allCoresSameChecksum_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("size");
    for (int size : {0, 1000, 3 * 1024 * 1024 + 17}) {
        QTest::addRow("blake3, %d bytes", size) << int(HashAlgorithm::Blake3) << size;
        QTest::addRow("sha256, %d bytes", size) << int(HashAlgorithm::Sha256) << size;
    }
}

// All cores on one file, where the algorithm allows it, and the progress up to its size.
void TestFileChecksum::allCoresSameChecksum()
{
    QFETCH(int, algorithm);
    QFETCH(int, size);
    QByteArray content(size, Qt::Uninitialized);
    // The shifted index changes the pattern every 2048 bytes: byte 0 is 0, while byte 2048 is
    // 26624 + 1, which leaves 1 in the low eight bits.
    for (int i = 0; i < size; ++i)
        content[i] = char(i * 13 + (i >> 11));
    const QString path = writeFile(QStringLiteral("cores.bin"), content);
    // The plain call by path gives the reference that the call with the last argument set to true
    // has to match.
    const QString one = fileChecksum(algorithm, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // The start value -1 tells a callback that was not called from one that reported 0 bytes.
    qint64 last = -1;
    QCOMPARE(fileChecksum(algorithm, file, [&last](qint64 bytesRead) {
                 last = bytesRead;
                 return true;
             }, true),
             one);
    // Progress follows the reads that gave bytes: none for an empty file.
    QCOMPARE(last, size ? qint64(size) : qint64(-1));
    // fileChecksum() is expected to leave the file closed, although the caller opened it.
    QVERIFY(!file.isOpen());
}

// No test here needs a GUI, so a QCoreApplication is enough. The moc file has to be included
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestFileChecksum)
#include "tst_filechecksum.moc"
