#include "hashalgorithm.h"
#include "verifierpool.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

// checklist::OrderedVerifier on its own: outcomes in the order files were pushed, whatever
// the number of workers and however the window turns, and a stop that ends the run; and
// the rule that gives the default number of workers.
class TestOrderedVerifier : public QObject
{
    Q_OBJECT

private slots:
    void outcomesInOrder_data();
    void outcomesInOrder();
    void stopEndsTheRun_data();
    void stopEndsTheRun();
    void workerCount_data();
    void workerCount();

private:
    // Files of different sizes (a few large ones first, so that later ones finish earlier);
    // every seventh name is missing. The expected MD5 of each, empty for a missing one.
    QStringList makeFiles(const QTemporaryDir &dir, int count, QList<QByteArray> &expected);
};

QStringList TestOrderedVerifier::makeFiles(const QTemporaryDir &dir, int count,
                                           QList<QByteArray> &expected)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QString::number(i));
        paths << path;
        if (i % 7 == 3) {
            expected << QByteArray();
            continue;
        }
        QByteArray content(i < 4 ? 3 * 1024 * 1024 : i % 5000, char('a' + i % 26));
        content += QByteArray::number(i);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        expected << QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
    }
    return paths;
}

void TestOrderedVerifier::outcomesInOrder_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("files");
    QTest::newRow("one worker, one file") << 1 << 1;
    QTest::newRow("one worker, the window turns") << 1 << 300;
    QTest::newRow("two workers, one file") << 2 << 1;
    QTest::newRow("two workers, the window turns") << 2 << 700;
    QTest::newRow("sixteen workers, fewer files than workers") << 16 << 5;
    QTest::newRow("sixteen workers, the window turns") << 16 << 2500;
}

void TestOrderedVerifier::outcomesInOrder()
{
    QFETCH(int, workers);
    QFETCH(int, files);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<QByteArray> expected;
    const QStringList paths = makeFiles(dir, files, expected);

    checklist::OrderedVerifier verifier(workers);
    QList<QByteArray> got;
    const auto takeOne = [&] {
        const checklist::FileOutcome outcome = verifier.takeFront();
        got << (outcome.state == checklist::FileOutcome::State::Computed
                    ? QByteArray::fromStdString(outcome.checksum)
                : outcome.state == checklist::FileOutcome::State::Missing ? QByteArray()
                                                                          : QByteArray("?"));
    };
    for (const QString &path : paths) {
        // As the list mode does: out with some when the window is full.
        if (verifier.pending() >= verifier.capacity())
            takeOne();
        verifier.push(HashAlgorithm::Md5, QFile::encodeName(path).toStdString());
    }
    while (verifier.pending() > 0)
        takeOne();
    QCOMPARE(got, expected);
}

void TestOrderedVerifier::stopEndsTheRun_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("takenBeforeStop");
    QTest::newRow("one worker, stopped before the first file") << 1 << -1;
    QTest::newRow("four workers, stopped before the first file") << 4 << -1;
    QTest::newRow("one worker, stopped midway") << 1 << 10;
    QTest::newRow("four workers, stopped midway") << 4 << 10;
}

// After a stop every file still pending comes back without waiting for the rest of the
// list: read (the right checksum) or cancelled; files taken before it keep their outcomes,
// and a stop before the first file leaves every file unread.
void TestOrderedVerifier::stopEndsTheRun()
{
    QFETCH(int, workers);
    QFETCH(int, takenBeforeStop);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QList<QByteArray> expected;
    const QStringList paths = makeFiles(dir, 200, expected);

    std::atomic<bool> stop{takenBeforeStop < 0};
    checklist::OrderedVerifier verifier(workers, &stop);
    const int pushed = int(std::min<std::size_t>(verifier.capacity(), 150));
    for (int i = 0; i < pushed; ++i)
        verifier.push(HashAlgorithm::Md5, QFile::encodeName(paths[i]).toStdString());
    int i = 0;
    for (; i < takenBeforeStop; ++i) {
        const checklist::FileOutcome outcome = verifier.takeFront();
        QCOMPARE(QByteArray::fromStdString(outcome.checksum), expected[i]);
    }
    stop = true;
    int cancelled = 0;
    for (; i < pushed; ++i) {
        const checklist::FileOutcome outcome = verifier.takeFront();
        if (outcome.state == checklist::FileOutcome::State::Cancelled)
            ++cancelled;
        else if (outcome.state == checklist::FileOutcome::State::Computed)
            QCOMPARE(QByteArray::fromStdString(outcome.checksum), expected[i]);
    }
    QCOMPARE(verifier.pending(), std::size_t(0));
    if (takenBeforeStop < 0)
        QCOMPARE(cancelled, pushed);
}

// The default number of workers from what the disk reports, the page cache and the time
// the first block took.
void TestOrderedVerifier::workerCount_data()
{
    QTest::addColumn<bool>("rotational");
    QTest::addColumn<bool>("cached");
    QTest::addColumn<double>("firstRead");
    QTest::addColumn<int>("expected");
    const double seek = checklist::SeekSeconds;
    QTest::newRow("solid-state disk") << false << false << -1.0 << 16;
    QTest::newRow("rotational, cached") << true << true << 0.0 << 16;
    QTest::newRow("rotational, read as fast as flash") << true << false << 0.0001 << 16;
    QTest::newRow("rotational, read just under a seek") << true << false << seek * 0.99 << 16;
    QTest::newRow("rotational, read took a seek") << true << false << seek << 1;
    QTest::newRow("rotational, read took 8 ms") << true << false << 0.008 << 1;
    QTest::newRow("rotational, first read failed") << true << false << -1.0 << 1;
}

void TestOrderedVerifier::workerCount()
{
    QFETCH(bool, rotational);
    QFETCH(bool, cached);
    QFETCH(double, firstRead);
    QFETCH(int, expected);
    QCOMPARE(checklist::workersFor(rotational, cached, firstRead, 16), expected);
    // However few cores the system reports, at least one.
    QVERIFY(checklist::workersFor(rotational, cached, firstRead, 0) == 1);
}

QTEST_APPLESS_MAIN(TestOrderedVerifier)
#include "tst_orderedverifier.moc"
