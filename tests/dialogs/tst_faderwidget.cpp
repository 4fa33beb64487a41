#include "faderwidget.h"

#include "widgethelpers.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// One frame painted into a transparent image, without a window background: the fader's
// colour at the frame's alpha.
QColor paintFrame(FaderWidget *fader)
{
    QImage image(fader->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    fader->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestFaderWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void coversItsParent();
    void alphasPerFrame_data();
    void alphasPerFrame();
    void fadesOutByItselfAndIsDeleted();
    void closingEarlyRemovesIt();
    void paintedBeforeStart_data();
    void paintedBeforeStart();
};

void TestFaderWidget::cleanup()
{
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

void TestFaderWidget::coversItsParent()
{
    QWidget page;
    page.resize(180, 120);
    auto *button = new QWidget(&page);
    button->setGeometry(10, 10, 50, 20);

    auto *fader = new FaderWidget(&page, QColor(Qt::red));
    QCOMPARE(fader->geometry(), QRect(0, 0, 180, 120));
    // Above the page's other children: it is the newest one.
    QCOMPARE(page.children().last(), fader);
    QVERIFY(!fader->isVisible());
    QCOMPARE(fader->property("fadeDuration").toInt(), 200);

    page.show();
    fader->start();
    QVERIFY(fader->isVisible());
    QCOMPARE(page.childAt(20, 20), fader);
    // It does not follow later size changes of the page.
    page.resize(300, 200);
    QCOMPARE(fader->size(), QSize(180, 120));
}

void TestFaderWidget::alphasPerFrame_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("light grey veil") << QColor(QStringLiteral("#eee"));
    QTest::newRow("dark colour") << QColor(10, 80, 160);
    QTest::newRow("colour without value") << QColor();
}

void TestFaderWidget::alphasPerFrame()
{
    QFETCH(QColor, color);
    QWidget page;
    page.resize(40, 30);
    QPointer<FaderWidget> fader = new FaderWidget(&page, color);
    fader->start();

    const QList<int> expected = {255, 235, 215, 195, 175, 155, 135, 115, 95, 75, 55, 35, 15};
    QList<int> painted;
    // The page stays hidden, so that only these frames step the fader.
    while (fader && !fader->isHidden() && painted.size() < 20) {
        const QColor pixel = paintFrame(fader);
        painted.append(pixel.alpha());
        if (color.isValid() && pixel.alpha() == 255)
            QCOMPARE(pixel.rgb(), color.rgb());
    }
    QCOMPARE(painted, expected);

    // The last frame closed it; the deletion follows through the event loop.
    QVERIFY(fader);
    QVERIFY(fader->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(fader.isNull());
}

void TestFaderWidget::fadesOutByItselfAndIsDeleted()
{
    QWidget page;
    page.resize(120, 80);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    PaintCounter counter;
    QPointer<FaderWidget> fader = new FaderWidget(&page, QColor(QStringLiteral("#eee")));
    fader->installEventFilter(&counter);
    fader->start();
    QVERIFY(fader->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(fader.isNull(), 5000);
    // Thirteen frames from 255 down to 15 in steps of 20.
    QCOMPARE(counter.paints, 13);
    QVERIFY(page.findChildren<FaderWidget *>().isEmpty());
}

void TestFaderWidget::closingEarlyRemovesIt()
{
    QWidget page;
    page.resize(120, 80);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QPointer<FaderWidget> fader = new FaderWidget(&page, QColor(Qt::blue));
    fader->start();
    QVERIFY(fader->close());
    QVERIFY(!fader->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(fader.isNull());
}

void TestFaderWidget::paintedBeforeStart_data()
{
    QTest::addColumn<bool>("shownWithPage");
    QTest::newRow("rendered") << false;
    QTest::newRow("shown with its page") << true;
}

void TestFaderWidget::paintedBeforeStart()
{
    QFETCH(bool, shownWithPage);
    QWidget page;
    page.resize(120, 80);
    PaintCounter counter;
    QPointer<FaderWidget> fader = new FaderWidget(&page, QColor(Qt::red));
    fader->installEventFilter(&counter);

    // Not started: its timer has no interval yet. It must neither crash nor stay over
    // the page.
    if (shownWithPage) {
        // A child not hidden explicitly is shown with its page, and painted.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    } else {
        QCOMPARE(paintFrame(fader).alpha(), 0);
    }
    QTRY_VERIFY(fader.isNull());
    QCOMPARE(counter.paints, 1);
    QCOMPARE(page.childAt(20, 20), nullptr);
    page.hide();
}

QTEST_MAIN(TestFaderWidget)
#include "tst_faderwidget.moc"
