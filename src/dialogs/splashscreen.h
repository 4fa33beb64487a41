#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QString>

// The start-up picture with a line or two of text in its lower right corner.
class SplashScreen : public QFrame
{
public:
    SplashScreen(QWidget *parent, const QPixmap &picture, Qt::WindowFlags flags);
    ~SplashScreen() override;

    // Takes effect with the next paint; the caller repaints.
    void setMessage(const QString &text, int textAlignment, const QColor &textColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap pixmap;
    QString message;
    int alignment = 0;
    QColor color;
};

// Shows the splash with the text for 1.2 seconds and removes it again. Blocks meanwhile
// without processing events.
void showSplashScreen(const QString &text, const QPixmap &pixmap);
