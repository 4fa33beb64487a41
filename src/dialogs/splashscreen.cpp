#include "splashscreen.h"

#include <QApplication>
#include <QBitmap>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {

// Where the window system maps windows asynchronously (X11), a frame cannot be drawn
// before it is exposed. Waits for that, briefly, without taking user input.
void waitUntilExposed(QWidget *widget)
{
    const QWindow *window = widget->windowHandle();
    QElapsedTimer clock;
    clock.start();
    while (window && !window->isExposed() && clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}

} // namespace

SplashScreen::SplashScreen(QWidget *parent, const QPixmap &picture, Qt::WindowFlags flags)
    : QFrame(parent, flags)
    , pixmap(picture)
{
    // The picture's rounded corners are transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    // A picture for a screen scaled by two has twice the pixels for the same size.
    setFixedSize(pixmap.deviceIndependentSize().toSize());
    // Without a compositing window manager the transparent corners would show black.
    const QImage shape = pixmap.toImage().scaled(size(), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
    setMask(QBitmap::fromImage(shape.createAlphaMask()));
    QFont boldFont = font();
    boldFont.setWeight(QFont::Bold);
    setFont(boldFont);
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::setMessage(const QString &text, int textAlignment, const QColor &textColor)
{
    message = text;
    alignment = textAlignment;
    color = textColor;
}

void SplashScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), pixmap);
    painter.setPen(color);
    // Keeps the text clear of the card's rounded border.
    painter.drawText(rect().adjusted(0, 0, -28, -20), alignment, message);
}

void showSplashScreen(const QString &text, const QPixmap &pixmap)
{
    SplashScreen splash(QApplication::activeWindow(), pixmap,
                        Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash.setWindowModality(Qt::WindowModal);
    // Placed by the program, not left to the window system: over the window it belongs
    // to, else in the middle of the screen.
    const QWidget *owner = splash.parentWidget();
    const QRect area = owner ? owner->window()->frameGeometry()
                             : splash.screen()->availableGeometry();
    splash.move(area.center() - splash.rect().center());
    splash.show();
    QApplication::setActiveWindow(&splash);
    splash.setMessage(text, Qt::AlignRight | Qt::AlignBottom, QColor(QStringLiteral("#444")));
    // On screen before the wait, during which no events are processed.
    waitUntilExposed(&splash);
    splash.repaint();
    QThread::msleep(1200);
    splash.setWindowOpacity(0.0);
}
