#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Ui {
class CreateListWindow;
}

class QStringListModel;

namespace summing {
class SumWriter;
}

// Makes a checksum list of files and folders: the files are collected (a folder with all
// below it), then hashed in parallel into a list in the common folder, which names them
// relative to it, as sha256sum and its siblings write it.
class CreateListWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The paths are native text (nativetext.h).
    explicit CreateListWindow(const QStringList &paths, QWidget *parent = nullptr);
    ~CreateListWindow() override;

    // Opens a window of its own for the paths, deleted when closed.
    static CreateListWindow *openFiles(const QStringList &paths, QWidget *parent);

    // The list's file, as native text.
    QString targetPath() const;
    void setTargetPath(const QString &path);
    int fileCount() const { return int(files.size()); }
    bool isCollecting() const { return collecting; }
    bool isRunning() const { return running; }

signals:
    // The files are collected and shown; fileCount() tells how many.
    void filesCollected();
    // A run ended: saved when the list was written, else it was cancelled or failed and no
    // file was left behind.
    void finished(bool saved);

public slots:
    void cancel();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_pushButtonCreate_clicked();
    void on_pushButtonCancel_clicked();
    void on_toolButtonBrowse_clicked();

private:
    struct File
    {
        std::string path;
        // Relative to the common folder, as the list writes it.
        std::string name;
        long long size;
    };
    struct Collected;
    struct Written;

    std::string nativeTarget() const;
    void collect(const QStringList &paths);
    void takeCollected(const std::shared_ptr<Collected> &collected);
    void algorithmChanged();
    void takeWritten(const Written &written);
    void updateProgress();
    void publishWriter(summing::SumWriter *sums);
    void joinJob();
    void retranslate();

    Ui::CreateListWindow *ui;
    QStringListModel *model;
    // The folder the list is saved in and its names are relative to, with a final "/".
    std::string folder;
    std::vector<File> files;
    long long totalBytes = 0;
    int skipped = 0;
    int unreadableFolders = 0;
    // The list's name as the algorithm proposed it; a name typed by hand stays.
    QString proposedName;
    bool collecting = false;
    bool running = false;
    std::thread job;
    std::atomic<bool> cancelled{false};
    std::atomic<long long> bytesDone{0};
    // The job's writer while it runs, for the bytes of the files being read.
    std::mutex writerMutex;
    summing::SumWriter *writer = nullptr;
    QElapsedTimer elapsed;
    QTimer progressTimer;
};
