#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>

class FaderWidget;

namespace Ui {
class DialogStart;
}

// Greets a first-time user: the interface language on the first page, thanks, links and
// the automatic update setting on the second. It closes only through its own button.
class DialogStart : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStart(QWidget *parent, Qt::WindowFlags flags);
    ~DialogStart() override;

public slots:
    // Applies the language of the selected row.
    void retranslate();
    void buttonNextPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void fadeInWidget(int index);

private:
    void updateInfoText();

    QPointer<FaderWidget> faderWidget;
    Ui::DialogStart *ui;
    // Set by the button on the last page; until then every close request is refused.
    bool lastPageDone = false;
    QPoint dragPosition;
};
