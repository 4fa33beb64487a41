/*
 * Checks which folder prepareDataDirectory picks for a given application folder: that folder
 * itself when it holds a marker entry, otherwise a per-user folder below the generic configuration
 * location. The tests build a throwaway application folder, call the function and inspect the
 * returned path or what is left on disk. The per-user folder lies outside those temporary folders,
 * so it is shared by the tests and outlives each of them.
 */
#include "datadirectory.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDataDirectory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void choosesTheDirectory_data();
    void choosesTheDirectory();
    void existingProbeNameIsUntouched();
    void perUserFolderIsReused();

private:
    QString previousDir;
};

void TestDataDirectory::initTestCase()
{
    // Redirects QStandardPaths to its test locations, so the per-user folder used here is not the
    // real one of the account running the tests.
    QStandardPaths::setTestModeEnabled(true);
    previousDir = QDir::currentPath();
}

void TestDataDirectory::cleanup()
{
    // Runs after every test function and every data row, so a changed working directory cannot
    // carry over into the next row.
    QDir::setCurrent(previousDir);
}

void TestDataDirectory::choosesTheDirectory_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("portable");
    QTest::newRow("no marker") << QStringList() << QStringList() << false;
    QTest::newRow("file portable") << QStringList{"portable"} << QStringList() << true;
    QTest::newRow("file portable.txt") << QStringList{"portable.txt"} << QStringList() << true;
    QTest::newRow("folder portable") << QStringList() << QStringList{"portable"} << true;
    QTest::newRow("folder portable.txt") << QStringList() << QStringList{"portable.txt"} << true;
    QTest::newRow("both markers") << QStringList{"portable", "portable.txt"} << QStringList()
                                  << true;
    // The marker must match in case and in full: "Portable" and "portable.ini" together still give
    // the per-user folder.
    QTest::newRow("other names") << QStringList{"Portable", "portable.ini"} << QStringList()
                                 << false;
}

void TestDataDirectory::choosesTheDirectory()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(bool, portable);

    QTemporaryDir appDir;
    QVERIFY(appDir.isValid());
    for (const QString &name : files)
        QVERIFY(QFile(appDir.filePath(name)).open(QIODevice::WriteOnly));
    for (const QString &name : folders)
        QVERIFY(QDir(appDir.path()).mkdir(name));
    // Taken after the markers are made, so the comparison at the end shows just what the call
    // added or removed.
    const QStringList before
        = QDir(appDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const QString chosen = prepareDataDirectory(appDir.path());

    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tarnwick/Kestrune");
    QCOMPARE(chosen, portable ? appDir.path() : perUser);
    QVERIFY(QFileInfo(chosen).isDir());
    // The folder is handed over, not entered.
    QCOMPARE(QDir::currentPath(), previousDir);
    // Nothing is left beside the executable, not even the write probe.
    QCOMPARE(QDir(appDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestDataDirectory::existingProbeNameIsUntouched()
{
    QTemporaryDir appDir;
    QFile marker(appDir.filePath(QStringLiteral("portable")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    // An existing file under the name of the write probe; its four bytes must survive the call.
    QFile writable(appDir.filePath(QStringLiteral("writable")));
    QVERIFY(writable.open(QIODevice::WriteOnly));
    writable.write("keep");
    writable.close();

    QVERIFY(!prepareDataDirectory(appDir.path()).isEmpty());
    QVERIFY(writable.open(QIODevice::ReadOnly));
    QCOMPARE(writable.readAll(), QByteArray("keep"));
}

void TestDataDirectory::perUserFolderIsReused()
{
    QTemporaryDir appDir;
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tarnwick/Kestrune");
    QVERIFY(!prepareDataDirectory(appDir.path()).isEmpty());
    QFile kept(perUser + QStringLiteral("/kept.txt"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    // The second call finds the folder and a file in it already there, and must still return a
    // path and leave the file alone.
    QVERIFY(!prepareDataDirectory(appDir.path()).isEmpty());
    QVERIFY(kept.exists());
    QVERIFY(kept.remove());
}

QTEST_GUILESS_MAIN(TestDataDirectory)
#include "tst_datadirectory.moc"
