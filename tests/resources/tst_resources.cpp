/*
 * Checks that the built-in pictures load, have their expected sizes and come with a variant of
 * twice the size. One table serves both scales, since sharpAtTwiceTheScale_data calls
 * imageSizes_data. The flags are read from the source tree instead. initTestCase must register the
 * images before a path under :/img can be opened.
 */
#include "resources.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTest>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageSizes_data();
    void imageSizes();
    void sharpAtTwiceTheScale_data();
    void sharpAtTwiceTheScale();
    void flagsAtTwiceTheScale();
};

void TestResources::initTestCase()
{
    // QtTest calls this before the first test, ahead of the first image lookup.
    resources::registerImages();
}

void TestResources::imageSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("close") << ":/img/close.png" << QSize(24, 24);
    QTest::newRow("combo-arrow") << ":/img/combo-arrow.png" << QSize(10, 6);
    QTest::newRow("config") << ":/img/config.png" << QSize(28, 28);
    QTest::newRow("disable") << ":/img/disable.png" << QSize(28, 28);
    QTest::newRow("enable") << ":/img/enable.png" << QSize(28, 28);
    QTest::newRow("en") << ":/img/en.png" << QSize(20, 20);
    QTest::newRow("folder") << ":/img/folder.png" << QSize(20, 20);
    QTest::newRow("forward") << ":/img/forward.png" << QSize(24, 20);
    QTest::newRow("general") << ":/img/general.png" << QSize(32, 24);
    QTest::newRow("info") << ":/img/info.png" << QSize(32, 24);
    // The program icon is a separate file for each size, four rows in all.
    for (const int size : {48, 64, 128, 256}) {
        QTest::addRow("program icon %d", size)
            << QStringLiteral(":/img/kestrune-%1.png").arg(size) << QSize(size, size);
    }
    QTest::newRow("keys") << ":/img/keys.png" << QSize(32, 24);
    QTest::newRow("languages") << ":/img/languages.png" << QSize(32, 24);
    QTest::newRow("logo") << ":/img/logo.png" << QSize(102, 30);
    QTest::newRow("missing") << ":/img/missing.png" << QSize(28, 28);
    QTest::newRow("shield-bad") << ":/img/shield-bad.png" << QSize(28, 28);
    QTest::newRow("shield-trusted") << ":/img/shield-trusted.png" << QSize(28, 28);
    QTest::newRow("shield-unknown") << ":/img/shield-unknown.png" << QSize(28, 28);
    QTest::newRow("size-grip") << ":/img/size-grip.png" << QSize(16, 16);
    QTest::newRow("splash") << ":/img/splash.png" << QSize(420, 200);
    QTest::newRow("titlebar") << ":/img/titlebar.png" << QSize(278, 30);
    QTest::newRow("toolbar-handle") << ":/img/toolbar-handle.png" << QSize(18, 58);
    QTest::newRow("update") << ":/img/update.png" << QSize(24, 24);
}

void TestResources::imageSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // An image is null both when the path is missing and when the data cannot be decoded.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TestResources::sharpAtTwiceTheScale_data()
{
    imageSizes_data();
}

void TestResources::sharpAtTwiceTheScale()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Skips these rows because each size is drawn separately and no @2x file is asked for.
    if (path.contains(QLatin1String("/kestrune-")))
        QSKIP("the program icon comes in sizes of its own");
    const QString doubled = path.chopped(4) + QStringLiteral("@2x.png");
    const QImage twice(doubled);
    QVERIFY2(!twice.isNull(), qPrintable(doubled));
    QCOMPARE(twice.size(), size * 2);

    // Qt takes it on its own where it looks for @2x files, as icons do.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    // The size is given in device-independent pixels: 24x24 at a ratio of 2 asks for 48x48 real
    // ones. The application's own ratio is not set here and has to come from the environment.
    const QPixmap picked = QIcon(path).pixmap(size, 2.0);
    QCOMPARE(picked.devicePixelRatio(), 2.0);
    // Images of different formats do not compare equal, and a pixmap may store another format than
    // the file, so the file is converted first.
    QCOMPARE(picked.toImage(), twice.convertToFormat(picked.toImage().format()));

    // Pictures shown as pixmaps have their own size at either scale.
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = resources::pixmap(path, ratio);
        // For close.png this stays 24x24 at both ratios, while the real pixels go from 24x24 to
        // 48x48.
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
        QCOMPARE(pixmap.size(), size * ratio);
    }
    QVERIFY(resources::pixmap(QStringLiteral(":/img/no-such-picture.png"), 2.0).isNull());
}

void TestResources::flagsAtTwiceTheScale()
{
    // The macro must be a string literal, since it is joined with the folder name at compile time.
    const QDir flags(QStringLiteral(KESTRUNE_SOURCE_DIR "/translations/flags"));
    const QStringList names = flags.entryList({QStringLiteral("*.png")});
    // With a wrong folder the list would be empty and the loop would pass without checking a
    // thing.
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        if (name.endsWith(QLatin1String("@2x.png")))
            continue;
        const QString doubled = name.chopped(4) + QStringLiteral("@2x.png");
        QVERIFY2(names.contains(doubled), qPrintable(doubled));
        QCOMPARE(QImage(flags.filePath(name)).size(), QSize(20, 20));
        QCOMPARE(QImage(flags.filePath(doubled)).size(), QSize(40, 40));
    }
}

// Pixmaps need a GUI application, which the guiless and appless variants do not create.
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
