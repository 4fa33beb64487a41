/*
 * Exercises the blocking splash call and the drawing of the splash itself. The first two tests put
 * an event filter on the application before the call and compare what it recorded, because the
 * splash is already gone when the call returns. The last two build a splash without showing it,
 * grab it into an image and measure the pixels. The pictures are registered once before the tests,
 * and after each one a check fails it if windows were left open.
 */
#include "splashscreen.h"

#include "resources.h"

#include "widgethelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

// Watches the splash while showSplashScreen blocks: the call runs no event loop, but the
// show and the synchronous paint pass through the application's event filters.
class SplashWatcher : public QObject
{
public:
    // Becomes null when the widget is destroyed, which is how the tests see that the call has
    // deleted its splash.
    QPointer<QWidget> splash;
    QSize size;
    QRect geometry;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget *parent = nullptr;
    int paints = 0;
    // Restarted by each paint, so it holds the time since the last one; it stays invalid if
    // nothing was painted.
    QElapsedTimer sincePaint;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sits on the application and sees the events of its other objects too; the
        // cast gives null for those.
        auto *frame = dynamic_cast<SplashScreen *>(watched);
        if (frame && event->type() == QEvent::Show) {
            // Copied while the splash is being shown, as nothing can be asked of it after the
            // call.
            splash = frame;
            size = frame->size();
            geometry = frame->frameGeometry();
            flags = frame->windowFlags();
            modality = frame->windowModality();
            parent = frame->parentWidget();
        } else if (frame && event->type() == QEvent::Paint) {
            ++paints;
            sincePaint.start();
        }
        // The base class returns false, so the event still reaches the splash and it really
        // paints.
        return QObject::eventFilter(watched, event);
    }
};

// The box around every pixel that differs from the background.
QRect inkBounds(const QImage &image, QRgb background, int *darkest = nullptr)
{
    // Uniting a null rectangle with another gives the other, so the first differing pixel starts
    // the box. Without any ink it stays empty and the darkest value stays 255.
    QRect bounds;
    int minGray = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == background)
                continue;
            // Ink at (3, 5) and (7, 6) gives a box whose right() is 7 and bottom() is 6: the last
            // inked column and row, not one past them.
            bounds |= QRect(x, y, 1, 1);
            minGray = std::min(minGray, qGray(pixel));
        }
    }
    if (darkest)
        *darkest = minGray;
    return bounds;
}

// Rows with ink, merged into bands: one band per line of text.
int textLines(const QImage &image, QRgb background)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != background;
        // Counts only the step from a blank row to an inked one: blank, ink, ink, blank, ink makes
        // 2.
        if (ink && !inLine)
            ++lines;
        inLine = ink;
    }
    return lines;
}

} // namespace

class TestSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void showsForAtLeastTheWaitAndIsGone();
    void modalToTheActiveWindow();
    void textInTheLowerRightCorner();
    void transparentCornersStayTransparent();
};

void TestSplashScreen::initTestCase()
{
    // The tests load ":/img/splash.png", which cannot be found before the registration.
    resources::registerImages();
}

