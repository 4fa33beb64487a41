#include "resources.h"

#include <QImage>
#include <QTest>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageSizes_data();
    void imageSizes();
};

void TestResources::initTestCase()
{
    resources::registerImages();
}

void TestResources::imageSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("close") << ":/img/close.png" << QSize(24, 24);
    QTest::newRow("config") << ":/img/config.png" << QSize(28, 28);
    QTest::newRow("disable") << ":/img/disable.png" << QSize(28, 28);
    QTest::newRow("enable") << ":/img/enable.png" << QSize(28, 28);
    QTest::newRow("en") << ":/img/en.png" << QSize(20, 20);
    QTest::newRow("folder") << ":/img/folder.png" << QSize(20, 20);
    QTest::newRow("forward") << ":/img/forward.png" << QSize(24, 20);
    QTest::newRow("general") << ":/img/general.png" << QSize(32, 24);
    QTest::newRow("info") << ":/img/info.png" << QSize(32, 24);
    QTest::newRow("languages") << ":/img/languages.png" << QSize(32, 24);
    QTest::newRow("logo") << ":/img/logo.png" << QSize(102, 30);
    QTest::newRow("missing") << ":/img/missing.png" << QSize(28, 28);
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
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
