/*
 * Checks the two functions that turn byte counts and elapsed time into the progress line and the
 * percentage. Both get all they need as arguments, so each row is simply input and expected
 * output. A total of -1 stands for an unknown size.
 */
#include "calculationprogress.h"

#include <QTest>

#include <limits>

class TestCalculationProgress : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void percent_data();
    void percent();
};

void TestCalculationProgress::text_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("bytesRead");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<bool>("withRate");
    QTest::addColumn<QString>("expected");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const qint64 gib = 1ll << 30;
    // Sizes count in powers of 1024, the rate in powers of 1000: 1.2 GiB are 1,288,490,188 bytes,
    // and over 2 s that makes 644 MB/s.
    QTest::newRow("size and rate") << english << qint64(1.2 * gib) << 6 * gib << qint64(2000)
                                   << true << "Calculating… 1.2 GiB of 6.0 GiB (644 MB/s)";
    QTest::newRow("no room for the rate") << english << qint64(1.2 * gib) << 6 * gib << qint64(2000)
                                          << false << "Calculating… 1.2 GiB of 6.0 GiB";
    // With 0 ms there is nothing to divide by, so the rate is left out even though it was asked
    // for.
    QTest::newRow("no time passed yet") << english << qint64(0) << 6 * gib << qint64(0) << true
                                        << "Calculating… 0 bytes of 6.0 GiB";
    // 3 GiB are 3,221,225,472 bytes. The rate stays in MB/s above 1,000 and takes the locale's
    // thousands separator.
    QTest::newRow("thousands in the rate") << english << 3 * gib << 4 * gib << qint64(1000) << true
                                           << "Calculating… 3.0 GiB of 4.0 GiB (3,221 MB/s)";
    // Without a known total the "of" part goes, while the rate can still be worked out.
    QTest::newRow("unknown size") << english << 3 * gib << qint64(-1) << qint64(1000) << true
                                  << "Calculating… 3.0 GiB (3,221 MB/s)";
    QTest::newRow("unknown size, no rate") << english << 512ll * 1024 << qint64(-1) << qint64(1000)
                                           << false << "Calculating… 512.0 KiB";
    QTest::newRow("German numbers")
        << QLocale(QLocale::German, QLocale::Germany) << qint64(1.2 * gib) << 6 * gib
        << qint64(2000) << true << "Calculating… 1,2 GiB of 6,0 GiB (644 MB/s)";
}

void TestCalculationProgress::text()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, bytesRead);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsedMs);
    QFETCH(bool, withRate);
    QFETCH(QString, expected);
    QCOMPARE(calculationprogress::text(locale, bytesRead, total, elapsedMs, withRate), expected);
}

void TestCalculationProgress::percent_data()
{
    QTest::addColumn<qint64>("bytesRead");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("expected");
    QTest::newRow("start") << qint64(0) << qint64(1000) << 0;
    QTest::newRow("rounded down") << qint64(999) << qint64(1000) << 99;
    QTest::newRow("end") << qint64(1000) << qint64(1000) << 100;
    // A file can grow after its size was taken; the result is capped at 100.
    QTest::newRow("grew while read") << qint64(1500) << qint64(1000) << 100;
    // Nothing to read counts as done, and the division by zero is avoided.
    QTest::newRow("empty file") << qint64(0) << qint64(0) << 100;
    QTest::newRow("beyond 32 bits") << (6ll << 30) - 1 << (6ll << 30) << 99;
    // An unknown size gives -1, which cannot be mistaken for a real percentage.
    QTest::newRow("unknown size") << qint64(4096) << qint64(-1) << -1;
    // Past 92 PB the product with 100 no longer fits in 64 bits.
    const qint64 largest = std::numeric_limits<qint64>::max();
    QTest::newRow("largest size, one byte short") << largest - 1 << largest << 99;
    // The largest value is odd, so its half is rounded down and lies just under 50 %.
    QTest::newRow("largest size, half") << largest / 2 << largest << 49;
    QTest::newRow("300 PB, a third") << qint64(1e17) << qint64(3e17) << 33;
    // 63e16 of 9e18 is exactly 7 %; a loss of precision on the way could turn it into 6.
    QTest::newRow("9 EB, exactly 7 %") << qint64(63e16) << qint64(9e18) << 7;
}

void TestCalculationProgress::percent()
{
    QFETCH(qint64, bytesRead);
    QFETCH(qint64, total);
    QFETCH(int, expected);
    QCOMPARE(calculationprogress::percent(bytesRead, total), expected);
}

QTEST_GUILESS_MAIN(TestCalculationProgress)
#include "tst_calculationprogress.moc"
