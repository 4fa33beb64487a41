/*
 * Drives ChecksumCalculation through its signals, as the calculation goes on after start() has
 * returned and the outcome arrives through the event loop. That is why the tests wait with the
 * QTRY macros. A three-byte file gives checksums that are known beforehand, and a huge sparse file
 * keeps a calculation busy long enough to be overtaken, cancelled or stopped.
 */
#include "checksumcalculation.h"
#include "hashalgorithm.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The main window's calculation object, without the window.
class TestChecksumCalculation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void result_data();
    void result();
    void failure();
    void laterStartDropsTheEarlier_data();
    void laterStartDropsTheEarlier();
    void cancelWhenIdle();
    void restartsAfterStop();

private:
    QTemporaryDir dir;
    QString abc;
    // A sparse file of many GiB: its calculation is still running when the test acts.
    QString slow;
};

void TestChecksumCalculation::initTestCase()
{
    QVERIFY(dir.isValid());
    abc = dir.filePath(QStringLiteral("abc"));
    QFile file(abc);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    slow = dir.filePath(QStringLiteral("slow"));
    QFile big(slow);
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Sets the length to 64 GiB without writing any data, so a file system with sparse files needs
    // hardly any space for it.
    QVERIFY(big.resize(qint64(64) << 30));
}

void TestChecksumCalculation::result_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("checksum");
    QTest::newRow("MD5") << int(HashAlgorithm::Md5)
                         << QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    // Strings are compared with regard to case, so the rows also fix that SHA-1 comes in capitals
    // and MD5 in small letters.
    QTest::newRow("SHA-1") << int(HashAlgorithm::Sha1)
                           << QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D");
}

void TestChecksumCalculation::result()
{
    QFETCH(int, algorithm);
    QFETCH(QString, checksum);
    ChecksumCalculation calculation;
    // Both spies are in place before start(), so no signal can be missed.
    QSignalSpy finished(&calculation, &ChecksumCalculation::finished);
    QSignalSpy failed(&calculation, &ChecksumCalculation::failed);
    calculation.start(algorithm, abc, 3);
    // The calculation counts as running from start() on, before any byte has been reported.
    QVERIFY(calculation.isRunning());
    // This is the size handed to start().
    QCOMPARE(calculation.size(), qint64(3));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toString(), checksum);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!calculation.isRunning());
}

void TestChecksumCalculation::failure()
{
    ChecksumCalculation calculation;
    QSignalSpy finished(&calculation, &ChecksumCalculation::finished);
    QSignalSpy failed(&calculation, &ChecksumCalculation::failed);
    // The missing file is reported through failed(), not by start() itself. The size of -1 means
    // unknown.
    calculation.start(HashAlgorithm::Md5, dir.filePath(QStringLiteral("gone")), -1);
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Could not open file.."));
    QCOMPARE(finished.count(), 0);
    QVERIFY(!calculation.isRunning());
}

void TestChecksumCalculation::laterStartDropsTheEarlier_data()
{
    QTest::addColumn<bool>("cancelFirst");
    QTest::newRow("started over") << false;
    QTest::newRow("cancelled, then started") << true;
}

void TestChecksumCalculation::laterStartDropsTheEarlier()
{
    QFETCH(bool, cancelFirst);
    ChecksumCalculation calculation;
    QSignalSpy finished(&calculation, &ChecksumCalculation::finished);
    QSignalSpy failed(&calculation, &ChecksumCalculation::failed);
    QSignalSpy progressed(&calculation, &ChecksumCalculation::progressed);
    calculation.start(HashAlgorithm::Md5, slow, qint64(64) << 30);
    // Under way, not merely queued.
    QTRY_VERIFY(progressed.count() > 0);
    // A count above zero first makes the reset checked further down mean something.
    QVERIFY(calculation.bytesRead() > 0);
    if (cancelFirst) {
        QVERIFY(calculation.cancel());
        QVERIFY(!calculation.isRunning());
    }
    // The thread takes one request at a time: whatever the first would still report comes
    // before the second's result.
    calculation.start(HashAlgorithm::Md5, abc, 3);
    // The new start resets the count at once, so the progress of the dropped calculation does not
    // show under the new file.
    QCOMPARE(calculation.bytesRead(), qint64(0));
    // A late result of the first calculation would arrive before this one and be the first in the
    // spy, so the comparison below would catch it.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toString(),
             QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // Being dropped or cancelled is not reported as a failure.
    QCOMPARE(failed.count(), 0);
}

void TestChecksumCalculation::cancelWhenIdle()
{
    ChecksumCalculation calculation;
    // The return value tells whether there was anything to cancel: false before a start and again
    // after the result has come.
    QVERIFY(!calculation.cancel());
    calculation.start(HashAlgorithm::Md5, abc, 3);
    QSignalSpy finished(&calculation, &ChecksumCalculation::finished);
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!calculation.cancel());
}

void TestChecksumCalculation::restartsAfterStop()
{
    ChecksumCalculation calculation;
    QSignalSpy finished(&calculation, &ChecksumCalculation::finished);
    calculation.start(HashAlgorithm::Md5, slow, -1);
    // Stops within one read of the sparse file, not after 64 GiB.
    calculation.stop();
    QVERIFY(!calculation.isRunning());
    // After stop() the same object has to take up work again. The single result must be that of
    // this second start.
    calculation.start(HashAlgorithm::Sha256, abc, 3);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toString(),
             QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

QTEST_GUILESS_MAIN(TestChecksumCalculation)
#include "tst_checksumcalculation.moc"
