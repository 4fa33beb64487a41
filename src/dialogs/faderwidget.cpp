#include "faderwidget.h"

#include <QPainter>
#include <QTimer>

FaderWidget::FaderWidget(QWidget *parent, const QColor &color)
    : QWidget(parent)
    , timer(new QTimer(this))
    , startColor(color)
{
    connect(timer, &QTimer::timeout, this, qOverload<>(&FaderWidget::update));
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        resize(parent->size());
}

void FaderWidget::start()
{
    currentAlpha = 255;
    timer->start(10);
    show();
}

void FaderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor color = startColor;
    color.setAlpha(currentAlpha);
    painter.fillRect(rect(), color);

    // Shown before start() (say, with its parent) the fader has no interval to divide by
    // and nothing left to fade: it goes at once instead of covering the page for good.
    const int interval = timer->interval();
    if (interval > 0)
        currentAlpha -= duration / interval;
    if (interval <= 0 || currentAlpha <= 0) {
        timer->stop();
        close();
    }
}
