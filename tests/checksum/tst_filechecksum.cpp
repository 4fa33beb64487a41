#include "filechecksum.h"
#include "hashalgorithm.h"

#include <QCryptographicHash>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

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
    void progressCountsEveryByte();
    void progressCancels();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    QTemporaryDir dir;
};

QString TestFileChecksum::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestFileChecksum::initTestCase()
{
    QVERIFY(dir.isValid());
}

void TestFileChecksum::contents_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<QString>("sha1");

    QTest::newRow("empty") << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e"
                           << "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709";
    QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72"
                         << "A9993E364706816ABA3E25717850C26C9CD0D89D";
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QString() << QString();

    for (int size : {1023, 1024, 1025, 3 * 1024 * 1024 + 17}) {
        QByteArray data(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            data[i] = static_cast<char>((i * 131) ^ (i >> 8));
        QTest::addRow("%d bytes", size) << data << QString() << QString();
    }
}

void TestFileChecksum::contents()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, md5);
    QFETCH(QString, sha1);
    // Rows without a literal are checked against Qt's own implementation.
    if (md5.isEmpty())
        md5 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
    if (sha1.isEmpty())
        sha1 = QString::fromLatin1(
            QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex().toUpper());

    const QString path = writeFile(QStringLiteral("content.bin"), content);
    QCOMPARE(fileChecksum(HashAlgorithm::Md5, path), md5);
    QCOMPARE(fileChecksum(HashAlgorithm::Sha1, path), sha1);
}

void TestFileChecksum::otherAlgorithmValue()
{
    const QString path = writeFile(QStringLiteral("abc.txt"), "abc");
    for (int value : {4, 5, -1, 256, std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::min()})
        QCOMPARE(QString::number(value) + QLatin1String(": ") + fileChecksum(value, path),
                 QString::number(value) + QLatin1String(": "));
}

void TestFileChecksum::unreadable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("algorithm");
    QTest::newRow("folder md5") << QString() << 0;
    QTest::newRow("folder sha1") << QString() << 1;
    QTest::newRow("missing") << QStringLiteral("no such file") << 0;
    QTest::newRow("missing, algorithm 4") << QStringLiteral("no such file") << 4;
}

void TestFileChecksum::unreadable()
{
    QFETCH(QString, path);
    QFETCH(int, algorithm);
    const QString target = path.isEmpty() ? dir.path() : dir.filePath(path);
    try {
        fileChecksum(algorithm, target);
        QFAIL("no exception");
    } catch (const QString &error) {
        QCOMPARE(error, QStringLiteral("Could not open file.."));
    }
}

void TestFileChecksum::progressCountsEveryByte()
{
    const qint64 size = 1024 * 1024 + 3;
    const QString path = writeFile(QStringLiteral("progress.bin"), QByteArray(size, 'x'));
    QList<qint64> seen;
    fileChecksum(HashAlgorithm::Md5, path, [&seen](qint64 bytesRead) {
        seen << bytesRead;
        return true;
    });
    QVERIFY(seen.size() > 1);
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QCOMPARE(seen.last(), size);
}

void TestFileChecksum::progressCancels()
{
    const QString path = writeFile(QStringLiteral("cancel.bin"), QByteArray(1024 * 1024, 'y'));
    int calls = 0;
    try {
        fileChecksum(HashAlgorithm::Sha1, path, [&calls](qint64) { return ++calls < 2; });
        QFAIL("no cancellation");
    } catch (const ChecksumCancelled &) {
        QCOMPARE(calls, 2);
    }
}

QTEST_GUILESS_MAIN(TestFileChecksum)
#include "tst_filechecksum.moc"
