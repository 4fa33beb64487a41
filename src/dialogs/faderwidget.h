#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// A veil of one colour laid over a widget that clears frame by frame and then deletes
// itself, so that the widget below appears softly.
class FaderWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int fadeDuration READ fadeDuration WRITE setFadeDuration)

public:
    explicit FaderWidget(QWidget *parent, const QColor &color);

    // Taken off the alpha per frame after division by the frame interval; keep it at
    // least as large as the interval (10 ms), or the fade never ends.
    int fadeDuration() const { return duration; }
    void setFadeDuration(int milliseconds) { duration = milliseconds; }

    void start();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *timer;
    QColor startColor;
    int currentAlpha = 0;
    int duration = 200;
};
