#pragma once

#include "checklistmodel.h"
#include "filehashing.h"
#include "listsignature.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Ui {
class ChecklistWindow;
}

namespace checklist {
class VerifierPool;
}

class ListLoader;
class ProblemsFilter;
class QWindow;

// Centres a window that is not shown yet over its parent's window, or on the screen when
// the parent is hidden, and keeps it on the screen.
void placeOverParent(QWidget *window);

// A checksum list as a table: one row per listed file, filled in as the workers finish.
// The list is read on a thread of its own and the verdicts are taken in batches, so the
// window stays live whatever the list's length.
class ChecklistWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Verdict = ChecklistModel::Verdict;

    // Reads the list at path and starts verifying; names are relative to the list's folder.
    explicit ChecklistWindow(const QString &listPath, QWidget *parent = nullptr);
    ~ChecklistWindow() override;

    // Opens a window of its own for the list, deleted when closed.
    static ChecklistWindow *openList(const QString &listPath, QWidget *parent);

    int rowCount() const { return model->rowCount(); }
    Verdict verdict(int row) const { return model->entry(row).verdict; }
    // The file a row stands for, as it is opened.
    QString filePath(int row) const { return model->filePath(row); }
    bool isRunning() const { return running; }
    // The status bar's summary, for example "37 valid, 2 invalid, 1 missing".
    QString summary() const;
    // The list's signature as the line above the table shows it; NotSigned until checked.
    signature::Verdict signatureVerdict() const;
    QString signatureText() const;

    // How often the workers' results are taken into the table.
    static constexpr int BatchIntervalMs = 60;

signals:
    void finished();
    // The list's signature was checked, or checked again after a key was trusted.
    void signatureChecked();

public slots:
    void cancel();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pushButtonCancel_clicked();
    void on_checkBoxProblemsOnly_toggled(bool checked);
    void on_tableView_doubleClicked(const QModelIndex &index);

private:
    // Centres the window over its parent, or on the screen when the parent is hidden, and
    // shows it; once.
    void placeAndShow();
    // Takes what the list reader and the workers have to give, and hands the workers more.
    void takeBatch();
    // Asks for takeBatch() on the window's thread soon, from any thread.
    void requestBatch();
    std::vector<ChecklistModel::Result> takeResults();
    void feedWorkers();
    void showProgress();
    void stop();
    void measureTexts();
    // The model's row of a row the view shows, filtered or not.
    int sourceRow(const QModelIndex &index) const;
    void retranslate();
    void escapePressed();
    // Stands in the status bar for a while, then the summary returns.
    void showNotice(const QString &text);
    void showSignature(const signature::ListSignature &checked);
    // After "Trust this key…": asks for the key file, then checks the signature again.
    void trustKey();
    void recheckSignature();

    Ui::ChecklistWindow *ui;
    ChecklistModel *model;
    ProblemsFilter *filter;
    QString listName;
    QString signedListPath;
    bool listUnreadable = false;
    int improperLines = 0;
    // Lines of a clear-signed list outside what its signature covers: never used.
    int unsignedLines = 0;
    bool signatureShown = false;
    bool signatureBad = false;
    bool running = true;
    bool noticeShown = false;

    std::unique_ptr<ListLoader> loader;
    std::unique_ptr<checklist::VerifierPool> pool;
    // The next row to hand to the workers, and how many they hold.
    int nextRow = 0;
    std::atomic<int> inFlight{0};
    // What the workers have finished since the last batch.
    std::mutex finishedMutex;
    std::vector<std::pair<std::size_t, checklist::FileOutcome>> finishedFiles;
    std::atomic<bool> batchRequested{false};
    QTimer batchTimer;
    // Goes on handing files to the workers once the window has seen to its events.
    QTimer feedTimer;

    // Bytes of the rows decided so far, counted at the sizes the listing gave.
    qint64 bytesDecided = 0;
    qint64 bytesShown = 0;
    QElapsedTimer clock;
    qint64 runMs = 0;
    // Since the run ended: a click that was meant for Cancel does not close the window.
    QElapsedTimer endedClock;

    // The parent's window while the window waits for it to be exposed.
    QPointer<QWindow> placementParent;
};
