#pragma once

#include <QDialog>
#include <QPointer>

class FaderWidget;
class VersionCheck;
class QUrl;

namespace Ui {
class DialogOptions;
}

// The settings window: start-up and update options, the interface language and an
// information page. The check boxes are stored when the dialog is destroyed, however it
// was closed; there is no cancel.
class DialogOptions : public QDialog
{
    Q_OBJECT

public:
    explicit DialogOptions(QWidget *parent, Qt::WindowFlags flags);
    ~DialogOptions() override;

    void saveSettings();

public slots:
    // Applies the language of the selected row.
    void retranslate();
    void on_pushButtonUpdate_clicked();
    void showRestartHint();
    void on_textBrowser_anchorClicked(const QUrl &url);
    void fadeInWidget(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void loadSettings();
    void updateInfoPage();
    // The update button while a check runs: disabled, saying that it checks.
    void showCheckRunning();

    QPointer<FaderWidget> faderWidget;
    QPointer<VersionCheck> runningCheck;
    QString checkNowText;
    Ui::DialogOptions *ui;
};
