#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QTimer>

namespace Ui {
class MainWindow;
}

// The window in which a file is checked.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindow() override;

    // Second construction step: algorithm list, connections, saved geometry.
    void initialize();
    // Computes the checksum of the file at path and shows the verdict; an empty path only
    // compares the two fields.
    void calculateChecksum(const QString &path);
    void restoreSettings();
    void saveSettings();
    void showWindowMenu(QContextMenuEvent *event, const QStringList &labels);

    // The menu item that an opacity checks: 0 to 3 for 25 % to 100 %.
    static int opacityMenuIndex(double opacity);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

protected slots:
    void on_toolButtonFolder_clicked();
    void updateChecksumIn(const QString &text);
    void lineEditEnter();
    void comboBoxChanged(int index);
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void timerUpdate();
    void on_actionConfig_triggered();
    void on_pushButtonWebsite_clicked();

private:
    // The start-up starts the tick.
    friend class Application;

    void storeOptions();
    // Shortcut and keyboard focus for the Settings button; first focus on the algorithm.
    void makeSettingsReachable();
    // After a restored layout: the tool bar docked and shown.
    void keepToolBarReachable();

    Ui::MainWindow *ui;
    QPoint dragPosition;
    QTimer timer;
};