void TestSplashScreen::cleanup()
{
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

void TestSplashScreen::showsForAtLeastTheWaitAndIsGone()
{
    SplashWatcher watcher;
    qApp->installEventFilter(&watcher);
    QElapsedTimer clock;
    clock.start();
    showSplashScreen(QStringLiteral("Version: 1.1.6.2\nNotice"),
                     QPixmap(QStringLiteral(":/img/splash.png")));
    const qint64 elapsed = clock.elapsed();
    // Without a paint this is -1, which fails the check against 1200 below.
    const qint64 afterPaint = watcher.sincePaint.isValid() ? watcher.sincePaint.elapsed() : -1;
    qApp->removeEventFilter(&watcher);

    // Only a lower limit, so a slow machine cannot fail it.
    QVERIFY2(elapsed >= 1200, qPrintable(QString::number(elapsed)));
    QCOMPARE(watcher.size, QSize(420, 200));
    QVERIFY(watcher.flags.testFlag(Qt::Dialog));
    QVERIFY(watcher.flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(watcher.flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!watcher.parent);
    const QPoint offCentre = watcher.geometry.center()
        - QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centres are whole pixels, so rounding may move them; one pixel off in both directions still
    // passes.
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    // Painted before the wait, not after it.
    QVERIFY(watcher.paints >= 1);
    QVERIFY2(afterPaint >= 1200, qPrintable(QString::number(afterPaint)));
    QVERIFY(watcher.splash.isNull());
}

void TestSplashScreen::modalToTheActiveWindow()
{
    QWidget mainWindow;
    mainWindow.setGeometry(40, 60, 600, 340);
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    // The splash is expected to take the active window as its parent, so the window must be active
    // before the call.
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));

    SplashWatcher watcher;
    qApp->installEventFilter(&watcher);
    showSplashScreen(QString(), QPixmap(QStringLiteral(":/img/splash.png")));
    qApp->removeEventFilter(&watcher);

    QCOMPARE(watcher.parent, &mainWindow);
    const QPoint offCentre = watcher.geometry.center() - mainWindow.frameGeometry().center();
    QVERIFY(offCentre.manhattanLength() <= 2);
    QCOMPARE(watcher.modality, Qt::WindowModal);
    QVERIFY(watcher.splash.isNull());
    QVERIFY(mainWindow.findChildren<SplashScreen *>().isEmpty());
    mainWindow.hide();
}

void TestSplashScreen::textInTheLowerRightCorner()
{
    QPixmap card(420, 200);
    card.fill(Qt::white);
    SplashScreen splash(nullptr, card, Qt::Dialog | Qt::FramelessWindowHint);
    QCOMPARE(splash.size(), QSize(420, 200));
    splash.setMessage(QStringLiteral("Version: 1.1.6.2\nCopyright (C) Tarnwick."),
                      Qt::AlignRight | Qt::AlignBottom, QColor(QStringLiteral("#444")));
    // In this format each pixel reads as opaque, so white compares equal to qRgb(255, 255, 255).
    const QImage image = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);

    int darkest = 255;
    const QRect ink = inkBounds(image, white, &darkest);
    QVERIFY(!ink.isEmpty());
    // Right-aligned 28 pixels from the right edge, bottom-aligned 20 above the bottom.
    QVERIFY2(ink.right() <= 420 - 28 && ink.right() >= 420 - 28 - 4,
             qPrintable(QString::number(ink.right())));
    QVERIFY2(ink.bottom() <= 200 - 20 && ink.bottom() >= 200 - 20 - 8,
             qPrintable(QString::number(ink.bottom())));
    // Half of the width of 420: the text must not reach into the left half.
    QVERIFY(ink.left() > 210);
    QCOMPARE(textLines(image, white), 2);
    // Drawn in #444: nothing darker, and the strokes reach that colour.
    QVERIFY2(darkest >= qGray(0x44, 0x44, 0x44) - 2 && darkest <= qGray(0x44, 0x44, 0x44) + 16,
             qPrintable(QString::number(darkest)));

    // Bold: more ink than the same text at normal weight.
    QImage plain(image.size(), QImage::Format_RGB32);
    plain.fill(white);
    {
        QPainter painter(&plain);
        // Starting from the splash's own font keeps family and size, so that the weight makes the
        // difference.
        QFont font = splash.font();
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.setPen(QColor(QStringLiteral("#444")));
        // 392 is 420 - 28 and 180 is 200 - 20, the margins checked above.
        painter.drawText(QRect(0, 0, 392, 180), Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Version: 1.1.6.2\nCopyright (C) Tarnwick."));
    }
    const auto inkCount = [white](const QImage &img) {
        int count = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                count += img.pixel(x, y) != white;
        return count;
    };
    QVERIFY(inkCount(image) > inkCount(plain));
}

void TestSplashScreen::transparentCornersStayTransparent()
{
    const QPixmap picture(QStringLiteral(":/img/splash.png"));
    QVERIFY(!picture.isNull());
    // Checks the picture first: with an opaque corner the comparison after the grab would say
    // nothing about the splash.
    QVERIFY(picture.toImage().pixelColor(0, 0).alpha() == 0);
    SplashScreen splash(nullptr, picture, Qt::Dialog | Qt::FramelessWindowHint);
    const QImage image = splash.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(210, 100).alpha(), 255);
}

QTEST_MAIN(TestSplashScreen)
#include "tst_splashscreen.moc"
